/*
 * Builds a window that has a match result, an edited result or the tournament's champion
 * confirmed, and stores a match's entries on agreement. The constructor lays out what the case
 * needs: a champion gets a trophy and buttons, a match also the loser, the strip of entry boxes
 * and the recording options. Ticking an option changes the tour record, and Refresh then shows or
 * hides the boxes from that record. Agree checks the entries and stores them before it accepts.
 */
#include "play/ui/confirmation_window.h"

#include "bracket/races.h"
#include "play/ui/score_keypad.h"
#include "toolkit/entry_field.h"
#include "toolkit/form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTimer>

namespace play {
namespace {

using namespace toolkit;

constexpr TwipsSize WindowSize{5055, 4950};
constexpr TwipsPoint ChampionPlace{3855, 2565};
constexpr int BlinkMilliseconds = 500;
constexpr int ScoreDigits = 4;

constexpr Color AliasInk{0x808000};
constexpr Color BlinkInk{0xFFFF00};
constexpr Color PaleInk = LightGrey;
constexpr Typeface AliasFont{.Points = 14.25, .Bold = true, .Italic = true};
constexpr Typeface SmallFont{.Points = 7.5};
constexpr CaptionStyle StripHeading{.Font = {.Points = 6}};
constexpr Qt::Alignment ToTheLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment ToTheRight = Qt::AlignRight | Qt::AlignVCenter;

/// The loser's half of the strip repeats the winner's, this far to the right.
constexpr int HalfStrip = 1995;

} // namespace

frmWinConf::frmWinConf(AppState& state, const Confirmation& confirmation, QWidget* parent)
    : Dialog("frmWinConf", state.presentation.AppTitle + " / Winner confirmation", parent), state_(state),
      confirmation_(confirmation) {
    RemoveCloseBox();
    SetSize(WindowSize);

    const Form form(this);
    form.Put<Picture>({}, {0, 0, WindowSize.Width, WindowSize.Height}, "confirm-background");
    form.Caption("lblMain", {585, 1470, 3900, 240}, Heading(confirmation),
                 {{.Points = 9, .Bold = true}, Color{0x404000}, Qt::AlignCenter});
    form.Caption("lblMess", {645, 1695, 3780, 1200}, Question(state.mytour, confirmation),
                 {{.Points = IsChampion() ? 6.75 : 9}, Black, Qt::AlignCenter, true});
    form.Caption("lblShow", {135, 4590, 4785, 270}, "Go to menu item 'Setup' - ' Preferences' to remove confirmation",
                 {SmallFont, PaleInk, Qt::AlignCenter})
        ->setVisible(state.IsSimulation());
    AddWinner();

    // A champion has no opponent here, so the layout ends early and keypad_, the options and the
    // boxes stay null.
    if (IsChampion()) {
        form.Put<Picture>("imaChamp", {660, 345, 645, 1020}, "trophy");
        move(ToQPoint(ChampionPlace));
        AddButtons();
        return;
    }
    AddLoser();
    AddStrip();
    AddButtons();
    AddRecordingOptions();
    // Refresh uses the options and both lists of controls, so it follows the calls that fill them.
    Refresh();
    // AddButtons has put the keyboard on the agreeing button; a match that records anything moves
    // it to a box. The games come before the scores when both are recorded.
    if (state.mytour.RecordGames || state.mytour.RecordScores)
        EnterBox(state.mytour.RecordGames ? LoserGames : WinnerScore);
}

void frmWinConf::AddWinner() {
    const Form form(this);
    const Qt::Alignment alignment = IsChampion() ? Qt::AlignCenter : ToTheLeft;
    form.Caption("lblAll_0", {570, 2955, 3945, 195}, IdentityLine(state_, confirmation_.Winner),
                 {SmallFont, PaleInk, alignment});
    // Beside a loser the name keeps to the left half, ending at 570 + 1935 = 2505, just short of
    // the loser's at 2520.
    Label* alias = form.Caption("lblPLY_0", {570, 3135, IsChampion() ? 3945 : 1935, 360},
                                state_.mytour.NameAt(confirmation_.Winner), {AliasFont, AliasInk, alignment});

    auto* blinking = Make<QTimer>("Timer1", this);
    // The flag lives in the lambda and starts false, so the first timeout turns the name bright.
    // The label is the connection's context, so the connection ends with it.
    connect(blinking, &QTimer::timeout, alias, [alias, bright = false]() mutable {
        bright = !bright;
        SetForeColor(alias, bright ? BlinkInk : AliasInk);
    });
    blinking->start(BlinkMilliseconds);
}

void frmWinConf::AddLoser() {
    const Form form(this);
    const bracket::BracketSlot loser = bracket::Opponent(confirmation_.Winner);
    form.Caption("lblPLY_1", {2520, 3150, 1995, 345}, state_.mytour.NameAt(loser), {AliasFont, AliasInk, ToTheRight});
    form.Caption("lblAll_1", {570, 3495, 3945, 180}, " " + IdentityLine(state_, loser),
                 {SmallFont, PaleInk, ToTheRight});
    form.Caption("lblSpot", {1200, 0, 2655, 240}, SpotLine(state_, loser), {{.Bold = true}, PaleInk, Qt::AlignCenter});
}

void frmWinConf::AddRecordingOptions() {
    const Form form(this);
    const auto addOption = [&](const QString& name, int top, const QString& caption, void (frmWinConf::*record)(bool)) {
        auto* option = form.Put<QCheckBox>(name, {525, top, 2400, 240}, caption);
        QPalette palette = option->palette();
        palette.setColor(QPalette::WindowText, ToQColor(PaleInk));
        option->setPalette(palette);
        // setChecked does not send clicked, so Refresh can set the ticks without running the
        // handler again.
        connect(option, &QCheckBox::clicked, this, record);
        return option;
    };
    gamesOption_ = addOption("chkRW", 435, "Record race results", &frmWinConf::RecordGames);
    scoresOption_ = addOption("chkRS", 690, "Record scores", &frmWinConf::RecordScores);

    auto* print = form.Put<PictureButton>("Image1", {480, 975, 360, 360}, "print");
    print->setToolTip("Print tournament's results and scores");
    connect(print, &QAbstractButton::clicked, this, &frmWinConf::PrintConfirmedResults);
}

void frmWinConf::AddStrip() {
    auto* strip = Form(this).Put<QWidget>("Frame1", {570, 3675, 3945, 270});
    SetBackColor(strip, Color{0xB1C3AF});
    // The strip is 270 twips high and would cut off the keypad's 885, so the window is its parent.
    keypad_ = new ScoreKeypad(state_.prompts, this);

    const Form form(strip);
    boxes_[LoserGames] = AddBox(strip, "txtMatch", {2340, 30, 285, 210});
    gamesControls_ = {form.Caption("Label1_0", {30, 45, 330, 180}, "Won:", StripHeading),
                      form.Caption("lblMatch", {360, 30, 270, 210},
                                   QString::number(bracket::TellGame(state_, confirmation_.Winner)),
                                   {{.Bold = true}, Black, Qt::AlignCenter}),
                      form.Caption("Label1_2", {2010, 45, 330, 180}, "Won:", StripHeading), boxes_[LoserGames]};
    AddScoreBox(strip, WinnerScore);
    AddScoreBox(strip, LoserScore);

    // Box numbers index the entries and boxes_ alike, so both must keep the order of ScoreBox.
    const ScoreEntries entries = InitialEntries(state_.mytour, confirmation_);
    for (std::size_t box = 0; box < entries.size(); ++box)
        boxes_[box]->setText(entries[box]);
}

QLineEdit* frmWinConf::AddBox(QWidget* strip, const QString& name, const TwipsRect& place) {
    auto* box = Form(strip).Put<EntryField>(name, place, Keys::Digits, state_.prompts);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    box->setFont(ToQFont(SmallFont));
    box->SetEscapeCommits(false);
    return box;
}

void frmWinConf::AddScoreBox(QWidget* strip, ScoreBox box) {
    const Form form(strip);
    // For the loser's box, number 1, left is 1995 and the entry starts at 1995 + 1035 = 3030.
    const int left = box * HalfStrip;
    QLineEdit* score = boxes_[box] = AddBox(strip, Indexed("txtScore", box), {left + 1035, 30, 630, 210});
    score->setMaxLength(ScoreDigits);
    auto* opener = form.Put<PictureButton>(Indexed("picCalcOn", box), {left + 1695, 30, 210, 210}, "calculator");
    scoreControls_ << form.Caption(Indexed("Label1", 2 * box + 1), {left + 660, 45, 375, 180}, "Score:", StripHeading)
                   << score << opener;

    connect(opener, &QAbstractButton::clicked, this, [this, score] { keypad_->PicCalcOn(score, u'+'); });
    // Coming back to a score box closes the keypad. False lets the box handle the event as well.
    Intercept(score, QEvent::FocusIn, [this](QEvent&) {
        keypad_->hide();
        return false;
    });
    Intercept(score, QEvent::KeyPress, [this, score](QEvent& event) {
        const auto& key = static_cast<QKeyEvent&>(event);
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        // Enter opens the keypad for adding, as its button does; +, -, x and * open it with their
        // own operation. Digits give a null character and go on into the box.
        const QChar operation = enter ? QChar(u'+') : ScoreKeypad::OperationOf(key);
        if (!operation.isNull())
            keypad_->PicCalcOn(score, operation);
        return !operation.isNull();
    });
}

void frmWinConf::AddButtons() {
    const Form form(this);
    const bool editing = confirmation_.For == Confirmation::Edit;
    form.Button("cmdTell_0", {495, 4080, 2010, 420}, editing ? "Save and Exit" : "Correct",
                state_.errors.Guarded("cmdTell", [this] { Agree(); }))
        ->setFocus();
    form.Button("cmdTell_1", {2535, 4080, 2010, 420}, editing ? "Cancel" : "Incorrect", [this] { reject(); });
}

void frmWinConf::RecordGames(bool record) {
    const TourRecord& tour = state_.mytour;
    SetRecordGames(state_, record);
    Refresh();
    // The record is read again instead of `record`, so the ticks and the keyboard follow whatever
    // SetRecordGames left there.
    if (tour.RecordGames) {
        boxes_[LoserGames]->setText(RecordedEntries(tour, confirmation_.Winner)[LoserGames]);
        EnterBox(LoserGames);
    } else if (tour.RecordScores) {
        EnterBox(WinnerScore);
    }
}

void frmWinConf::RecordScores(bool record) {
    state_.mytour.RecordScores = record;
    // The keypad is not part of the strip, so it would stay open over a score box that Refresh
    // hides.
    keypad_->hide();
    Refresh();
    // With the winner's score filled in already, the loser's is next.
    if (record)
        EnterBox(boxes_[WinnerScore]->text().isEmpty() ? WinnerScore : LoserScore);
    else if (state_.mytour.RecordGames)
        EnterBox(LoserGames);
}

void frmWinConf::Refresh() {
    const TourRecord& tour = state_.mytour;
    gamesOption_->setChecked(tour.RecordGames);
    scoresOption_->setChecked(tour.RecordScores);
    for (QWidget* control : gamesControls_)
        control->setVisible(tour.RecordGames);
    // Hiding leaves the text alone, and Agree reads hidden boxes too.
    for (QWidget* control : scoreControls_)
        control->setVisible(tour.RecordScores);
}

void frmWinConf::EnterBox(ScoreBox box) {
    FocusAndSelect(boxes_[box]);
}

void frmWinConf::Agree() {
    if (!IsChampion()) {
        const ScoreEntries entries{boxes_[WinnerScore]->text(), boxes_[LoserScore]->text(), boxes_[LoserGames]->text()};
        // A fault is told, its box is selected, and the window stays open with nothing stored.
        if (const auto fault = CheckEntries(state_, confirmation_.Winner, entries)) {
            state_.prompts.Tell(fault->Text);
            EnterBox(fault->Box);
            return;
        }
        StoreEntries(state_.mytour, confirmation_.Winner, entries);
    }
    accept();
}

// Keys that the focused control leaves unhandled come here. An open keypad takes them all, so
// Escape closes the keypad and not the window. The null test covers the champion's window, which
// has no keypad.
void frmWinConf::keyPressEvent(QKeyEvent* event) {
    if (keypad_ && keypad_->isVisible())
        keypad_->TakeKey(*event);
    else
        Dialog::keyPressEvent(event);
}

} // namespace play
