/*
 * Keeps two pages in a stack and switches between them with two labels that act as tabs. Typed
 * text goes trimmed into tour_ and is announced through TourChanged, while Refresh fills the
 * fields and the character count from the record. Loading a tournament brings the highlights page
 * back.
 */
#include "setup/ui/notes_section.h"

#include "toolkit/entry_field.h"
#include "toolkit/theme.h"

namespace setup {

using namespace toolkit;

namespace {

constexpr Color ChosenTab{0x404000};
constexpr Color OtherTab{0x948C65};

} // namespace

NotesSection::NotesSection(AppState& state, QWidget* parent)
    : Section("fraNotes", state, parent), highlightsTab_(Make<Label>("lblComment_0", this, "Highlights")),
      footnoteTab_(Make<Label>("lblComment_1", this, "Manager's footnote")),
      counter_(Make<Label>("lblCountChar", this)), pages_(new QStackedLayout) {
    for (Label* tab : {highlightsTab_, footnoteTab_})
        tab->setFont(ToQFont(HeadingType));
    highlightsTab_->OnClick([this] { ShowFootnote(false); });
    footnoteTab_->OnClick([this] {
        ShowFootnote(true);
        footnote_->setFocus();
    });
    connect(&state, &AppState::TourLoaded, this, [this] { ShowFootnote(false); });

    AddRow({highlightsTab_, Help(HelpTopic::Highlights), Gap, counter_, footnoteTab_, Help(HelpTopic::Footnote)});
    Rows()->addLayout(pages_);
    // The order of these two calls fixes the page indexes: highlights 0, footnote 1. ShowFootnote
    // uses its bool as the index, so swapping them would show the wrong page under each tab.
    pages_->addWidget(MakeHighlights());
    pages_->addWidget(MakeFootnote());
    ShowFootnote(false);
}

QWidget* NotesSection::MakeHighlights() {
    constexpr int LongestTyped = 60;
    auto* page = new QWidget(this);
    auto* lines = new QVBoxLayout(page);
    lines->setContentsMargins({});
    lines->setSpacing(1);
    // Lines count from 1, as in the record. highlights_ has one slot more than there are lines,
    // and slot 0 stays null.
    for (int line = 1; line <= HighlightCount; ++line) {
        EntryField* field = Field(Indexed("txtRule", line), Keys::Any, 0, [this, line](const QString& typed) {
            tour_.Highlights[line] = typed.trimmed();
            emit state_.TourChanged();
        });
        field->setMaxLength(LongestTyped);
        connect(field, &EntryField::Confirmed, field, &QWidget::clearFocus);
        lines->addWidget(field);
        highlights_[line] = field;
    }
    return page;
}

QWidget* NotesSection::MakeFootnote() {
    auto* page = new QWidget(this);
    footnote_ = Make<FootnoteBox>("txtPublic", page, tour_.PublicNote.Capacity);
    // The box asks for no height of its own and takes what the page gives it.
    footnote_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    toolkit::KeepToCodePage(footnote_, state_.prompts);
    connect(footnote_, &FootnoteBox::Edited, this, [this] {
        tour_.PublicNote = footnote_->toPlainText().trimmed();
        emit state_.TourChanged();
    });
    auto* picture = Make<Picture>("imaDog", page, "managers-comment");
    picture->setFixedSize(picture->sizeHint() * 2 / 3);

    auto* row = new QHBoxLayout(page);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(footnote_);
    row->addWidget(picture);
    return page;
}

void NotesSection::ShowFootnote(bool shown) {
    // False selects page 0 and true page 1. The counter belongs to the footnote alone, so it comes
    // and goes with that page.
    pages_->setCurrentIndex(shown);
    counter_->setVisible(shown);
    SetForeColor(highlightsTab_, shown ? OtherTab : ChosenTab);
    SetForeColor(footnoteTab_, shown ? ChosenTab : OtherTab);
}

void NotesSection::Refresh() {
    for (int line = 1; line <= HighlightCount; ++line)
        highlights_[line]->Show(tour_.Highlights[line].Trimmed());
    const QString note = tour_.PublicNote.Trimmed();
    footnote_->Show(note);
    // Counts the trimmed note, so blanks at either end do not add to it: "Hello " counts as 5.
    counter_->setText(QString("(%1 / %2 chars.)").arg(note.size()).arg(tour_.PublicNote.Capacity));
}

} // namespace setup
