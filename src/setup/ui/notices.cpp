/*
 * Builds two coloured panels, each around a single word-wrapped label. The public functions make
 * and style the label, then MakeNotice gives it its colours and margins and returns the panel,
 * which belongs to `parent`. Showing, hiding and placing the panel is left to the caller.
 */
#include "setup/ui/notices.h"

#include "toolkit/controls.h"
#include "toolkit/theme.h"

#include <QVBoxLayout>

namespace setup {

using namespace toolkit;

namespace {

QWidget* MakeNotice(const QString& name, QWidget* parent, Label* text, Color paper, Color ink) {
    auto* notice = Make<QWidget>(name, parent);
    SetBackColor(notice, paper);
    SetForeColor(text, ink);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(notice);
    layout->setContentsMargins(12, 6, 12, 6);
    // The label was made as a child of `parent`. Adding it to this layout moves it into the panel,
    // so from here on it is shown, hidden and destroyed together with the panel.
    layout->addWidget(text);
    return notice;
}

} // namespace

QWidget* MakeInstructions(QWidget* parent) {
    auto* text = Make<Label>(
        "Label2", parent,
        "Prepare your next tournament following 8 easy steps.  When done, select \"Verify & lock setup\" from section "
        "9 for a quick check. You will be ask to name and save your tournament prior to registering players.  The "
        "payout table is loaded as per your standard table from Hall-setup.  The player's database may be edited at "
        "anytime, and is useful to quickly register players in tournaments.  We recommend using the simulator, "
        "accessible from the main bracket window's help menu, to learn the basics of \"driving\" the main bracket "
        "window.");
    return MakeNotice("picInstruction", parent, text, DarkFelt, Ivory);
}

QWidget* MakeAdvice(QWidget* parent) {
    auto* text = Make<Label>("Label8", parent, "Advise registered competitors of changes to the tournament settings");
    text->setFont(ToQFont({.Points = 9, .Bold = true}));
    text->setAlignment(Qt::AlignCenter);
    return MakeNotice("PicAdvise", parent, text, Brass, Charcoal);
}

} // namespace setup
