/*
 * Offers the day, month, year and time of the draw as four lists, with a free note under them. The
 * lists stand in the order of DrawPart, so one index serves the list, its choices and its stored
 * value.
 */
#include "setup/ui/draw_date_section.h"

#include "setup/event_data.h"

namespace setup {

DrawDateSection::DrawDateSection(AppState& state, QWidget* parent) : Section("Frame11", state, parent) {
    constexpr std::array Names{"cmbDay", "cmbMonth", "cmbYear", "cmbTime"};
    for (int index = 0; index < std::ssize(lists_); ++index) {
        const DrawPart part{index};
        lists_[index] = List(Names[index], DrawChoices(part), [this, part](int choice) {
            // A choice that matches the record is dropped, so it announces no change.
            if (choice == DrawChoice(tour_, part))
                return;
            ChooseDrawPart(state_, part, choice);
            emit SettingChanged();
        });
    }
    note_ = Field("txtTime", toolkit::Keys::Any, 0, [this](const QString& typed) {
        tour_.DrawNote = typed.trimmed();
        emit state_.TourChanged();
    });
    // The box takes no more characters than the note's place in the record can hold.
    note_->setMaxLength(tour_.DrawNote.Capacity);

    AddRow({Heading("1) Draw (day - month - year - time)"), Gap, Help(HelpTopic::DrawDate)});
    AddRow({lists_[0], lists_[1], lists_[2], lists_[3]});
    AddRow({note_});
}

void DrawDateSection::Refresh() {
    for (int index = 0; index < std::ssize(lists_); ++index)
        lists_[index]->setCurrentIndex(DrawChoice(tour_, DrawPart{index}));
    note_->Show(tour_.DrawNote.Trimmed());
}

} // namespace setup
