/*
 * Lays out the tournament ranking as fixed labels on a white sheet, once, in the constructor.
 * DrawPicWin puts down the sheet, the game picture and the title, DrawGroups lists prizes, places
 * and names, and DrawFooter adds the hall's lines below. Printing is left to whoever receives
 * PrintRequested.
 */
#include "play/ui/ranking_window.h"

#include "bracket/results.h"
#include "reports/letterhead.h"
#include "setup/event_texts.h"
#include "toolkit/form.h"

namespace play {
namespace {

using namespace toolkit;

constexpr TwipsSize WindowSize{11910, 7755};
constexpr int RuleLength = 200;

constexpr Typeface ListFont{Face::Serif, 8};
constexpr int PrizeX = 500;
constexpr int PlaceX = 1300;
constexpr int NamesX = 2500;
constexpr int NamesWidth = 8700;
constexpr int LineHeight = 200;
constexpr int GroupGap = 100;

} // namespace

frmWinner::frmWinner(const AppState& state, QWidget* parent)
    : Dialog("frmWinner", state.presentation.AppTitle + " / " + state.mytour.TourName.Trimmed() + " tournament results",
             parent) {
    SetSize(WindowSize);
    DrawPicWin(state);
    Form(this).Button("cmdPrint", {10650, 7245, 1095, 375}, "Print", [this] { emit PrintRequested(); });
}

void frmWinner::DrawPicWin(const AppState& state) {
    // Made first, so that it lies beneath the labels that follow.
    SetBackColor(Form(this).Put<QWidget>({}, {0, 0, WindowSize.Width, WindowSize.Height}), White);
    if (const QString ball = setup::GameArt(state.mytour); !ball.isEmpty()) {
        auto* picture = Make<Picture>("imaGame", this, ball);
        // Pixels here, not twips: the picture keeps its natural size.
        picture->setGeometry(QRect({4, 4}, picture->sizeHint()));
    }
    WriteCentred(bracket::RankingTitle(state), 200, 12, true);
    WriteCentred(QString(RuleLength, u'-'), 500, ListFont.Points);
    DrawGroups(state);
    DrawFooter(state);
}

void frmWinner::DrawGroups(const AppState& state) {
    const QFontMetrics metrics(ToQFont(ListFont));
    // Widths are measured in the plain list font, the one Write uses for names; 2500 + 8700 ends
    // at 11200, within the window's 11910.
    const auto fits = [&](const QString& line) { return ToTwips(metrics.horizontalAdvance(line)) <= NamesWidth; };
    int y = 800;
    for (const bracket::ResultGroup& group : bracket::ListResults(state)) {
        Write(group.PrizeText(), {PrizeX, y}, true);
        Write(group.Label, {PlaceX, y}, true);
        for (const QString& line : group.Lines(fits)) {
            Write(line, {NamesX, y}, false);
            y += LineHeight;
        }
        // A first group with two lines writes them at 800 and 1000, and the next group starts at
        // 1200 + 100 = 1300.
        y += GroupGap;
    }
}

void frmWinner::DrawFooter(const AppState& state) {
    constexpr double Points = 7;
    // Its place at 6500 stays empty otherwise, as the hall's lines start at 6800 either way.
    if (state.mytour.State == TournamentState::InProgress)
        WriteCentred("IN PROGRESS / CURRENT positions as of " + reports::LongMoment(state.clock.Now()), 6500, Points,
                     true);
    const HallRecord& hall = state.myhall;
    const QStringList lines{hall.HallName.Trimmed(), "Inquiry: " + reports::InquiryContact(hall)};
    int y = 6800;
    for (const QString& line : lines + reports::OnlineLines(hall)) {
        WriteCentred(line, y, Points);
        y += LineHeight;
    }
}

void frmWinner::Write(const QString& text, TwipsPoint at, bool bold) {
    // The label is given a position but no size, so adjustSize fits it to the text.
    Form(this).Caption({}, {at.X, at.Y}, text, {{ListFont.Family, ListFont.Points, bold}})->adjustSize();
}

void frmWinner::WriteCentred(const QString& text, int y, double points, bool bold) {
    Form(this).Caption({}, {0, y, WindowSize.Width, 2 * LineHeight}, text,
                       {{Face::Serif, points, bold}, Black, Qt::AlignHCenter | Qt::AlignTop});
}

} // namespace play
