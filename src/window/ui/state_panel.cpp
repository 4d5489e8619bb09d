#include "window/ui/state_panel.h"

#include "toolkit/placing.h"
#include "toolkit/theme.h"
#include "tournament/state_line.h"
#include "window/web_links.h"

namespace window {

using namespace toolkit;

StatePanel::StatePanel(AppState& state, QWidget* parent) : PictureButton("message-board", parent), state_(state) {
    setObjectName("Picture2");
    resize(ToQSize({2955, 885}));
    connect(this, &QAbstractButton::clicked, this,
            [&state] { state.prompts.Tell("Any messages appearing on this board are for information purpose only."); });

    auto* open = Make<PictureButton>("imaBCA", this, "open");
    open->setToolTip("Open existing Tournament...");
    Place(open, {0, 75, 1170, 720});
    connect(open, &QAbstractButton::clicked, this, &StatePanel::OpenWanted);

    line_ = Make<Label>("lblMess", this);
    line_->setFont(ToQFont({}));
    line_->setAlignment(Qt::AlignCenter);
    line_->setWordWrap(true);
    SetForeColor(line_, Ivory);
    Place(line_, {1005, 60, 1875, 765});
    line_->OnClick(
        [&state] { state.prompts.Tell("Any message appearing on this board is for information purpose only."); });

    webLink_ = Make<PictureButton>("Image4", this, "web");
    Place(webLink_, {60, 555, 270, 270});
    connect(webLink_, &QAbstractButton::clicked, this, [&state] { OpenHallPage(state); });

    connect(&state, &AppState::TourChanged, this, &StatePanel::Refresh);
    connect(&state, &AppState::HallChanged, this, &StatePanel::Refresh);
    Refresh();
}

void StatePanel::Refresh() {
    line_->setText(tournament::StateLine(state_));
    webLink_->setVisible(state_.myhall.Published);
    webLink_->setToolTip(PlainToolTip(state_.myhall.HallName.Trimmed() + " on the Web"));
}

} // namespace window
