#pragma once

#include "setup/ui/footnote_box.h"
#include "setup/ui/section.h"

#include <QStackedLayout>

#include <array>

namespace setup {

/// The texts for the flyer and the web: five highlights, or in their place the manager's footnote.
class NotesSection : public Section {
    Q_OBJECT
public:
    NotesSection(AppState& state, QWidget* parent);

private:
    void Refresh() override;

    QWidget* MakeHighlights();
    QWidget* MakeFootnote();
    void ShowFootnote(bool shown);

    toolkit::Label* highlightsTab_;
    toolkit::Label* footnoteTab_;
    toolkit::Label* counter_;
    QStackedLayout* pages_;
    std::array<toolkit::EntryField*, HighlightCount + 1> highlights_{};
    FootnoteBox* footnote_;
};

} // namespace setup
