/*
 * Runs the prize draw as a cycle of three phases. Spin starts a 15 ms timer, Turn moves the wheel
 * on until it rests and records the winner, and after a five-second pause EndPause rebuilds the
 * wheel without that player. The marks in WheelWon decide who is on the wheel; wheel_ is a
 * snapshot of them, so changed marks need Rebuild. Refresh derives colours, buttons and the result
 * line from phase_, winner_ and the marks.
 */
#include "displays/ui/wheel_window.h"

#include "bracket/identity.h"
#include "displays/ui/wheel_view.h"
#include "toolkit/form.h"
#include "tournament/saving.h"

#include <QMenu>

#include <cmath>

namespace displays {

using namespace toolkit;
using namespace std::chrono_literals;

namespace {

constexpr Color Green{0x008000};
constexpr Color NotYetWon = LightGrey;
constexpr Color AlreadyWon{0x0000FF};
constexpr Color JustWon{0x00FF00};
constexpr Color NoPlayer{0x808080};
constexpr int FullGauge = 6735;

QString NumberedName(const AppState& state, int position) {
    return QString::number(position) + "- " + bracket::GetWheelId(state, position);
}

} // namespace

frmWheel::frmWheel(AppState& state, QWidget* parent)
    : Dialog("frmWheel", state.presentation.AppTitle + " / Spinning Wheel", parent), state_(state) {
    RemoveCloseBox();
    SetSize({10290, 8085});
    move(x(), 0);
    SetBackColor(this, Black);
    AddSurface();
    AddNames();
    AddCommands();

    spinTimer_.setObjectName("tmrTimer");
    spinTimer_.setInterval(15ms);
    // Force is in degrees per tick, so uneven ticks would show as a jerky wheel.
    spinTimer_.setTimerType(Qt::PreciseTimer);
    connect(&spinTimer_, &QTimer::timeout, this, &frmWheel::Turn);
    pauseTimer_.setObjectName("Timer1");
    pauseTimer_.setInterval(5s);
    connect(&pauseTimer_, &QTimer::timeout, this, &frmWheel::EndPause);
    // Must come last: it ends in Refresh, which uses the view, labels and buttons made above.
    Rebuild();
}

void frmWheel::AddSurface() {
    // The view holds a reference to wheel_. Rebuild and Turn assign a new Wheel to that same
    // member, so the view follows without being told of a new object.
    view_ = new WheelView(wheel_, this);
    Place(view_, {0, 0, 7620, 7170});

    // This label and the reset button lie on the view, where the wheel would be. Refresh shows
    // them when there are no candidates, which is when the view paints just its background.
    allWon_ = Form(view_).Put<Label>("lblDone", {1215, 2220, 5190, 1800},
                                     "All players won the Kordavex spinning wheel contest.");
    allWon_->setFont(ToQFont({Face::Serif, 24, true, true}));
    allWon_->setAlignment(Qt::AlignCenter);
    allWon_->setWordWrap(true);
    SetForeColor(allWon_, NotYetWon);

    resetButton_ = Form(view_).Put<QPushButton>("cmdreset", {1860, 4080, 3900, 645},
                                                "Reset all players for a new round of spinning");
    resetButton_->setFont(ToQFont({Face::Serif, 9.75}));
    connect(resetButton_, &QPushButton::clicked, this, &frmWheel::ResetAll);

    gauge_ = Make<Label>("lblForce", this);
    SetBackColor(gauge_, Green);

    winnerLine_ = Form(this).Put<Label>("lblWheel", {75, 7290, 7650, 705});
    winnerLine_->setFont(ToQFont({Face::Serif, 27.75, true}));
    winnerLine_->setAlignment(Qt::AlignCenter);
    SetBackColor(winnerLine_, Green);
    SetForeColor(winnerLine_, White);
}

void frmWheel::AddNames() {
    constexpr int PerColumn = 32;
    for (int position = 1; position <= MaxPlayers; ++position) {
        // Integer division picks the column and the remainder the row: position 32 ends the first
        // column at y 7035, and 33 starts the second at x 9015, y 60.
        const TwipsRect place{7785 + (position - 1) / PerColumn * 1230, 60 + (position - 1) % PerColumn * 225, 1200,
                              195};
        auto* name = names_[position] =
            Form(this).Caption(Indexed("lblName", position), place, {}, {{Face::Serif}, Black});
        name->setIndent(2);
        // Places beyond the entries keep a blank label, which Refresh still colours, but get no
        // menu.
        if (position > state_.EntryCount())
            continue;
        name->setText(NumberedName(state_, position));
        OnRightClick(name, [this, position](QPoint where) { OfferToMark(position, where); });
    }
}

void frmWheel::AddCommands() {
    auto* panel = new QWidget(this);
    Place(panel, {7785, 7290, 2430, 705});
    SetBackColor(panel, Green);

    spinButton_ = Form(panel).Put<QPushButton>("cmdSpin", {75, 120, 735, 465}, "Spin");
    connect(spinButton_, &QPushButton::clicked, this, &frmWheel::Spin);

    closeButton_ = Form(panel).Put<QPushButton>("cmdClose", {855, 120, 735, 465}, "Close");
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    auto* bell = Form(panel).Put<PictureButton>("ImaStart", {1650, 105, 705, 480}, "auction-bell");
    bell->setToolTip("Announce start/end of auction.");
    connect(bell, &PictureButton::clicked, this, [this] { state_.PlaySoundRes(SoundId::Auction); });
}

void frmWheel::Refresh() {
    const TourRecord& tour = state_.mytour;
    for (int position = 1; position <= MaxPlayers; ++position) {
        const Color open = position <= state_.EntryCount() ? NotYetWon : NoPlayer;
        // The mark is tested first, so a player who has won gets a winner's colour, and JustWon
        // goes to the last draw alone.
        SetBackColor(names_[position], !tour.WheelWon[position] ? open : position == winner_ ? JustWon : AlreadyWon);
    }
    const bool nobodyLeft = wheel_.Candidates().empty();
    allWon_->setVisible(nobodyLeft);
    resetButton_->setVisible(nobodyLeft);
    spinButton_->setEnabled(phase_ == Phase::Ready && !nobodyLeft);
    closeButton_->setEnabled(phase_ == Phase::Ready);
    gauge_->setVisible(phase_ == Phase::Spinning);
    winnerLine_->setText(phase_ == Phase::WinnerShown
                             ? "#" + QString::number(winner_) + " - " + bracket::GetWheelId(state_, winner_)
                             : "");
    view_->update();
}

void frmWheel::Rebuild() {
    phase_ = Phase::Ready;
    wheel_ = Wheel(WheelCandidates(state_));
    // The last winner stays highlighted after the pause, until the next spin. Taking back that
    // player's mark, or running out of candidates, ends the highlight.
    if (wheel_.Candidates().empty() || !state_.mytour.WheelWon[winner_])
        winner_ = 0;
    Refresh();
}

void frmWheel::Spin() {
    state_.PlaySoundRes(SoundId::WheelSpin);
    const double force = std::lerp(Wheel::WeakestSpin, Wheel::StrongestSpin, state_.random.Fraction());
    wheel_.Spin(force);
    // The bar's height is proportional to the force: 12 gives 4490, 15 gives 5612 and 18 the full
    // 6735.
    Place(gauge_, {7650, 0, 75, static_cast<int>(FullGauge * force / Wheel::StrongestSpin)});
    phase_ = Phase::Spinning;
    winner_ = 0;
    // The pause may still be running. After the last candidate has won, the reset button and the
    // name menu already work, and both lead to Rebuild and so to a spin button in use again. A
    // late EndPause would then break into the new spin.
    pauseTimer_.stop();
    spinTimer_.start();
    Refresh();
}

void frmWheel::Turn() {
    if (wheel_.Tick())
        return view_->update(view_->WheelArea());

    spinTimer_.stop();
    state_.PlaySoundRes(SoundId::WheelWinner);
    // Read the winner before the wheel is replaced below, since Winner needs a candidate list that
    // isn't empty.
    winner_ = wheel_.Winner();
    state_.mytour.WheelWon[winner_] = true;
    phase_ = Phase::WinnerShown;
    // That was the last candidate. Emptying the wheel makes Refresh show the closing message at
    // once, without waiting for the pause.
    if (wheel_.Candidates().size() == 1)
        wheel_ = Wheel();
    Refresh();
    pauseTimer_.start();
    Save();
}

void frmWheel::EndPause() {
    pauseTimer_.stop();
    state_.PlaySoundRes(SoundId::WheelReady);
    Rebuild();
}

void frmWheel::OfferToMark(int position, QPoint where) {
    // While the wheel turns or its winner is shown, a rebuild would cut the draw short. An empty
    // wheel has no further draw to protect, so marks may change even during the pause.
    if (phase_ != Phase::Ready && !wheel_.Candidates().empty())
        return;
    Flag& won = state_.mytour.WheelWon[position];
    const QString name = PlainCaption(NumberedName(state_, position));
    QMenu menu(this);
    menu.setObjectName("mnuMark");
    QAction* item = menu.addAction(won ? "Re-enter #" + name + " in spin contest?"
                                       : "Mark #" + name + " as having already won spin contest?");
    item->setObjectName("mnuCap");
    // Capturing locals by reference works because exec blocks until the menu closes. The change
    // goes to the record in memory; a later Save writes it.
    connect(item, &QAction::triggered, this, [&] {
        won = !won;
        Rebuild();
    });
    menu.exec(where);
}

void frmWheel::ResetAll() {
    if (!state_.prompts.Confirm("Rest all players for door prizes spinning?"))
        return;
    // Positions count from 1, so the fill skips element 0 and covers exactly the entered players.
    std::fill_n(state_.mytour.WheelWon.begin() + 1, state_.EntryCount(), false);
    Save();
    Rebuild();
}

void frmWheel::Save() {
    if (!state_.simulation)
        tournament::SaveTour(state_);
}

bool frmWheel::MayClose() {
    // The same condition disables the close button in Refresh. A draw in progress has to reach
    // Ready first.
    if (phase_ != Phase::Ready)
        return false;
    Save();
    return true;
}

} // namespace displays
