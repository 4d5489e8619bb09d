/*
 * Shows the simulation's controls and passes what the user does to the Simulator or the tour
 * record. The constructor builds the groups of controls; after that AppState::TourChanged drives
 * Refresh, which sets the controls from the record, so their handlers do not. Refresh hides the
 * panel when there is no simulation. autoTimer_ calls Compile during an automatic run, and
 * RefreshRun starts and stops it to match the Simulator's mode. LeaveRaces takes the keyboard off
 * the race boxes when play starts or ends and when the panel shrinks.
 */
#include "play/ui/simulator_panel.h"

#include "base/numbers.h"
#include "core/color_presets.h"
#include "play/table_commands.h"
#include "play/tables.h"
#include "setup/elimination.h"
#include "setup/help_texts.h"
#include "toolkit/entry_field.h"
#include "toolkit/form.h"
#include "tournament/loading.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace play {

using namespace toolkit;
using namespace std::chrono_literals;

namespace {

constexpr TwipsSize FullSize{2730, 6450};
constexpr TwipsSize BarSize{2730, 270};
constexpr int FewestPlayers = 2;

} // namespace

SimulatorPanel::SimulatorPanel(AppState& state, Simulator& simulator, QWidget* parent)
    : QWidget(parent), state_(state), simulator_(simulator) {
    setObjectName("PicSim");
    Place(this, {4650, 975, FullSize.Width, FullSize.Height});
    setFont(ToQFont({}));
    SetForeColor(this, Ivory);
    Make<Picture>("imaSimBack", this, "simulator-panel")->setGeometry(rect());
    MakeMovable(this, this);
    AddSetUp();
    AddTables();
    AddRunControls();
    AddRaces();
    // Siblings made later lie on top, so the bar has to come after the controls it covers.
    AddTitleBar();
    // A control that is disabled with the keyboard on it would hand it to a race box, where a stray digit changes the
    // race. The race boxes take the keyboard only when they are clicked, and give it up when the play starts.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setFocusPolicy(qobject_cast<QLineEdit*>(control) ? Qt::ClickFocus : Qt::NoFocus);
    connect(&simulator, &Simulator::Assigned, this, &SimulatorPanel::LeaveRaces);
    connect(&simulator, &Simulator::RunEnded, this, &SimulatorPanel::LeaveRaces);
    connect(&simulator, &Simulator::Closing, this, &SimulatorPanel::LeaveRaces);

    connect(&state, &AppState::TourChanged, this, &SimulatorPanel::Refresh);
    Refresh();
}

QPushButton* SimulatorPanel::AddButton(const QString& name, const QString& caption, const TwipsRect& place,
                                       const std::function<void()>& command) {
    auto* button = Form(this).Put<QPushButton>(name, place, caption);
    connect(button, &QPushButton::clicked, this, state_.errors.Guarded(name, command));
    return button;
}

void SimulatorPanel::AddHelp(int index, TwipsPoint place, const QString& text) {
    Place(MakeHelpMark(Indexed("imaHelp", index), this, state_.prompts, text), {place.X, place.Y, 240, 240});
}

void SimulatorPanel::AddTitleBar() {
    const auto addSpot = [this](int index, QWidget* parent, const QString& art, TwipsRect place, auto command) {
        auto* spot = Form(parent).Put<PictureButton>(Indexed("imaMMSim", index), place, art);
        connect(spot, &PictureButton::clicked, this, command);
    };
    addSpot(1, this, {}, {2265, 45, 180, 195}, [this] {
        SetMinimised(true);
        Place(this, TwipsPoint{8145, 15});
    });
    bar_ = Make<Picture>("imaBar", this, "simulator-bar");
    bar_->resize(ToQSize(BarSize));
    addSpot(3, bar_, "restore", {2235, 45, 210, 180}, [this] {
        SetMinimised(false);
        // The panel opens at the x to which the bar was moved, while its top is set to 585 twips.
        move(x(), ToPixels(585));
    });
    // Made after the bar, so it lies on top of it and can be clicked at either size. The shrinking
    // spot was made before the bar and is covered by it.
    addSpot(2, this, {}, {2505, 45, 180, 195}, [this] { AskToClose(); });
}

void SimulatorPanel::AddSetUp() {
    formats_ = new QButtonGroup(this);
    // The record decides which is chosen, and after a reset that is none.
    formats_->setExclusive(false);
    const Form form(this);
    for (int index = 0; const char* caption : {"Sgl", "Dbl", "Mix"}) {
        auto* option = form.Put<QRadioButton>(Indexed("OptSim", index), {285 + index * 630, 945, 630, 270}, caption);
        // index names and places the button from 0 but becomes its id from 1: "Dbl" has index 1,
        // stands at 285 + 630 = 915 and gets id 2. The ids must match the values of
        // EliminationFormat, since they are cast to it.
        formats_->addButton(option, ++index);
    }
    connect(formats_, &QButtonGroup::idClicked, this,
            [this](int format) { simulator_.ChooseFormat(static_cast<EliminationFormat>(format)); });
    AddHelp(4, {2220, 960}, setup::HelpText(setup::HelpTopic::MixedKnockOut, state_.presentation));

    players_ = form.Put<QComboBox>("cmbSim", {690, 1335, 1350, 315});
    // The count travels as item data, so the row's number does not matter: 2 players are row 0.
    for (int count = FewestPlayers; count <= MaxPlayers; ++count)
        players_->addItem(QString::number(count) + "  players", count);
    // activated comes from the user's choice alone, so setCurrentIndex in RefreshSetUp does not
    // act as one. The other two lists rely on this too.
    connect(players_, &QComboBox::activated, this,
            [this] { simulator_.ChoosePlayers(players_->currentData().toInt()); });

    assignButton_ = AddButton("cmdSimAssign", "Assign", {360, 1815, 975, 300}, [this] { simulator_.Assign(); });
    AddButton("Command3", "Reset", {1410, 1815, 960, 300}, [this] { simulator_.Reset(); });
}

void SimulatorPanel::AddTables() {
    const QString& noun = state_.presentation.TableNoun;
    const Form form(this);
    minutes_ = form.Put<QComboBox>("cmbTimeB", {150, 2295, 2160, 315});
    for (int minutes = MinutesPerGameStep; minutes <= MostMinutesPerGame; minutes += MinutesPerGameStep)
        minutes_->addItem(TwoDigits(minutes) + " minutes per game", minutes);
    connect(minutes_, &QComboBox::activated, this,
            [this] { ChooseMinutesPerGame(state_, minutes_->currentData().toInt()); });
    AddHelp(2, {2370, 2340},
            "Select the estimated time per game, and compute the approximate time required to complete the tournament "
            "using Result-Auto-Step.  Note that you must have at least 1 table open.");

    tables_ = form.Put<QComboBox>("cmbTable", {150, 2655, 2160, 315});
    // Counting starts at 0, so the row is the number of open tables. ChooseOpenTables takes it
    // straight from the signal, and RefreshSetUp sets it from OpenTableCount; a list that started
    // elsewhere would break both.
    for (int count = 0; count <= TableCount; ++count)
        tables_->addItem(QString::number(count) + " " + noun + (count < 2 ? " open" : "s open"));
    connect(tables_, &QComboBox::activated, &simulator_, &Simulator::ChooseOpenTables);
    AddHelp(3, {2370, 2700},
            "Select how many " + noun +
                "s are available for the tournament, and compute the approximate time required to complete the "
                "tournament using Result-Auto-Step.  You may also click on any " +
                noun + " to turn it 'on' manually.");
}

void SimulatorPanel::AddRunControls() {
    using enum Simulator::Mode;
    const auto addRunButton = [this](Simulator::Mode mode, const QString& caption, int left) {
        // The mode's value is the button's place in runButtons_, so it has to stay within that
        // array.
        const int index = static_cast<int>(mode);
        runButtons_[index] = AddButton(Indexed("cmdFake", index), caption, {left, 3135, 645, 300}, [this, mode] {
            // The keyboard leaves the race boxes first, so a key typed during the run does not
            // land in a race.
            LeaveRaces();
            simulator_.FakeStart(mode);
        });
    };
    addRunButton(Result, "Result", 360);
    addRunButton(Auto, "Auto", 1050);
    addRunButton(Step, "Step", 1740);
    stepButton_ = AddButton("cmdSTP", "Stp", {1740, 3495, 645, 300}, [this] {
        LeaveRaces();
        // One press makes one call of Compile, the same call that autoTimer_ makes each half
        // second.
        simulator_.Compile();
    });

    const Form form(this);
    auto* heading = form.Put<Label>("Label3_3", {300, 3525, 1260, 240}, "Time required");
    clock_ = form.Put<Label>("Label2", {195, 3780, 1380, 345});
    for (QLabel* label : {static_cast<QLabel*>(heading), clock_})
        label->setAlignment(Qt::AlignCenter);

    autoTimer_.setObjectName("Timer8");
    autoTimer_.setInterval(500ms);
    connect(&autoTimer_, &QTimer::timeout, this, state_.errors.Guarded("Compile", [this] { simulator_.Compile(); }));
    flourishTimer_.setObjectName("Timer9");
    // For a second after a run ends, RefreshRun finds this timer active and shows the time in 14
    // points instead of 8.25.
    connect(&simulator_, &Simulator::RunEnded, this, [this] { flourishTimer_.start(1s); });
    connect(&flourishTimer_, &QTimer::timeout, this, [this] {
        // Stopped before RefreshRun, which would otherwise still see it active and keep the large
        // type. The timer repeats, so it would also fire again.
        flourishTimer_.stop();
        RefreshRun();
    });
}

void SimulatorPanel::AddRaces() {
    const Form form(this);
    reaper_ = form.Put<Picture>("imGrim", {1560, 3840, 360, 345}, "single-elimination");
    form.Put<Label>("Label3_4", {1995, 3945, 480, 225}, "Race");

    for (int index = 0; index < RaceRounds; ++index) {
        const int top = 4200 + 240 * index;
        // RaceTable and RaceColors are read from 1, while this loop counts from 0: the first row,
        // at 4200, shows RaceTable[1].
        const Color color = RaceColors[index + 1];
        auto* round = form.Put<Label>(Indexed("lblDef", index), {360, top, 1635, 225}, RaceRoundNames[index]);
        round->setIndent(4);
        SetBackColor(round, color);
        SetForeColor(round, IsDark(color) ? White : Black);

        auto* race = form.Put<EntryField>(Indexed("txtOF", index), {2025, top, 360, 225}, Keys::Any, state_.prompts);
        races_[index] = race;
        race->SetSelectsOnEntry(true);
        race->SetSelectsOnClick(true);
        race->setFrame(false);
        race->setAlignment(Qt::AlignCenter);
        // textEdited is sent for typing and not for setText, so RefreshSetUp can write a race
        // without calling TypeRace.
        connect(race, &QLineEdit::textEdited, this, [this, race, index](const QString& typed) {
            simulator_.TypeRace(index + 1, typed);
            // A corrected race is selected, so that the next digit replaces it.
            if (LeadingNumber(typed) != state_.mytour.RaceTable[index + 1])
                race->selectAll();
        });
    }
    // 4680 is 4200 + 2 * 240, so the first switch stands beside the third race.
    for (int round = 0; round < std::ssize(switches_); ++round) {
        switches_[round] = form.Put<QCheckBox>(Indexed("chkGrim", round), {1650, 4680 + 240 * round, 225, 225});
        connect(switches_[round], &QCheckBox::clicked, this,
                [this, round](bool ticked) { setup::SetKnockOutRound(state_, round, ticked); });
    }
    showRacesButton_ = AddButton("cmdDef", "Show races", {360, 5760, 1185, 300}, [this] { simulator_.ShowRaces(); });
    AddButton("Command4", "Close", {1620, 5760, 765, 300}, [this] { AskToClose(); });
}

void SimulatorPanel::Refresh() {
    // Comes before the test, so that the timer and the wait cursor are brought into line even when
    // the simulation has gone.
    RefreshRun();
    if (!state_.simulation) {
        hide();
        SetMinimised(false);
        return;
    }
    RefreshSetUp();
    // A panel that is showing already keeps its place among its siblings.
    if (isHidden()) {
        show();
        raise();
    }
}

void SimulatorPanel::RefreshSetUp() {
    const TourRecord& tour = state_.mytour;
    const int players = state_.simulation->Players;
    const bool mixed = tour.Elimination == EliminationFormat::Mixed;
    for (QAbstractButton* option : formats_->buttons()) {
        option->setChecked(formats_->id(option) == static_cast<int>(tour.Elimination));
        // The format, the number of players and the knock-out switches are locked once IsDrawn is
        // true.
        option->setEnabled(!tour.IsDrawn());
    }
    reaper_->setVisible(mixed);
    for (int round = 0; round < std::ssize(switches_); ++round) {
        switches_[round]->setVisible(mixed);
        switches_[round]->setChecked(setup::IsKnockOutRound(tour, round));
        switches_[round]->setEnabled(!tour.IsDrawn() && setup::SwitchOffered(round, players));
    }
    // findData gives -1 for a count that is not listed, which leaves the list with nothing chosen.
    players_->setCurrentIndex(players_->findData(players));
    players_->setEnabled(!tour.IsDrawn());
    assignButton_->setEnabled(!tour.IsDrawn() && !simulator_.IsShowingRaces());
    showRacesButton_->setEnabled(!simulator_.IsShowingRaces());
    minutes_->setCurrentIndex(minutes_->findData(tour.MinutesPerGame));
    tables_->setCurrentIndex(OpenTableCount(tour));
    for (QComboBox* list : {minutes_, tables_})
        list->setEnabled(simulator_.MayChooseTables());
    for (int index = 0; index < RaceRounds; ++index) {
        // setText drops the selection and moves the cursor, so a box that already shows the race
        // is left alone. Otherwise a refresh would disturb the user's typing.
        if (const QString race = QString::number(tour.RaceTable[index + 1]); races_[index]->text() != race)
            races_[index]->setText(race);
    }
}

void SimulatorPanel::RefreshRun() {
    for (QPushButton* button : runButtons_)
        button->setEnabled(simulator_.MayStartRun());
    stepButton_->setEnabled(simulator_.Run() == Simulator::Mode::Step);
    clock_->setText(simulator_.ClockText());
    clock_->setFont(ToQFont({.Points = flourishTimer_.isActive() ? 14 : 8.25, .Bold = true}));
    SetForeColor(clock_, simulator_.HasRunEnded() ? Rgb(255, 0, 0) : LightGrey);

    const bool running = simulator_.Run() == Simulator::Mode::Auto;
    // Nothing changes while timer and mode agree. Starting a running timer again would begin its
    // half second anew, so frequent refreshes could put off the next step.
    if (running == autoTimer_.isActive())
        return;
    if (running) {
        autoTimer_.start();
        window()->setCursor(Qt::WaitCursor);
    } else {
        autoTimer_.stop();
        window()->unsetCursor();
    }
}

// isAncestorOf limits this to the panel's own controls; a keyboard elsewhere in the window stays
// where it is.
void SimulatorPanel::LeaveRaces() {
    // The window's own record of where its keyboard is, which outlives its being inactive.
    if (QWidget* focused = window()->focusWidget(); focused && isAncestorOf(focused)) {
        focused->clearFocus();
        // Left selected, the box would look ready for typing when the panel shows again.
        if (auto* box = qobject_cast<QLineEdit*>(focused))
            box->deselect();
    }
}

void SimulatorPanel::SetMinimised(bool minimised) {
    // The bar covers the race boxes without hiding them, so nothing takes the keyboard off them but this.
    if (minimised)
        LeaveRaces();
    // Shrinking cuts the panel from 6450 twips to the bar's 270; the controls keep their places
    // and show again at full size.
    resize(ToQSize(minimised ? BarSize : FullSize));
    bar_->setVisible(minimised);
}

void SimulatorPanel::AskToClose() {
    // A key that was meant for the closing button may come again after the simulation has gone.
    if (!state_.IsSimulation() || !state_.prompts.Confirm("Exit simulation?"))
        return;
    simulator_.CloseSim();
    tournament::LoadTour(state_);
}

} // namespace play
