#include "setup/ui/entry_section.h"

#include "core/levels.h"
#include "setup/entries.h"
#include "setup/ui/count_list.h"
#include "toolkit/form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

namespace setup {

using namespace toolkit;

namespace {

constexpr int CaptionWidth = 54;
constexpr int BoxWidth = 48;

} // namespace

EntrySection::EntrySection(AppState& state, QWidget* parent) : Section("Frame4", state, parent) {
    entryFee_ = FeeField("txtFee", Fee::Entry);
    greenFee_ = FeeField("txtGreen", Fee::Green);
    proFee_ = FeeField("txtPro", Fee::ProExtra);
    // Only a click selects the entry fee. Left by Enter or Esc, or by the operator for another control of the window,
    // it hands the keyboard on to the green fee, once there is one to type.
    entryFee_->SetSelectsOnEntry(false);
    for (const auto left : {&EntryField::Confirmed, &EntryField::Left}) {
        connect(entryFee_, left, this, [this] {
            if (greenFee_->isEnabled() && greenFee_->isVisible())
                greenFee_->setFocus();
        });
    }
    // The first entry fee opens the next two boxes, so it is stored before Tab looks for one.
    Intercept(entryFee_, QEvent::KeyPress, [this](QEvent& event) {
        if (static_cast<QKeyEvent&>(event).key() == Qt::Key_Tab)
            entryFee_->Commit();
        return false;
    });

    proCaption_ = Make<Label>("Label1_7", this);
    proCaption_->OnClick([this] { ShowProLevels(true); });
    proLevels_ = List("cmbTlevel", {LevelNames.begin(), LevelNames.begin() + ProFeeLevelCount}, [this](int level) {
        ChooseProFeeLevel(state_, level);
        ShowProLevels(false);
    });
    proLevels_->hide();
    // Opening the list's pop-up takes the focus away, once or twice and for various reasons as the desktop goes; only
    // the focus passing to another control of the window puts the caption back.
    Intercept(proLevels_, QEvent::FocusOut, [this](QEvent&) {
        QWidget* focus = QApplication::focusWidget();
        if (!proLevels_->view()->isVisible() && focus && focus != proLevels_ && focus->window() == window())
            ShowProLevels(false);
        return false;
    });

    minEntries_ = List("cmbMin", CountList(FewestEntries, MaxPlayers), [this](int index) {
        const int entries = FewestEntries + index;
        if (entries != tour_.MinEntries && ChooseMinEntries(state_, entries))
            emit SettingChanged();
    });
    maxEntries_ = List("cmbEntry", CountList(CountNotChosen, MaxPlayers), [this](int index) {
        const int entries = CountNotChosen + index;
        if (entries != tour_.MaxEntries && ChooseMaxEntries(state_, entries) && entries != CountNotChosen)
            emit SettingChanged();
    });

    AddRow({Heading("6) Entry"), Gap, Caption("Entry Fee:"), entryFee_, Help(HelpTopic::Fees)});
    // The boxes of the three rows stand in two columns.
    const auto addPair = [this](const QString& caption, QWidget* box, std::initializer_list<QWidget*> second) {
        Label* first = Caption(caption);
        first->setFixedWidth(CaptionWidth);
        QHBoxLayout* row = AddRow({first, box, Gap});
        for (QWidget* control : second)
            row->addWidget(control);
        row->addSpacing(HelpMarkSize + row->spacing());
    };
    addPair("Green Fee:", greenFee_, {proCaption_, proLevels_, proFee_});
    addPair("Min entries", minEntries_, {Caption("Max entries"), maxEntries_});
    for (QComboBox* list : {minEntries_, maxEntries_})
        list->setFixedWidth(BoxWidth);
}

EntryField* EntrySection::FeeField(const QString& name, Fee fee) {
    return Field(name, Keys::Money, BoxWidth, [this, fee](const QString& typed) { WrapFee(state_, fee, typed); });
}

void EntrySection::ShowProLevels(bool shown) {
    proCaption_->setVisible(!shown);
    proLevels_->setVisible(shown);
    if (shown)
        proLevels_->setFocus();
}

void EntrySection::Refresh() {
    entryFee_->Show(FeeText(tour_, Fee::Entry));
    greenFee_->Show(FeeText(tour_, Fee::Green));
    proFee_->Show(FeeText(tour_, Fee::ProExtra));
    greenFee_->setEnabled(HasEntryFee(tour_));
    proFee_->setEnabled(HasEntryFee(tour_));
    proCaption_->setText("ProXfee:" + LevelName(tour_.ProFeeLevel));
    proLevels_->setCurrentIndex(tour_.ProFeeLevel);
    minEntries_->setCurrentIndex(tour_.MinEntries - FewestEntries);
    maxEntries_->setCurrentIndex(tour_.MaxEntries - CountNotChosen);
}

} // namespace setup
