/*
 * Paints the race settings in a small box and turns mouse presses on it into signals. It keeps no
 * copy of the tournament or the settings: each paint reads them from the shared state, and a
 * change of either asks for a repaint. The race mode picks both what is written and what a press
 * does.
 */
#include "window/ui/race_box.h"

#include "setup/races.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"
#include "window/scheme.h"

#include <QMouseEvent>
#include <QPainter>

namespace window {

using namespace toolkit;

namespace {

/// Between the frame and what is written in it.
constexpr QPoint Margin{3, 4};

// drawText places the baseline, so the ascent is added to make topLeft the top of the text.
void Write(QPainter& painter, TwipsPoint topLeft, const QString& text) {
    painter.drawText(ToQPoint(topLeft) + QPoint(0, painter.fontMetrics().ascent()), text);
}

void WriteFourLines(QPainter& painter, const std::array<QString, 4>& lines) {
    constexpr std::array<TwipsPoint, 4> Places{{{0, 0}, {30, 210}, {30, 510}, {30, 750}}};
    for (std::size_t line = 0; line < lines.size(); ++line)
        Write(painter, Places[line], lines[line]);
}

} // namespace

RaceBox::RaceBox(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    setObjectName("picRace");
    setCursor(Qt::PointingHandCursor);
    setFont(ToQFont({.Points = 7.5}));
    resize(ToQSize({1305, 1050}));
    connect(&state, &AppState::TourChanged, this, qOverload<>(&QWidget::update));
    connect(&state, &AppState::SettingsChanged, this, qOverload<>(&QWidget::update));
}

void RaceBox::paintEvent(QPaintEvent*) {
    const Scheme& scheme = SchemeOf(state_.mysettings);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ToQColor(scheme.BoxGround));
    painter.setPen(ToQColor(Felt));
    // The half pixel puts the one-pixel outline on pixel centres, which keeps it sharp and inside
    // the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

    // Comes after the frame is drawn, so that the texts and lines below are measured from the
    // margin and the frame is not.
    painter.translate(Margin);
    painter.setPen(ToQColor(scheme.BoxText));
    const TourRecord& tour = state_.mytour;
    switch (tour.Racing()) {
    case RaceMode::ByRound:
        PaintRounds(painter);
        break;
    case RaceMode::BySide:
        WriteFourLines(painter, {"Winner/Loser",
                                 "Race's setup: ", QString("Winners: %1").arg(tour.RaceTable[setup::WinnersRace]),
                                 QString("Losers : %1").arg(tour.RaceTable[setup::LosersRace])});
        break;
    case RaceMode::ByHandicap:
        WriteFourLines(painter, {"Race's setup", "HANDICAPPED", "See handicap", "table #2"});
        break;
    }
}

// Round 1 is listed for the 64 bracket alone; otherwise the list starts lower, at round 2. Text
// stands 45 twips above y and the bar 15 below it: in the 64 bracket, round 1 has y = 60, its text
// at 15 and its bar from 75 to 105, and round 2 follows at y = 210.
void RaceBox::PaintRounds(QPainter& painter) const {
    const bool large = state_.Bracket64();
    int y = large ? 60 : 135;
    for (int round = large ? 1 : 2; round <= RaceRounds; ++round, y += 150) {
        // With race lines on, a bar in the round's colour replaces its caption. RaceColors and
        // RaceTable are indexed by the round itself, but RoundCaptions counts from 0.
        if (state_.mysettings.ShowRaceLines)
            painter.fillRect(ToQRect({30, y + 15, 300, 30}), ToQColor(RaceColors[round]));
        else
            Write(painter, {0, y - 45}, setup::RoundCaptions[round - 1]);
        Write(painter, {375, y - 45}, QString("Race to %1").arg(state_.mytour.RaceTable[round]));
    }
}

void RaceBox::mousePressEvent(QMouseEvent* event) {
    // Tested before the button, so in handicap mode a press brings up the explanation and neither
    // signal is sent.
    if (state_.mytour.Racing() == RaceMode::ByHandicap)
        state_.prompts.Tell("The races are defined as per your handicap table #2.  Select menu item 'Setup'-'Handicap "
                            "tables...' to edit.");
    else if (event->button() == Qt::RightButton)
        emit MenuWanted();
    else
        emit EditWanted();
}

} // namespace window
