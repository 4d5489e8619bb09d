// Starts the built program itself on a virtual X server with a window manager, and drives it from outside as a
// person's mouse and keyboard would. Where a control lies is read from the same windows laid out in this process.

#include "app/program.h"
#include "bracket/close_record.h"
#include "bracket/histories.h"
#include "bracket/moves.h"
#include "bracket/slots.h"
#include "core/levels.h"
#include "core/ui/splash.h"
#include "play/ui/confirmation_window.h"
#include "real_desktop.h"
#include "support/gestures.h"
#include "support/odd_files.h"
#include "support/playing_hall.h"
#include "toolkit/placing.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "window/ui/chart.h"
#include "window/ui/pool.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include <filesystem>

namespace {

/// Where a line of a drop-down list shows when the list is open, from the open list's top left corner. The lines
/// lie one under the other from the top of the list, as they do on a screen on which the list has room to show them.
QPoint LineOffset(QComboBox& list, int line) {
    list.showPopup();
    QAbstractItemView& view = *list.view();
    const QPoint top = view.viewport()->mapTo(view.window(), QPoint());
    const int height = view.sizeHintForRow(0);
    list.hidePopup();
    return top + QPoint(view.viewport()->width() / 2, height * line + height / 2);
}

int LineOf(const QComboBox& list, const QString& text) {
    const int line = list.findText(text);
    EXPECT_GE(line, 0) << text.toStdString();
    return line;
}

class RealProgram : public testing::Test {
protected:
    /// Starts the program and opens the tournament that the hall saved, as the operator does with "Open".
    std::optional<QString> OpenSavedTour(const TestHall& hall) {
        desktop.Start(hall);
        const std::optional<QString> untitled = desktop.Focus("Untitled.tor$");
        if (!untitled || !desktop.Click(*untitled, {40, 29}) || !desktop.Focus("opening existing Tournament") ||
            !desktop.Type(QFileInfo(hall.state.TourPath).fileName()) || !desktop.Press({"Return"}))
            return std::nullopt;
        return desktop.Window(QRegularExpression::escape(QFileInfo(hall.state.TourPath).fileName()) + "$");
    }

    /// Closes the window by the window manager's keys, which ask it as its close box would.
    bool CloseByKeys(const QString& title) {
        return desktop.Focus(title) && desktop.Press({"alt+F4"}) && desktop.Gone(title);
    }

    /// Waits for a message box, and presses its default button.
    bool AnswerMessage() {
        return desktop.Focus("^Kordavex$") && desktop.Press({"Return"}) && desktop.Gone("^Kordavex$");
    }

    /// Answers the message that a start shows over its splash, whose title is the program's name too.
    bool AnswerMessageOverSplash(const TestMachine& machine) {
        const QSize splash = frmSplash(machine.state.presentation, frmSplash::Use::StartUp).size();
        std::optional<QString> message;
        const auto shows = [&] {
            for (const QString& window : desktop.Windows("^Kordavex$")) {
                if (desktop.Geometry(window).size() != splash)
                    message = window;
            }
            return message.has_value();
        };
        return Eventually(shows) && desktop.Xdotool({"windowactivate", *message}) &&
               desktop.Xdotool({"windowfocus", "--sync", *message}) && desktop.Press({"Return"}) &&
               Eventually([&] { return !desktop.Windows("^Kordavex$").contains(*message); });
    }

    /// What must not come is looked for as long as it would take to come.
    bool NoMessageFor(int milliseconds) {
        return Throughout([&] { return desktop.Windows("^Kordavex$").isEmpty(); }, milliseconds);
    }

    /// Opens a menu of the menu bar, and waits for it.
    bool OpenMenu(const QString& window, QPoint title) { return desktop.Click(window, title) && desktop.ListOpens(); }

    RealDesktop desktop;
};

const QString SetupTitle = "Tournament Cup / Double elimination / Setup$";

} // namespace

TEST_F(RealProgram, FirstStartMakesItsFilesAndAsksForTheHall) {
    const TestMachine machine;
    desktop.Start(machine);

    ASSERT_TRUE(desktop.Focus("Local Hall Setup"));

    EXPECT_THAT(BytesOf(machine.state.folders.SettingsPath()), SizeIs(2030));
    EXPECT_THAT(BytesOf(machine.state.folders.HallPath()), SizeIs(8088));
}

TEST_F(RealProgram, OpensATournamentSavesItAndExits) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = false;
    hall.state.SaveSettings();
    hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, 12);
    tournament::SaveTour(hall.state);

    const std::optional<QString> cup = OpenSavedTour(hall);
    ASSERT_TRUE(cup);
    ASSERT_TRUE(desktop.Focus("cup.tor$"));
    QFile::remove(hall.state.TourPath);
    ASSERT_TRUE(OpenMenu(*cup, {20, 10})); // the File menu, whose last item exits
    ASSERT_TRUE(desktop.Press({"Up", "Return"}));
    ASSERT_TRUE(desktop.Focus("Exiting Kordavex"));
    ASSERT_TRUE(desktop.Press({"Return"}));

    ASSERT_TRUE(desktop.program.waitForFinished(30'000));
    EXPECT_EQ(desktop.program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(desktop.program.exitCode(), 0);
    EXPECT_EQ(DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)).SlotName, hall.Tour().SlotName);
}

TEST_F(RealProgram, WhatTheDesktopCantOpenIsToldInAMessage) {
    TestHall hall;
    QPoint helpTitle;
    QPoint guideLine;
    QPoint supportLine;
    {
        app::Program program(hall.state);
        ShowWindow(*program.pool);
        auto& menus = *program.pool->findChild<QMenuBar*>();
        auto& help = Find<QMenu>(*program.pool, "mnuHelp");
        helpTitle = menus.mapTo(program.pool.get(), menus.actionGeometry(help.menuAction()).center());
        guideLine = help.actionGeometry(&Find<QAction>(help, "mnuVorlHelp")).center();
        supportLine = help.actionGeometry(&Find<QAction>(help, "mnuReach")).center();
    }
    desktop.WithoutHandlers();
    desktop.Start(hall);
    const std::optional<QString> window = desktop.Focus("Untitled.tor$");
    ASSERT_TRUE(window);

    // The guide, then the support page: each is told, once.
    for (const QPoint line : {guideLine, supportLine}) {
        ASSERT_TRUE(OpenMenu(*window, helpTitle));
        ASSERT_TRUE(desktop.ClickInList(line));
        ASSERT_TRUE(AnswerMessage());
        EXPECT_TRUE(NoMessageFor(500));
    }
}

namespace {

/// What a damaged disk, a shared folder or a careless copy leaves in the place of a data file.
struct Damage {
    const char* What;
    /// It can't be read at all, and so is reported.
    bool Unreadable;
};

constexpr Damage Damages[] = {
    {"a pipe", true}, {"a folder", true}, {"40 GiB of holes", false}, {"a byte too many", false}};

} // namespace

TEST_F(RealProgram, EachDataFileDamagedInTurnIsToldOnceAndKeptAndTheProgramComesUp) {
    enum class DataFile { Settings, Hall, Players };
    for (const DataFile damagedFile : {DataFile::Settings, DataFile::Hall, DataFile::Players}) {
        for (const Damage& damage : Damages) {
            const char* const names[] = {"Settings.rnd: ", "LocHall.hal: ", "Player.plr: "};
            SCOPED_TRACE(std::string(names[int(damagedFile)]) + damage.What);
            TestHall hall;
            hall.AddPlayer("Ann");
            hall.AddPlayer("Bob");
            const Folders& folders = hall.state.folders;
            const QString paths[] = {folders.SettingsPath(), folders.HallPath(), folders.PlayerPath()};
            const QString path = paths[int(damagedFile)];
            QMap<QString, QByteArray> others;
            for (const QString& other : paths) {
                if (other != path)
                    others[other] = BytesOf(other);
            }
            const QByteArray sound = BytesOf(path);
            std::optional<Pipe> pipe;
            if (damage.Unreadable)
                QFile::remove(path);
            if (damage.What == Damages[0].What)
                pipe.emplace(path);
            else if (damage.What == Damages[1].What)
                QDir().mkdir(path);
            else if (damage.What == Damages[2].What)
                MakeSparseFile(path, FortyGiB);
            else
                WriteBytes(path, sound + "x");
            const QByteArray damaged =
                damage.Unreadable || damage.What == Damages[2].What ? QByteArray() : BytesOf(path);

            desktop.Start(hall);

            // Told once, before the main window comes up. The player database that can't be opened is told as
            // damage, not as an error.
            if (damage.Unreadable && damagedFile != DataFile::Players) {
                ASSERT_TRUE(desktop.Focus("Kordavex / Error$"));
                ASSERT_TRUE(desktop.Press({"space"})); // "Resume"
                ASSERT_TRUE(desktop.Gone("Kordavex / Error$"));
            } else {
                ASSERT_TRUE(AnswerMessageOverSplash(hall));
            }
            ASSERT_TRUE(desktop.Window("Untitled.tor$"));
            // Without its profile, the hall is set up anew, with the notice of a first start.
            if (damagedFile == DataFile::Hall) {
                ASSERT_TRUE(desktop.Window("Local Hall Setup"));
                ASSERT_TRUE(AnswerMessage());
            }
            EXPECT_TRUE(NoMessageFor(2000));
            EXPECT_THAT(desktop.Windows("Kordavex / Error$"), IsEmpty());
            desktop.program.kill();
            desktop.program.waitForFinished();

            const QFileInfo file(path);
            const QString kept = file.dir().filePath(file.completeBaseName() + "-kept-1." + file.suffix());
            if (damage.Unreadable) {
                const auto type = std::filesystem::status(file.filesystemFilePath()).type();
                EXPECT_EQ(type, pipe ? std::filesystem::file_type::fifo : std::filesystem::file_type::directory);
                EXPECT_FALSE(QFile::exists(kept));
            } else {
                EXPECT_EQ(QFileInfo(kept).size(), damage.What == Damages[2].What ? FortyGiB : sound.size() + 1);
                if (!damaged.isEmpty()) {
                    EXPECT_EQ(BytesOf(kept), damaged);
                }
                // A huge player database set aside leaves a new one to start with the next player.
                const bool startsAfresh = damagedFile == DataFile::Players && damage.What == Damages[2].What;
                EXPECT_EQ(QFileInfo(path).size(), startsAfresh ? 0 : sound.size());
            }
            for (const auto& [other, bytes] : others.asKeyValueRange())
                EXPECT_EQ(BytesOf(other), bytes) << other.toStdString();
        }
    }
}

TEST_F(RealProgram, OpensNoPipeAndKeepsAFileOfAnotherLengthBeforeItIsSaved) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = false;
    hall.state.SaveSettings();
    hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, 12);
    tournament::SaveTour(hall.state);
    const QString cup = hall.state.TourPath;
    const QByteArray longer = BytesOf(cup) + "\r\n\r\n";
    WriteBytes(cup, longer);
    const Pipe pipe(hall.DataPath("pipe.tor"));
    desktop.Start(hall);
    const std::optional<QString> untitled = desktop.Focus("Untitled.tor$");
    ASSERT_TRUE(untitled);
    // The pointer is moved for each click, which waits until it has moved.
    QPoint openButton(38, 29);
    const auto open = [&](const QString& name) {
        openButton += QPoint(4, 0);
        return desktop.Click(*untitled, openButton) && desktop.Focus("opening existing Tournament") &&
               desktop.Type(name) && desktop.Press({"Return"});
    };

    ASSERT_TRUE(open("pipe.tor"));
    ASSERT_TRUE(desktop.Focus("Kordavex / Error$"));
    ASSERT_TRUE(desktop.Press({"space"})); // "Resume"
    ASSERT_TRUE(desktop.Gone("Kordavex / Error$"));
    ASSERT_TRUE(desktop.Focus("Untitled.tor$"));

    ASSERT_TRUE(open("cup.tor"));
    ASSERT_TRUE(AnswerMessage());
    ASSERT_TRUE(desktop.Window("cup.tor$"));
    EXPECT_EQ(BytesOf(hall.DataPath("cup-kept-1.tor")), longer);
    EXPECT_TRUE(NoMessageFor(1000));
}

TEST_F(RealProgram, APipeNamedAsTheLogoOrABannerStopsNoStart) {
    TestHall hall;
    // Long enough for the main window not to come, if anything waits on them.
    constexpr std::chrono::seconds Patience{30};
    const Pipe logo(hall.DataPath("logo.jpg"), Patience);
    const Pipe banner(hall.state.folders.BannerFolder + "banner.jpg", Patience);
    hall.state.myhall.LogoPath = hall.DataPath("logo.jpg");
    ASSERT_TRUE(hall.state.SaveHall());
    hall.state.mysettings.BannerPath[1] = hall.state.folders.BannerFolder + "banner.jpg";
    ASSERT_TRUE(hall.state.SaveSettings());

    desktop.Start(hall);

    ASSERT_TRUE(desktop.Window("Untitled.tor$"));
    EXPECT_TRUE(NoMessageFor(1000));
}

TEST_F(RealProgram, ATournamentWhoseNameLeavesNoRoomForASavesMarkSavesOnExit) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = true;
    hall.state.SaveSettings();
    hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, 8);
    const QString longest = QString(231, u'a') + ".tor";
    hall.SaveAs(longest);
    const QDateTime lastYear = QDateTime::currentDateTime().addYears(-1);
    {
        QFile file(hall.state.TourPath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(lastYear, QFileDevice::FileModificationTime));
    }

    const std::optional<QString> cup = OpenSavedTour(hall);
    ASSERT_TRUE(cup);
    // A file taken away behind the program's back leaves the tournament to save.
    ASSERT_TRUE(desktop.Focus(QRegularExpression::escape(longest) + "$"));
    QFile::remove(hall.state.TourPath);
    ASSERT_TRUE(OpenMenu(*cup, {20, 10})); // the File menu, whose last item exits
    ASSERT_TRUE(desktop.Press({"Up", "Return"}));
    // The exit saves before it asks, and the question is the last thing that it shows.
    ASSERT_TRUE(desktop.Focus("^Kordavex$"));
    ASSERT_TRUE(desktop.Press({"Return"}));

    ASSERT_TRUE(desktop.program.waitForFinished(30'000));
    EXPECT_EQ(desktop.program.exitCode(), 0);
    EXPECT_GT(QFileInfo(hall.state.TourPath).lastModified(), lastYear.addDays(1));
    EXPECT_THAT(QDir(hall.state.folders.DataFolder).entryList({"a*"}, QDir::Files | QDir::Hidden),
                ElementsAre(longest));
}

// "Pro" by the mouse, then two lines down by the keyboard.
TEST_F(RealProgram, HallLevelIsChosenByMouseAndByKeyboard) {
    TestHall hall;
    QRect hallWord;
    QRect level;
    QRect exit;
    QPoint pro;
    {
        app::Program program(hall.state);
        ShowWindow(*program.pool);
        hallWord = PlaceOf(Find(*program.pool, "lblCom_6"));
        WithModal([&] { program.pool->Run(window::Command::HallSetup); },
                  [&](QWidget& window) {
                      auto& levels = Find<QComboBox>(window, "cmbLevel");
                      level = PlaceOf(levels);
                      pro = LineOffset(levels, LineOf(levels, "Pro"));
                      exit = PlaceOf(Find(window, "cmdHallCancel"));
                  });
    }
    desktop.Start(hall);
    const std::optional<QString> main = desktop.Focus("Untitled.tor$");
    ASSERT_TRUE(main);
    ASSERT_TRUE(desktop.Click(*main, hallWord));
    const std::optional<QString> window = desktop.Focus("Local Hall Setup");
    ASSERT_TRUE(window);

    ASSERT_TRUE(desktop.Click(*window, level));
    ASSERT_TRUE(desktop.ClickInList(pro));
    ASSERT_TRUE(desktop.ListCloses());
    ASSERT_TRUE(desktop.Press({"alt+Down"}));
    ASSERT_TRUE(desktop.ListOpens());
    ASSERT_TRUE(desktop.Press({"Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.ListCloses());
    ASSERT_TRUE(desktop.Click(*window, exit));
    ASSERT_TRUE(desktop.Gone("Local Hall Setup"));

    EXPECT_EQ(DecodeRecord<HallRecord>(BytesOf(hall.state.folders.HallPath())).ProFeeLevel.Trimmed(), "A+");
}

namespace {

/// A tournament in set-up, which opens its set-up window when it is opened.
class RealSetup : public RealProgram {
protected:
    void SetUp() override {
        hall.SetUpEvent();
        hall.SaveAs();
        app::Program program(hall.state);
        WithModal([&] { program.pool->Run(window::Command::TourSetup); },
                  [&](QWidget& window) {
                      for (const char* name : {"cmbDay", "cmbMonth", "cmbMin", "cmbEntry", "txtFee", "txtGreen",
                                               "txtPro", "Label1_7", "Command2"})
                          places[name] = PlaceOf(Find(window, name));
                      auto& day = Find<QComboBox>(window, "cmbDay");
                      dayLine = LineOffset(day, LineOf(day, "09"));
                      auto& minimum = Find<QComboBox>(window, "cmbMin");
                      minLine = LineOffset(minimum, LineOf(minimum, "08"));
                      Click(window, "Label1_7");
                      auto& levels = Find<QComboBox>(window, "cmbTlevel");
                      places["cmbTlevel"] = PlaceOf(levels);
                      levelLine = LineOffset(levels, LineOf(levels, "A++"));
                  });
        ASSERT_TRUE(OpenSavedTour(hall));
        window = desktop.Focus(SetupTitle);
        ASSERT_TRUE(window);
    }

    TourRecord Saved() const { return DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)); }

    PlayingHall hall;
    std::optional<QString> window;
    std::map<QString, QRect> places;
    QPoint dayLine;
    QPoint minLine;
    QPoint levelLine;
};

} // namespace

TEST_F(RealSetup, DropDownListsOpenAndChooseByMouseAndByKeyboard) {
    // Opened by a click, chosen by a click.
    ASSERT_TRUE(desktop.Click(*window, places["cmbMin"]));
    ASSERT_TRUE(desktop.ClickInList(minLine));
    ASSERT_TRUE(desktop.ListCloses());
    // Opened by a click, chosen by keys.
    ASSERT_TRUE(desktop.Click(*window, places["cmbMonth"]));
    ASSERT_TRUE(desktop.ListOpens());
    ASSERT_TRUE(desktop.Press({"Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.ListCloses());
    // Opened by keys, chosen by a click.
    ASSERT_TRUE(desktop.Click(*window, places["cmbDay"]));
    ASSERT_TRUE(desktop.ListOpens());
    ASSERT_TRUE(desktop.Press({"Escape"}));
    ASSERT_TRUE(desktop.ListCloses());
    ASSERT_TRUE(desktop.Press({"alt+Down"}));
    ASSERT_TRUE(desktop.ClickInList(dayLine));
    ASSERT_TRUE(desktop.ListCloses());
    // Opened by keys, chosen by keys.
    ASSERT_TRUE(desktop.Click(*window, places["cmbEntry"]));
    ASSERT_TRUE(desktop.ListOpens());
    ASSERT_TRUE(desktop.Press({"Escape"}));
    ASSERT_TRUE(desktop.ListCloses());
    ASSERT_TRUE(desktop.Press({"space"}));
    ASSERT_TRUE(desktop.ListOpens());
    ASSERT_TRUE(desktop.Press({"Up", "Return"}));
    ASSERT_TRUE(desktop.ListCloses());
    ASSERT_TRUE(NoMessageFor(300));
    ASSERT_TRUE(CloseByKeys(SetupTitle));

    const TourRecord saved = Saved();
    EXPECT_EQ(saved.MinEntries, 8);
    EXPECT_EQ(saved.DrawMonth.Trimmed(), "May");
    EXPECT_EQ(saved.DrawDay.Trimmed(), "09");
    EXPECT_EQ(saved.MaxEntries, hall.Tour().MaxEntries - 1);
}

// The list of levels shows in place of its caption, and the operator then opens it.
TEST_F(RealSetup, ProFeeLevelIsChosenFromItsListByMouse) {
    const QImage caption = desktop.Shot(*window, places["cmbTlevel"]);
    ASSERT_TRUE(desktop.Click(*window, places["Label1_7"]));
    ASSERT_TRUE(desktop.Changes(*window, places["cmbTlevel"], caption));
    ASSERT_TRUE(desktop.Click(*window, places["cmbTlevel"]));
    ASSERT_TRUE(desktop.ClickInList(levelLine));
    ASSERT_TRUE(CloseByKeys(SetupTitle));

    EXPECT_EQ(Saved().ProFeeLevel, ProFeeLevelNamed("A++"));
}

// Each fee is too large; leaving its box, however the operator does it, tells him so once and keeps the largest. A
// click on another program's window only borrows the keyboard: the edit is his until he comes back and leaves it.
TEST_F(RealSetup, LeavingAFieldCommitsItOnce) {
    const std::optional<QString> neighbour = desktop.Neighbour();
    ASSERT_TRUE(neighbour);
    const auto clickAwayAndBack = [&] {
        return desktop.Click(*neighbour, {40, 40}) && NoMessageFor(800) && desktop.Focus(SetupTitle) &&
               desktop.Press({"Tab"});
    };
    const std::vector<std::pair<QString, std::function<bool()>>> ways = {
        {"txtFee", [&] { return desktop.Press({"Tab"}); }},
        {"txtGreen", [&] { return desktop.Press({"Return"}); }},
        {"txtPro", clickAwayAndBack},
    };
    for (const auto& [field, leave] : ways) {
        SCOPED_TRACE(field.toStdString());
        ASSERT_TRUE(desktop.Focus(SetupTitle));
        ASSERT_TRUE(desktop.Click(*window, places[field]));
        ASSERT_TRUE(desktop.Press({"ctrl+a"}) && desktop.Type("20000"));
        ASSERT_TRUE(leave());
        ASSERT_TRUE(AnswerMessage());
        EXPECT_TRUE(NoMessageFor(800));
    }
    ASSERT_TRUE(CloseByKeys(SetupTitle));

    const TourRecord saved = Saved();
    EXPECT_EQ(saved.EntryFee, 9999);
    EXPECT_EQ(saved.GreenFee, 9999);
    EXPECT_EQ(saved.ProExtraFee, 9999);
}

// Enter hands the keyboard to the green fee; the click that the operator gives it then selects the fee all the same,
// and the 5 that he types replaces it.
TEST_F(RealSetup, AClickInTheFeeThatEnterMovedToSelectsItWhole) {
    ASSERT_TRUE(desktop.Click(*window, places["txtFee"]));
    ASSERT_TRUE(desktop.Press({"ctrl+a"}) && desktop.Type("20") && desktop.Press({"Return"}));
    ASSERT_TRUE(desktop.Click(*window, places["txtGreen"]));
    ASSERT_TRUE(desktop.Type("5") && desktop.Press({"Return"}));
    ASSERT_TRUE(CloseByKeys(SetupTitle));

    const TourRecord saved = Saved();
    EXPECT_EQ(saved.EntryFee, 20);
    EXPECT_EQ(saved.GreenFee, 5);
}

// The button that took the operator out of the field looks as it does after a plain click, once he has read why the
// fee was not taken.
TEST_F(RealSetup, AButtonClickedOutOfAFieldIsNotLeftPressed) {
    const QRect button = places["Command2"]; // "Refresh" of the player database
    ASSERT_TRUE(desktop.Click(*window, button));
    const QImage plain = desktop.Steady(*window, button);
    ASSERT_TRUE(desktop.Xdotool({"mousedown", "1"}));
    const bool showsPressed = desktop.Changes(*window, button, plain);
    ASSERT_TRUE(desktop.Xdotool({"mouseup", "1"}));
    ASSERT_TRUE(showsPressed) << "a pressed button looks like any other";

    ASSERT_TRUE(desktop.Click(*window, places["txtFee"]));
    ASSERT_TRUE(desktop.Press({"ctrl+a"}) && desktop.Type("20000"));
    ASSERT_TRUE(desktop.Click(*window, button));
    ASSERT_TRUE(AnswerMessage());

    EXPECT_TRUE(desktop.Looks(*window, button, plain));
}

TEST_F(RealSetup, AMinimisedModalWindowComesBackWithTheMainWindow) {
    ASSERT_TRUE(desktop.Xdotool({"windowminimize", "--sync", *window}));

    ASSERT_TRUE(desktop.Window(SetupTitle));
    ASSERT_TRUE(desktop.Window("cup.tor$"));
    ASSERT_TRUE(CloseByKeys(SetupTitle));
    const std::optional<QString> main = desktop.Focus("cup.tor$");
    ASSERT_TRUE(main);
    ASSERT_TRUE(desktop.Click(*main, {273, 27})); // "Tour" on the command bar
    EXPECT_TRUE(desktop.Focus(SetupTitle));
}

namespace {

/// A drawn tournament, with four tables lit, whose results go in without a confirmation window.
class RealBracket : public RealProgram {
protected:
    void SetUp() override {
        hall.state.mysettings.ConfirmWinner = false;
        hall.state.SaveSettings();
        hall.Draw(EliminationFormat::Double, 12);
        hall.Tour().RecordGames = hall.Tour().RecordScores = false;
        hall.Tour().ConfirmWins = false;
        for (int table = 0; table < 4; ++table)
            hall.Tour().TableOpen[table] = true;
        tournament::SaveTour(hall.state);
        const bracket::LiveBracket bracket = hall.Bracket();
        for (bracket::BracketSlot slot = 1; slot < SlotCount && racks.size() < 2; slot += 2)
            if (bracket.WaitsForTable(slot))
                racks.push_back(slot);
        ASSERT_THAT(racks, SizeIs(2));
        app::Program program(hall.state);
        ShowWindow(*program.pool);
        Measure(*program.pool);
        window = OpenSavedTour(hall);
        ASSERT_TRUE(window);
    }

    virtual void Measure(window::Pool&) {}

    /// Where a slot or the rack of a match lies on the chart, in the main window.
    static QRect OnChart(window::Pool& pool, const TwipsRect& place) {
        const auto& chart = *pool.findChild<window::Chart*>();
        return {chart.mapTo(&pool, toolkit::ToQRect(place).topLeft()), toolkit::ToQRect(place).size()};
    }

    TourRecord Saved() const { return DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)); }
    QString WinnerOf(const TourRecord& tour, bracket::BracketSlot rack) const {
        return tour.SlotName[*bracket::WinNext(rack, bracket::ShapeOf(hall.state))].Trimmed();
    }

    PlayingHall hall;
    std::vector<bracket::BracketSlot> racks;
    std::optional<QString> window;
};

class RealTables : public RealBracket {
protected:
    void Measure(window::Pool& pool) override {
        tablesWord = PlaceOf(Find(pool, "lblCom_8"));
        pool.Run(window::Command::Tables);
        rack = OnChart(pool, pool.findChild<window::Chart*>()->Layout().Rack(racks[0]));
        table = PlaceOf(Find(pool, "picTable_1"));
        auto& minutes = Find<QComboBox>(pool, "cmbTimeA");
        gameTime = PlaceOf(minutes);
        thirtyMinutes = LineOffset(minutes, LineOf(minutes, "30 min."));
    }

    /// Shows the tables, and waits until they show.
    bool ShowTables() {
        const QImage chart = desktop.Shot(*window, table);
        return desktop.Click(*window, tablesWord) && desktop.Changes(*window, table, chart);
    }

    /// Leaves by the File menu, which saves first.
    void Exit() {
        ASSERT_TRUE(OpenMenu(*window, {20, 10}));
        ASSERT_TRUE(desktop.Press({"Up", "Return"}));
        ASSERT_TRUE(AnswerMessage());
        ASSERT_TRUE(desktop.program.waitForFinished(8000));
    }

    QRect tablesWord;
    QRect rack;
    QRect table;
    QRect gameTime;
    QPoint thirtyMinutes;
};

} // namespace

TEST_F(RealTables, ARackDraggedOntoATableSendsItsMatchThere) {
    ASSERT_TRUE(ShowTables());
    ASSERT_TRUE(desktop.Drag(*window, rack.center(), table.center()));
    // The match is saved as it goes to the table.
    const QString player = hall.Tour().SlotName[racks[0]].Trimmed();
    Eventually([&] { return Saved().TablePlayer1[1].Trimmed() == player; });

    ASSERT_TRUE(NoMessageFor(0));
    const TourRecord saved = Saved();
    EXPECT_EQ(saved.TablePlayer1[1].Trimmed(), player);
    EXPECT_EQ(saved.TablePlayer2[1].Trimmed(), hall.Tour().SlotName[bracket::Opponent(racks[0])].Trimmed());
    EXPECT_FALSE(saved.RackShown[racks[0]]);
}

// Thirty minutes by the mouse, then two lines down by the keyboard. The list never takes the keyboard, which belongs to
// the calculator, so only the mouse opens it.
TEST_F(RealTables, GameTimeIsChosenByMouseAndByKeyboard) {
    ASSERT_TRUE(ShowTables());
    ASSERT_TRUE(desktop.Click(*window, gameTime));
    ASSERT_TRUE(desktop.ClickInList(thirtyMinutes));
    ASSERT_TRUE(desktop.ListCloses());
    ASSERT_TRUE(desktop.Click(*window, gameTime));
    ASSERT_TRUE(desktop.ListOpens());
    ASSERT_TRUE(desktop.Press({"Down", "Down", "Return"}));
    ASSERT_TRUE(desktop.ListCloses());
    Exit();

    EXPECT_EQ(Saved().MinutesPerGame, 40);
}

namespace {

/// Where the player pop-up menu of each waiting match puts "Register WIN", and how many lines the keyboard passes
/// on its way there.
class RealPlayerMenu : public RealBracket {
protected:
    void Measure(window::Pool& pool) override {
        auto& chart = *pool.findChild<window::Chart*>();
        for (const bracket::BracketSlot slot : racks) {
            const QRect place = OnChart(pool, *chart.Layout().Slots[slot]);
            names.push_back(place);
            WithModal([&] { QTest::mouseClick(&chart, Qt::RightButton, {}, chart.mapFrom(&pool, place.center())); },
                      [&](QWidget& popup) {
                          auto& menu = dynamic_cast<QMenu&>(popup);
                          QAction* win = &Find<QAction>(menu, "mnuWin");
                          winLines.push_back(menu.actionGeometry(win).center());
                          int before = 0;
                          for (QAction* action : menu.actions()) {
                              if (action == win)
                                  break;
                              before += action->isEnabled() && !action->isSeparator() && action->isVisible();
                          }
                          downs.push_back(before + 1);
                      });
        }
    }

    std::vector<QRect> names;
    std::vector<QPoint> winLines;
    std::vector<int> downs;
};

} // namespace

TEST_F(RealPlayerMenu, ChoosesFromThePlayerMenuByMouseAndByKeyboard) {
    ASSERT_TRUE(desktop.Click(*window, names[0].center(), 3));
    ASSERT_TRUE(desktop.ClickInList(winLines[0]));
    ASSERT_TRUE(desktop.ListCloses());
    ASSERT_TRUE(desktop.Click(*window, names[1].center(), 3));
    ASSERT_TRUE(desktop.ListOpens());
    ASSERT_TRUE(desktop.Press(QStringList(downs[1], "Down") << "Return"));
    // Each result is saved as its menu closes.
    const QString first = hall.Tour().SlotName[racks[0]].Trimmed();
    const QString second = hall.Tour().SlotName[racks[1]].Trimmed();
    Eventually([&] {
        const TourRecord saved = Saved();
        return WinnerOf(saved, racks[0]) == first && WinnerOf(saved, racks[1]) == second;
    });

    ASSERT_TRUE(NoMessageFor(0));
    const TourRecord saved = Saved();
    EXPECT_EQ(WinnerOf(saved, racks[0]), first);
    EXPECT_EQ(WinnerOf(saved, racks[1]), second);
}

// The keys that a grid takes, in each grid of the statistics, empty or filled, and whether a row is current or not.
TEST_F(RealProgram, EveryKeyOfAGridLeavesTheStatisticsOpen) {
    TestHall hall;
    for (const char* alias : {"Ann", "Bob"})
        hall.AddPlayer(alias);
    std::vector<QRect> grids;
    int downs = 0;
    {
        app::Program program(hall.state);
        ShowWindow(*program.pool);
        for (QAction* action : Find<QMenu>(*program.pool, "mnuTool").actions()) {
            if (action->objectName() == "mnuCompiler")
                break;
            downs += action->isEnabled() && !action->isSeparator() && action->isVisible();
        }
        WithModal([&] { program.pool->Run(window::Command::Compiler); },
                  [&](QWidget& window) {
                      for (const char* name : {"Grid1", "Grid2", "Grid3"})
                          grids.push_back(PlaceOf(*Find<QAbstractItemView>(window, name).viewport()));
                  });
    }
    desktop.Start(hall);
    const std::optional<QString> main = desktop.Focus("Untitled.tor$");
    ASSERT_TRUE(main);
    ASSERT_TRUE(OpenMenu(*main, {101, 9})); // the Tool menu
    ASSERT_TRUE(desktop.Press(QStringList(downs + 1, "Down") << "Return"));
    const std::optional<QString> statistics = desktop.Focus("Tour Stat Compiler");
    ASSERT_TRUE(statistics);

    for (const QRect& grid : grids) {
        ASSERT_TRUE(desktop.Click(*statistics, grid.topLeft() + QPoint(40, 8)));
        ASSERT_TRUE(desktop.Press({"ctrl+c", "Home", "End", "Next", "Prior", "Down", "Right", "Up", "Left", "space",
                                   "Return", "Delete", "b", "ctrl+c"}));
    }

    EXPECT_FALSE(desktop.program.waitForFinished(800)) << "the program ended";
    EXPECT_TRUE(desktop.Window("Tour Stat Compiler"));
}

namespace {

class RealWindows : public RealBracket {};

} // namespace

namespace {

/// A screen of each size that the main window is laid out for.
class RealScreens : public testing::TestWithParam<QSize> {
protected:
    RealDesktop desktop{GetParam()};
};

} // namespace

TEST_P(RealScreens, TheWholeMainWindowFrameIncludedIsOnTheScreen) {
    const TestHall hall;
    desktop.Start(hall);
    const std::optional<QString> window = desktop.Focus("Untitled.tor$");
    ASSERT_TRUE(window);

    // The window is framed a moment after it shows, and then takes its size again.
    const QSize laidOut = GetParam().width() < 1024 ? QSize(800, 567) : QSize(1024, 764);
    std::optional<QRect> framed;
    Eventually([&] {
        framed = desktop.Framed(*window);
        return framed && framed->size() == laidOut;
    });
    ASSERT_TRUE(framed);
    EXPECT_EQ(framed->size(), laidOut);
    EXPECT_TRUE(QRect(QPoint(0, 0), GetParam()).contains(*framed))
        << framed->x() << "," << framed->y() << " " << framed->width() << "x" << framed->height();
}

INSTANTIATE_TEST_SUITE_P(Sizes, RealScreens, testing::Values(QSize(1024, 768), QSize(800, 600)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
                         });

// The wheel has no control box: the window manager's close box, where it draws one, leaves the wheel open.
TEST_F(RealWindows, TheWindowManagerDoesNotCloseTheWheel) {
    ASSERT_TRUE(OpenMenu(*window, {101, 9})); // the Tool menu, whose last item is the wheel
    ASSERT_TRUE(desktop.Press({"Up", "Return"}));
    const std::optional<QString> wheel = desktop.Focus("Spinning Wheel$");
    ASSERT_TRUE(wheel);
    const QRect client = desktop.Geometry(*wheel);

    ASSERT_TRUE(desktop.ClickOnScreen({client.right() - 10, client.top() - 11}));

    EXPECT_TRUE(Throughout([&] { return !desktop.Windows("Spinning Wheel$").isEmpty(); }, 800));
}

// The close of the second event of the evening was killed after its champion's history; the first, named alike, was
// closed whole. Opening the second finishes it from its record, and tells so.
TEST_F(RealProgram, OpeningACloseCutShortFinishesItFromItsRecord) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = false;
    hall.state.SaveSettings();
    hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, 8);
    hall.PlayToChampion();
    const QString open = hall.SaveAs("wednesday open.tor");
    const QString ladies = hall.DataPath("wednesday ladies.tor");
    ASSERT_TRUE(QFile::copy(open, ladies));
    ASSERT_EQ(tournament::OpenTour(hall.state, ladies), tournament::Opening::Opened);
    hall.PlayToClose();
    ASSERT_EQ(tournament::OpenTour(hall.state, open), tournament::Opening::Opened);
    ASSERT_TRUE(bracket::SaveClosed(hall.state));
    const QStringList records = bracket::CloseRecordsOf(hall.state.players.Path());
    ASSERT_THAT(records, SizeIs(1));
    const bracket::CloseRecord record = bracket::ReadCloseRecord(records[0]).Record.value();
    const bracket::CloseRecord::Player& champion = record.Players.front();
    ASSERT_TRUE(
        hall.state.ChangePlayer(champion.Id, [&](PlayerRecord& player) { player.History[2] = champion.Entry; }));

    ASSERT_TRUE(OpenSavedTour(hall));
    ASSERT_TRUE(desktop.Focus("^Kordavex$"));
    ASSERT_TRUE(AnswerMessage());

    EXPECT_FALSE(QFileInfo::exists(records[0]));
    for (int position = 1; position <= 8; ++position) {
        const QString alias = hall.Tour().RosterAlias[position].Trimmed();
        EXPECT_THAT(hall.HistoryOf(alias), SizeIs(2)) << alias.toStdString();
    }
}

// The final won by mouse, and the program killed while the champion's confirmation is on screen: the file holds the
// final's result, completed and not closed, and the program started again offers to close it.
/// A double elimination of four, auto-saved, played up to its final and saved; where the operator clicks to win the
/// final, to confirm the champion later and to answer "Incorrect", as the program lays them out.
struct FinalInHand {
    QString Champion;
    QRect Winner;
    QRect ChampionSlot;
    QPoint WinLine;
    QRect Incorrect;
};

FinalInHand PlayToTheFinal(PlayingHall& hall) {
    hall.state.mysettings.ConfirmWinner = false;
    hall.state.mysettings.AutoSave = true;
    hall.state.SaveSettings();
    hall.Tour().RecordGames = hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, 4);
    for (TourRecord next = hall.Tour();
         !bracket::MoveWinner(next, bracket::ShapeOf(hall.state), *hall.NextMatch()).ChampionDecided;
         next = hall.Tour())
        hall.Play(1);
    EXPECT_TRUE(tournament::SaveTour(hall.state));
    const bracket::BracketSlot final = *hall.NextMatch();

    FinalInHand found{.Champion = hall.Tour().NameAt(final)};
    app::Program program(hall.state);
    ShowWindow(*program.pool);
    auto& chart = *program.pool->findChild<window::Chart*>();
    const auto onChart = [&](bracket::BracketSlot slot) {
        const QRect place = toolkit::ToQRect(*chart.Layout().Slots[slot]);
        return QRect(chart.mapTo(program.pool.get(), place.topLeft()), place.size());
    };
    found.Winner = onChart(final);
    found.ChampionSlot = onChart(bracket::ChampionSlot(hall.Tour()));
    WithModal(
        [&] {
            QTest::mouseClick(&chart, Qt::RightButton, {}, chart.mapFrom(program.pool.get(), found.Winner.center()));
        },
        [&](QWidget& popup) {
            auto& menu = dynamic_cast<QMenu&>(popup);
            found.WinLine = menu.actionGeometry(&Find<QAction>(menu, "mnuWin")).center();
        });
    play::frmWinConf confirmation(hall.state, {play::Confirmation::Champion, bracket::ChampionSlot(hall.Tour())});
    ShowWindow(confirmation);
    found.Incorrect = PlaceOf(Find(confirmation, "cmdTell_1"));
    return found;
}

TEST_F(RealProgram, TheFinalsResultIsInTheFileWhileTheChampionIsAskedFor) {
    PlayingHall hall;
    const FinalInHand final = PlayToTheFinal(hall);
    const QString& champion = final.Champion;
    const QRect& winner = final.Winner;
    const QRect& championSlot = final.ChampionSlot;
    const QPoint& winLine = final.WinLine;

    std::optional<QString> window = OpenSavedTour(hall);
    ASSERT_TRUE(window);
    ASSERT_TRUE(desktop.Click(*window, winner.center(), 3));
    ASSERT_TRUE(desktop.ClickInList(winLine));
    ASSERT_TRUE(desktop.Focus("Winner confirmation$"));
    desktop.program.kill();
    ASSERT_TRUE(desktop.program.waitForFinished());

    const TourRecord saved = DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath));
    EXPECT_EQ(saved.State, TournamentState::Completed);
    EXPECT_FALSE(saved.Closed);
    EXPECT_EQ(saved.NameAt(bracket::ChampionSlot(saved)), champion);

    window = OpenSavedTour(hall);
    ASSERT_TRUE(window);
    // The opening tells that the tournament awaits its champion's confirmation.
    ASSERT_TRUE(AnswerMessage());
    ASSERT_TRUE(desktop.Click(*window, championSlot.center(), 3));
    ASSERT_TRUE(AnswerMessage());
    EXPECT_TRUE(desktop.Window("Winner confirmation$"));
}

/// Follows the running program's every thread and fails its calls as strace's `inject` says ("fsync:error=EIO:when=1",
/// "rename:error=EROFS"); waits until it follows them all. False where no tracer may follow another process.
bool FailCalls(QProcess& strace, const QProcess& program, const QString& inject) {
    strace.start("strace", {"-f", "-p", QString::number(program.processId()), "-o", QProcess::nullDevice(), "-e",
                            "trace=fsync,fdatasync,rename,renameat,renameat2", "-e", "inject=" + inject});
    QByteArray said;
    return strace.waitForStarted() && Eventually([&] {
               strace.waitForReadyRead(100);
               said += strace.readAllStandardError();
               return said.contains("attached") || strace.state() == QProcess::NotRunning;
           }) &&
           said.contains("attached");
}

// The final's save fails, and the operator answers "Incorrect" to the champion once the disk is sound: that answer
// saves it, so the kill that follows loses nothing.
TEST_F(RealProgram, AFinalWhoseSaveFailedIsSavedAtTheAnswerToTheChampion) {
    PlayingHall hall;
    const FinalInHand final = PlayToTheFinal(hall);
    const QString& champion = final.Champion;
    const QRect& winner = final.Winner;
    const QPoint& winLine = final.WinLine;
    const QRect& incorrect = final.Incorrect;

    const std::optional<QString> window = OpenSavedTour(hall);
    ASSERT_TRUE(window);
    QProcess strace;
    // The first flush is the final's save: the disk refuses that one only.
    if (!FailCalls(strace, desktop.program, "fsync:error=EIO:when=1"))
        GTEST_SKIP() << "strace can't follow a running program here";
    ASSERT_TRUE(desktop.Click(*window, winner.center(), 3));
    ASSERT_TRUE(desktop.ClickInList(winLine));
    ASSERT_TRUE(AnswerMessage()) << "the failed save is told";
    EXPECT_NE(DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath)).State, TournamentState::Completed);
    ASSERT_TRUE(desktop.Focus("Winner confirmation$"));
    ASSERT_TRUE(desktop.Click(*desktop.Window("Winner confirmation$"), incorrect.center()));
    ASSERT_TRUE(desktop.Focus("^Kordavex$")) << "make the corrections";
    desktop.program.kill();
    ASSERT_TRUE(desktop.program.waitForFinished());
    strace.waitForFinished();

    const TourRecord saved = DecodeRecord<TourRecord>(BytesOf(hall.state.TourPath));
    EXPECT_EQ(saved.State, TournamentState::Completed);
    EXPECT_FALSE(saved.Closed);
    EXPECT_EQ(saved.NameAt(bracket::ChampionSlot(saved)), champion);
}

// A drawn tournament whose file takes no write, opened after a stranger came to a line's Id#: the opening keeps the
// line apart and says that the file can't hold that yet; Exit then asks only whether to exit, says once that the file
// can't keep the decision, and the program ends.
TEST_F(RealProgram, AFileThatCantTakeTheOpeningsDecisionTrapsNoWayOut) {
    PlayingHall hall;
    hall.state.mysettings.AutoSave = false;
    hall.state.SaveSettings();
    hall.Tour().RecordScores = false;
    hall.Draw(EliminationFormat::Double, 4);
    hall.Play(2);
    ASSERT_TRUE(tournament::SaveTour(hall.state));
    const QByteArray stored = BytesOf(hall.state.TourPath);
    ASSERT_TRUE(
        hall.state.ChangePlayer(hall.Tour().RosterPlayerId[2], [](PlayerRecord& player) { player.Alias = "Zed"; }));

    desktop.Start(hall);
    const std::optional<QString> untitled = desktop.Focus("Untitled.tor$");
    ASSERT_TRUE(untitled);
    QProcess strace;
    if (!FailCalls(strace, desktop.program, "rename:error=EROFS"))
        GTEST_SKIP() << "strace can't follow a running program here";
    ASSERT_TRUE(desktop.Click(*untitled, {40, 29}));
    ASSERT_TRUE(desktop.Focus("opening existing Tournament"));
    ASSERT_TRUE(desktop.Type("cup.tor") && desktop.Press({"Return"}));
    // What the opening tells comes before the window shows the tournament, one message right after the other.
    int told = 0;
    while (!NoMessageFor(1500)) {
        const std::optional<QString> message = desktop.Focus("^Kordavex$");
        ASSERT_TRUE(message && desktop.Press({"Return"}));
        ASSERT_TRUE(Eventually([&] { return !desktop.Windows("^Kordavex$").contains(*message); }));
        ++told;
    }
    EXPECT_EQ(told, 2) << "the decision that the file can't hold yet, and the line kept apart";
    ASSERT_TRUE(desktop.Window("cup.tor$"));

    ASSERT_TRUE(desktop.Focus("cup.tor$") && desktop.Press({"alt+F4"}));
    ASSERT_TRUE(desktop.Focus("^Kordavex$")) << "Exit Kordavex?";
    ASSERT_TRUE(desktop.Press({"Return"}));
    ASSERT_TRUE(AnswerMessage()) << "the file can't keep the decision";
    EXPECT_TRUE(desktop.program.waitForFinished(30'000));
    strace.waitForFinished();
    EXPECT_EQ(BytesOf(hall.state.TourPath), stored);
}

namespace {

/// A screen of 800 x 600, for which the main window has its compact layout.
class RealNarrowScreen : public testing::Test {
protected:
    /// Starts the program, and waits until the window manager has framed its main window.
    std::optional<QString> StartFramed() {
        desktop.Start(hall);
        const std::optional<QString> window = desktop.Focus("Untitled.tor$");
        if (!window || !Eventually([&] {
                const std::optional<QRect> framed = desktop.Framed(*window);
                return framed && framed->size() == QSize(800, 567);
            }))
            return std::nullopt;
        return window;
    }

    TestHall hall{800};
    RealDesktop desktop{{800, 600}};
};

} // namespace

// Beside the tables the chart scrolls until its right edge meets the bar that scrolls it down: the finals, the status
// counts and the "Single KO" box come into sight.
TEST_F(RealNarrowScreen, TheChartScrollsBesideTheTablesAsFarAsItsRightEdge) {
    QRect tablesWord;
    QRect bar;
    std::vector<QRect> before;
    int shift = 0;
    {
        app::Program program(hall.state);
        window::Pool& pool = *program.pool;
        ShowWindow(pool);
        tablesWord = PlaceOf(Find(pool, "lblCom_8"));
        for (const char* name : {"Picture1", "chkKO"})
            before.push_back(PlaceOf(Find(pool, name)));
        pool.Run(window::Command::Tables);
        bar = PlaceOf(Find(pool, "HScroll1"));
        shift = pool.findChild<window::Chart*>()->width() - Find(pool, "VScroll1").x();
    }
    ASSERT_GT(shift, 0);
    const std::optional<QString> window = StartFramed();
    ASSERT_TRUE(window);
    std::vector<QImage> expected;
    for (const QRect& place : before)
        expected.push_back(desktop.Steady(*window, place));
    // The bar lies at the foot of the window, which its frame has made shorter.
    const QPoint groove(bar.right() - bar.height() - 10, desktop.Geometry(*window).height() - bar.height() / 2);
    const QRect barArea(QPoint(bar.left(), groove.y() - 2), QSize(bar.width(), 4));
    const QImage chartUnderBar = desktop.Shot(*window, barArea);

    ASSERT_TRUE(desktop.Click(*window, tablesWord));
    ASSERT_TRUE(desktop.Changes(*window, barArea, chartUnderBar));
    ASSERT_TRUE(desktop.Click(*window, groove));

    for (std::size_t index = 0; index < before.size(); ++index)
        EXPECT_TRUE(desktop.Looks(*window, before[index].translated(-shift, 0), expected[index])) << index;
}

TEST_F(RealNarrowScreen, TheWholePreviewWindowFrameIncludedIsOnTheScreen) {
    QRect view;
    {
        app::Program program(hall.state);
        ShowWindow(*program.pool);
        const QMenuBar& menus = *program.pool->menuBar();
        view = menus.actionGeometry(Find<QMenu>(menus, "mnuView").menuAction())
                   .translated(menus.mapTo(program.pool.get(), QPoint()));
    }
    const std::optional<QString> window = StartFramed();
    ASSERT_TRUE(window);

    ASSERT_TRUE(desktop.Click(*window, view) && desktop.ListOpens());
    ASSERT_TRUE(desktop.Press({"Down", "Return"})); // "Roster list"
    const std::optional<QString> preview = desktop.Focus("Print Preview$");
    ASSERT_TRUE(preview);

    const QRect screen(0, 0, 800, 600);
    std::optional<QRect> framed;
    Eventually([&] {
        framed = desktop.Framed(*preview);
        return framed && screen.contains(*framed);
    });
    ASSERT_TRUE(framed);
    EXPECT_TRUE(screen.contains(*framed))
        << framed->x() << "," << framed->y() << " " << framed->width() << "x" << framed->height();
}
