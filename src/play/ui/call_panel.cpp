/*
 * Builds one panel that calls a match and reports its clicks through signals, leaving the owner to
 * decide what they lead to. The constructor lays out the controls and leaves the panel hidden;
 * Call stores the match, fits its four lines to their labels and brings the panel to the front,
 * and Blink toggles the bell.
 */
#include "play/ui/call_panel.h"

#include "toolkit/form.h"

#include <QCheckBox>

namespace play {

using namespace toolkit;

namespace {

constexpr Typeface CallFont{Face::Serif, 18, true, true};

/// Shows `text` as large as fits the label.
void ShowFitted(QLabel* label, const QString& text) {
    // Starts from CallFont for each text, so a short name can regain its size after a long one was
    // shrunk.
    label->setFont(ToQFont(ShrunkToFit(CallFont, text, label->width() - 4, 8, 1)));
    label->setText(text);
}

} // namespace

CallPanel::CallPanel(int index, QWidget* parent) : QWidget(parent) {
    setObjectName(Indexed("PicCall", index));
    resize(ToQSize({9750, 2070}));
    setFont(ToQFont({.Family = Face::Serif}));

    const Form form(this);
    form.Put<Picture>(Indexed("imaCallBack", index), {0, 0, 9750, 2070}, "call-panel");
    bell_ = form.Put<Picture>(Indexed("imaCall", index), {60, 45, 600, 360}, "call-bell");
    form.Caption(Indexed("Label9", index), {2205, 45, 5445, 360}, "Following players, please get ready to roll !",
                 {{Face::Serif, 14.25, true, true}, {0xC0C0C0}, Qt::AlignCenter});

    chimes_ = form.Put<QCheckBox>(Indexed("chkChimes", index), {825, 105, 975, 255}, "Chimes");
    SetForeColor(chimes_, {0xC7BEB6});
    // clicked answers the user alone, so SetChimes can set the tick without sending ChimesClicked
    // again.
    connect(chimes_, &QCheckBox::clicked, this, &CallPanel::ChimesClicked);
    form.Button(Indexed("cmdScore", index), {7695, 60, 1245, 345}, "Print scorecard",
                [this] { emit ScorecardRequested(MatchCall(call_)); });
    form.Button(Indexed("cmdCloseCall", index), {9015, 60, 660, 345}, "Close", [this] { emit CloseRequested(); });

    for (int seat = 0; seat < 2; ++seat) {
        players_[seat] = form.Caption(Indexed("lblCP", index + 2 * seat), {1125, 555 + 465 * seat, 7395, 435}, {},
                                      {CallFont, White, Qt::AlignCenter});
    }
    table_ = form.Caption(Indexed("lblWT", index), {60, 1575, 4920, 435}, {}, {CallFont, {0xFFFF80}, Qt::AlignCenter});
    spot_ =
        form.Caption(Indexed("lblSpot", index), {5085, 1575, 4560, 435}, {}, {CallFont, {0x00FF00}, Qt::AlignCenter});
    hide();
}

void CallPanel::Call(const MatchCall& call) {
    call_ = call;
    for (int seat = 0; seat < 2; ++seat)
        ShowFitted(players_[seat], call.Identities[seat]);
    ShowFitted(table_, call.TableLine);
    ShowFitted(spot_, call.SpotLine);
    // The last Blink may have left the bell hidden.
    bell_->show();
    show();
    raise();
}

void CallPanel::SetChimes(bool on) {
    chimes_->setChecked(on);
}

void CallPanel::Blink() {
    // isHidden tells the bell's own state, even while the panel is hidden.
    bell_->setVisible(bell_->isHidden());
}

} // namespace play
