/*
 * Floats the champion, the tournament's name and the Calcutta line over the chart once a
 * tournament is closed. Refresh decides from the record, at each change of the tournament, whether
 * the panel is up, and loading a tournament hides it. Showing or hiding the panel also reaches the
 * trophy, whose timer runs only while it is shown.
 */
#include "play/ui/winner_panel.h"

#include "bracket/live_bracket.h"
#include "play/result_desk.h"
#include "toolkit/art.h"
#include "toolkit/form.h"

#include <QPainter>
#include <QTimer>

#include <cmath>
#include <numbers>

namespace play {
namespace {

using namespace toolkit;

constexpr TwipsPoint Home{3330, 2685};

/// Turns about its stem for as long as it is shown.
class Trophy : public QWidget {
public:
    explicit Trophy(QWidget* parent) : QWidget(parent), timer_(Make<QTimer>("Timer13", this)) {
        connect(timer_, &QTimer::timeout, this, [this] {
            frame_ = (frame_ + 1) % Frames;
            update();
        });
    }

protected:
    void showEvent(QShowEvent*) override {
        frame_ = 0;
        timer_->start(FrameMilliseconds);
    }

    void hideEvent(QHideEvent*) override { timer_->stop(); }

    void paintEvent(QPaintEvent*) override {
        // Seen from the side, a cup is still as wide as its bowl.
        constexpr double Narrowest = 0.6;
        // Fifteen frames make half a turn, and the absolute cosine joins frame 14 smoothly to
        // frame 0. At frame 0 facing is 1 and the margin 0. At frame 7 facing is about 0.10, so a
        // widget 100 wide gets margins of 18 and a cup 64 wide.
        const double facing = std::abs(std::cos(std::numbers::pi * frame_ / Frames));
        const int margin = qRound(width() * (1 - Narrowest) * (1 - facing) / 2);
        QPainter painter(this);
        PaintArt(painter, rect().adjusted(margin, 0, -margin, 0), "trophy");
    }

private:
    static constexpr int Frames = 15;
    static constexpr int FrameMilliseconds = 100;

    QTimer* timer_;
    int frame_ = 0;
};

} // namespace

WinnerPanel::WinnerPanel(AppState& state, QWidget* parent) : Picture("winner-panel", parent), state_(state) {
    setObjectName("PicWin");
    resize(ToQSize({6000, 2550}));
    MakeMovable(this, this);
    hide();

    const Form form(this);
    form.Put<Trophy>("PicTroph", {450, 390, 870, 1380});
    tournament_ = form.Caption("lblWinTour", {1440, 300, 4260, 330}, {}, {{.Points = 10.5}, Ivory, Qt::AlignCenter});
    champion_ =
        form.Caption("Label5", {1440, 645, 4260, 690}, {}, {{.Points = 27, .Bold = true}, Brass, Qt::AlignCenter});
    form.Button("Command5", {2655, 1440, 1830, 390}, "Show all results", [this] { emit AllResultsRequested(); });
    calcutta_ = form.Caption("lblCalcWinner", {270, 1905, 5460, 405}, {}, {{}, Ivory, Qt::AlignCenter, true});

    // Hiding on load makes the next Refresh of a closed tournament bring the panel back at Home.
    connect(&state, &AppState::TourLoaded, this, &QWidget::hide);
    connect(&state, &AppState::TourChanged, this, &WinnerPanel::Refresh);
}

void WinnerPanel::Refresh() {
    const TourRecord& tour = state_.mytour;
    if (!tour.Closed || state_.IsSimulation()) {
        hide();
        return;
    }
    champion_->setText(bracket::Champion(tour));
    tournament_->setText(tour.TourName.Trimmed());
    calcutta_->setText(CalcuttaWinnerLine(tour));
    // A panel already up only gets new texts, so it stays where it was moved. isHidden is used
    // because isVisible is also false while a parent is hidden, which would send the panel Home.
    if (isHidden()) {
        Place(this, Home);
        show();
        raise();
    }
}

} // namespace play
