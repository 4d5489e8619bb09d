/*
 * Builds a board that carries the tournament's state line, an open button and a web button. A
 * click on the board or on the line just shows a notice, while the open button passes its click on
 * as OpenWanted and leaves the opening to whoever listens. Refresh fills the line and the web
 * button from the shared AppState, and runs again when the tour or the hall changes.
 */
#include "window/ui/state_panel.h"

#include "toolkit/form.h"
#include "tournament/state_line.h"
#include "window/web_links.h"

namespace window {

using namespace toolkit;

StatePanel::StatePanel(AppState& state, QWidget* parent) : PictureButton("message-board", parent), state_(state) {
    setObjectName("Picture2");
    resize(ToQSize({2955, 885}));
    connect(this, &QAbstractButton::clicked, this,
            [&state] { state.prompts.Tell("Any messages appearing on this board are for information purpose only."); });

    const Form form(this);
    auto* open = form.Put<PictureButton>("imaBCA", {0, 75, 1170, 720}, "open");
    open->setToolTip("Open existing Tournament...");
    connect(open, &QAbstractButton::clicked, this, &StatePanel::OpenWanted);

    line_ = form.Put<Label>("lblMess", {1005, 60, 1875, 765});
    line_->setFont(ToQFont({}));
    line_->setAlignment(Qt::AlignCenter);
    line_->setWordWrap(true);
    SetForeColor(line_, Ivory);
    line_->OnClick(
        [&state] { state.prompts.Tell("Any message appearing on this board is for information purpose only."); });

    webLink_ = form.Put<PictureButton>("Image4", {60, 555, 270, 270}, "web");
    connect(webLink_, &QAbstractButton::clicked, this, [&state] { OpenHallPage(state); });

    connect(&state, &AppState::TourChanged, this, &StatePanel::Refresh);
    connect(&state, &AppState::HallChanged, this, &StatePanel::Refresh);
    // The first fill has to wait until line_ and webLink_ are set, as Refresh uses both and
    // neither has an initial value.
    Refresh();
}

void StatePanel::Refresh() {
    line_->setText(tournament::StateLine(state_));
    webLink_->setVisible(state_.myhall.Published);
    webLink_->setToolTip(PlainToolTip(state_.myhall.HallName.Trimmed() + " on the Web"));
}

} // namespace window
