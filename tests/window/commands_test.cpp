/*
 * Exercises the main window around the chart: which commands are refused or given, how menus and
 * captions follow the state, how the board, banner, tables and mini map behave, and which web
 * addresses are opened. Tests act through named menu items and labels, then read back captions,
 * messages, the recorded commands and the addresses handed to the shell. Where a test edits the
 * state directly it also emits the change signal or saves the settings, since the window learns of
 * changes that way. Narrow screens get cases of their own, because the window lays itself out
 * differently at a width of 800.
 */
#include "chart_room.h"
#include "support/timers.h"
#include "toolkit/placing.h"
#include "tournament/saving.h"

#include <QAction>
#include <QDir>
#include <QTest>

namespace window {
namespace {

bool IsEnabled(const Pool& pool, const QString& item) {
    return Find<QAction>(pool, item).isEnabled();
}

TEST(Commands, EachRefusalExplainsItselfAndRunsNothing) {
    const auto asIs = [](AppState&) {};
    // Putting a value into simulation is what switches the state to a simulated tournament.
    const auto simulating = [](AppState& state) { state.simulation.emplace(); };
    const auto foreign = [](AppState& state) {
        state.DatabaseSupport = false;
        state.mytour.Calcutta = YesNoOption::Yes;
    };
    const auto closed = [](AppState& state) {
        state.mytour.State = TournamentState::Completed;
        state.mytour.Closed = true;
    };
    struct Case {
        std::function<void(AppState&)> Given;
        Command Asked;
        QString Refusal;
    };
    // The refusal depends on the state as well as on the command: EditRaces is refused in three
    // different ways, for a tournament not yet started, a simulation and a closed tournament. Just
    // the beginning of each text is compared.
    for (const Case& refused : {
             Case{asIs, Command::Ranking, "Current ranking is only available once"},
             Case{asIs, Command::Calcutta, "The Calcutta manager is accessible once"},
             Case{asIs, Command::EditRaces, "Since the tournament hasn't started yet"},
             Case{asIs, Command::Wheel, "You need at least 2 registered players"},
             Case{simulating, Command::HallSetup, "Hall setup is unavailable"},
             Case{simulating, Command::TourSetup, "Tournament setup is unavailable"},
             Case{simulating, Command::EditRaces, "This option is used on real tournament"},
             Case{simulating, Command::Wheel, "You must assign players"},
             Case{foreign, Command::TourSetup, "You have no access to setup"},
             Case{foreign, Command::Calcutta, "You have no access to the Calcutta setup"},
             Case{closed, Command::EditRaces, "This tournament is now closed, no"},
         }) {
        // A new room for each case keeps the state that one case sets up from reaching the next.
        ChartRoom room;
        refused.Given(room.state);
        // Run is called directly, so that no disabled menu item stands between the command and its
        // refusal.
        room.pool.Run(refused.Asked);
        EXPECT_THAT(room.LastMessage(), BeginsWith(refused.Refusal));
        EXPECT_THAT(room.Commands, IsEmpty());
    }
}

TEST(Commands, MenusAndCaptionsFollowTheTournament) {
    ChartRoom room;
    EXPECT_EQ(TextOf(room.pool, "mnuSave"), "Save tournament");
    EXPECT_FALSE(IsEnabled(room.pool, "mnuRank"));

    // Saving as cup.tor names the tournament: the title shows the whole path, while the captions
    // use the capitalised file name.
    const QString path = room.SaveAs("cup.tor");
    EXPECT_EQ(room.pool.windowTitle(), path);
    EXPECT_EQ(TextOf(room.pool, "lblTourID"), "Cup tournament");
    EXPECT_EQ(TextOf(room.pool, "mnuTourSet"), "Cup tournament setup...");
    EXPECT_EQ(TextOf(room.pool, "mnuSave"), "Auto save ON");
    EXPECT_FALSE(IsEnabled(room.pool, "mnuSave"));

    room.Draw(EliminationFormat::Double, 4);
    EXPECT_TRUE(IsEnabled(room.pool, "mnuRank"));
    EXPECT_FALSE(IsEnabled(room.pool, "mnuSaveAs"));

    room.state.simulation.emplace();
    // The simulation was put into the state behind the window's back, so the signal must be given
    // by hand for the title and the menus to follow.
    emit room.state.TourChanged();
    EXPECT_EQ(room.pool.windowTitle(), "Kordavex / Tournament simulation");
    for (const char* item : {"mnuTourSet", "mnuHall", "mnuSim", "mnuSave"})
        EXPECT_FALSE(IsEnabled(room.pool, item)) << item;
}

TEST(Commands, TheBoardPausesWhileAWindowThatChangesItIsOpen) {
    ChartRoom room;
    // Sound has to be on for the click to reach the speaker, where it is checked below.
    room.state.mysettings.SoundOff = false;
    // The signals and the handler write to one list, which proves their order: the board stops
    // before the hall window runs and starts again once it has returned.
    QStringList events;
    QObject::connect(&room.pool, &Pool::StopScroll, [&] { events << "stop"; });
    QObject::connect(&room.pool, &Pool::StartScroll, [&] { events << "start"; });
    room.pool.On(Command::HallSetup, [&] { events << "hall"; });

    Click(room.pool, "lblCom_6", Qt::RightButton);

    EXPECT_EQ(events, QStringList({"stop", "hall", "start"}));
    EXPECT_THAT(room.speaker.Played, ElementsAre(SoundId::Click));

    // These two have no handler set in this test, but the stop must still be paired with a start,
    // or the board would stay still.
    for (const char* item : {"mnuPrefer", "mnuAd"}) {
        events.clear();
        Trigger(room.pool, item);
        EXPECT_EQ(events, QStringList({"stop", "start"})) << item;
    }
}

TEST(Commands, HidingTheBannerIsRememberedAndStopsTheRotationWhichShowsItAgain) {
    ChartRoom room;
    auto* banner = new QWidget;
    room.pool.Hold(Panel::Banner, banner);
    bool rotating = false;
    // Plays the part of the rotation: it flips its flag and reports the new value through
    // SetAdvertising, from which the window takes the caption of the advertising item.
    room.pool.On(Command::ToggleAdvertising, [&] { room.pool.SetAdvertising(rotating = !rotating); });
    Trigger(room.pool, "mnuRun");
    EXPECT_EQ(TextOf(room.pool, "mnuRunAd"), "Stop advertising");
    EXPECT_FALSE(IsEnabled(room.pool, "mnuAd"));

    // Hiding the banner while advertisements run must also give ToggleAdvertising, and that brings
    // the flag back to false.
    Trigger(room.pool, "mnuSoft_8");
    // Loads the settings again, so that HideBanner is seen to have been stored and not merely set
    // in memory.
    room.state.LoadSettings();
    EXPECT_TRUE(room.state.mysettings.HideBanner);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(rotating);

    // Starting the rotation again overrules the hidden banner, since advertisements need it in
    // view.
    Trigger(room.pool, "mnuRun");
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(rotating);
}

TEST(Commands, OnANarrowScreenTheBannerItemIsNotTickedAndCannotShowTheBanner) {
    // The same three checks run at both widths: ticked, enabled and visible at the full width,
    // none of them at 800. The width printed after a failure tells which case it was.
    for (const int width : {800, FullLayoutWidth}) {
        ChartRoom room(width);
        auto* banner = new QWidget;
        room.pool.Hold(Panel::Banner, banner);
        const auto& item = Find<QAction>(room.pool, "mnuSoft_8");
        EXPECT_EQ(item.isChecked(), width == FullLayoutWidth) << width;
        EXPECT_EQ(item.isEnabled(), width == FullLayoutWidth) << width;
        EXPECT_EQ(banner->isVisible(), width == FullLayoutWidth) << width;
    }
}

TEST(Commands, TheWindowClosesOnlyOnceTheExitIsSettled) {
    ChartRoom room;
    // The refusal comes first, since the window must still be open for the second exit.
    for (const bool settled : {false, true}) {
        room.pool.SetMayClose([settled] { return settled; });
        Trigger(room.pool, "mnuExit");
        EXPECT_EQ(room.pool.isVisible(), !settled);
    }
}

TEST(Tables, SqueezeTheChartOrElseBringTheMiniMap) {
    ChartRoom room;
    room.state.mysettings.SqueezeBrackets = true;
    Trigger(room.pool, "mnuTable");
    EXPECT_TRUE(room.Chart().Layout().Form.Squeezed);
    EXPECT_FALSE(Find(room.pool, "picScroll").isVisible());

    // The tables stay open here. Saving the settings is enough for the chart to leave its squeezed
    // form, without opening the tables again.
    room.state.mysettings.SqueezeBrackets = false;
    room.state.SaveSettings();
    EXPECT_FALSE(room.Chart().Layout().Form.Squeezed);

    QWidget& marker = Find(room.pool, "Image15");
    // Positions are relative to the marker, which moves with the pointer. Going from 10 to 110
    // carries it 100 along; 60 then asks for 50 more, which is past the end of the strip, so the
    // marker stops there.
    QTest::mousePress(&marker, Qt::LeftButton, {}, {10, 10});
    QTest::mouseMove(&marker, {110, 10});
    QTest::mouseMove(&marker, {60, 10});
    QTest::mouseRelease(&marker, Qt::LeftButton);
    EXPECT_EQ(room.Chart().x(), -190) << "the second move would pass the end of the strip";

    // Putting the tables away must also undo the scrolling, or the chart would stay shifted by 190
    // with no mini map to bring it back.
    Click(room.pool, "imaShowT");
    EXPECT_EQ(room.Chart().x(), 0);
}

TEST(Tables, OnANarrowScreenTheChartScrollsBesideThem) {
    ChartRoom room(800);
    // At this width the chart is squeezed before any table is shown, and the banner can't be run.
    EXPECT_TRUE(room.Chart().Layout().Form.Squeezed);
    EXPECT_FALSE(IsEnabled(room.pool, "mnuRun"));

    Click(room.pool, "lblCom_8");
    const QWidget& viewport = Find(room.pool, "PicSc");
    // Without a frame, and with what a window manager's frame takes of the window.
    for (const QSize frame : {QSize(0, 0), QSize(2, 21)}) {
        room.pool.setFixedSize(toolkit::ToQSize({12000, 8500}) - frame);
        // The bar has to fit into what the frame leaves of the window, or its lower edge would be
        // cut off.
        EXPECT_LE(Find(room.pool, "HScroll1").geometry().bottom(), room.pool.centralWidget()->rect().bottom());
        // The End key takes each bar to its maximum, where the last column and row of the chart
        // must come into view.
        for (const char* bar : {"HScroll1", "VScroll1"})
            QTest::keyClick(&Find(room.pool, bar), Qt::Key_End);
        // QRect::right() is the last column inside the rectangle, so one is added to get the
        // column where the scroll bar begins. The two bottoms below are both last rows and need no
        // such step.
        EXPECT_EQ(room.Chart().geometry().right() + 1, Find(room.pool, "VScroll1").x())
            << "the right edge of the chart is in sight";
        EXPECT_EQ(room.Chart().geometry().bottom(), viewport.rect().bottom()) << "the foot of the chart is in sight";
    }

    // The same label puts the tables away again, and the chart must return to its left edge.
    Click(room.pool, "lblCom_8");
    EXPECT_EQ(room.Chart().x(), 0);
    EXPECT_FALSE(Find(room.pool, "HScroll1").isVisible());
}

TEST(SaveIndicator, TurnsOnceHoweverQuickTheSave) {
    ChartRoom room;
    room.SaveAs();
    // A changed fee gives the save something to write.
    room.state.mytour.EntryFee = 25;
    tournament::SaveTour(room.state);
    // Frames 0 to 7 make eight ticks. The indicator must have stopped itself by the last of them,
    // although the save was over before the first.
    for (int frame = 0; frame <= 7; ++frame)
        Tick(room.pool, "Timer10");
    EXPECT_FALSE(Find<QTimer>(room.pool, "Timer10").isActive());
}

TEST(Links, HallFieldsCannotChangeTheQueryAndOnlyWebPagesOpen) {
    ChartRoom room;
    HallRecord& hall = room.state.myhall;
    // The fields hold characters that mean something in an address: & would begin a new parameter
    // and # would end the query.
    hall.HallName = "Joe's B&B";
    hall.City = "Hull";
    hall.State = "QC";
    hall.Manager = "";
    hall.Email = "a#b@example.org";
    hall.WebUser = "joe&co";
    hall.Published = true;
    emit room.state.HallChanged();

    Trigger(room.pool, "mnuReach");
    // Three bases, three outcomes: the https page opens, the file address is refused with a
    // message, and the empty one neither opens nor says anything.
    for (const char* base : {"https://cues.example.org/", "file:///etc/", ""}) {
        hall.WebBaseUrl = base;
        Click(room.pool, "Image4");
    }
    // The base is still empty from the last round, so the local address can't come from it.
    room.state.LocalServer = true;
    Click(room.pool, "Image4");

    // Within the query & has become %26, # %23 and @ %40, so each field stays inside its own
    // parameter; the apostrophe of the hall's name is dropped.
    EXPECT_EQ(
        room.shell.Opened,
        QStringList({"https://www.example.com/support.php?client=%28V%20Joes%20B%26B%20%2F%20Hull%20QC&email=a%23b%"
                     "40example.org",
                     "https://cues.example.org/index.php?phall=joe%26co",
                     "http://127.0.0.1/billiard/index.php?phall=joe%26co"}));
    EXPECT_THAT(room.prompts.TakeTexts(),
                ElementsAre(BeginsWith("This address was refused:\n\nfile:///etc/index.php?phall=joe%26co\n\n")));
}

TEST(Links, WhatTheDesktopCantOpenIsToldWhole) {
    ChartRoom room;
    HallRecord& hall = room.state.myhall;
    hall.HallName = "Cue Club";
    hall.City = "Hull";
    hall.State = "QC";
    hall.Email = "joe@example.org";
    hall.WebUser = "joe";
    hall.WebBaseUrl = "https://cues.example.org/";
    hall.Published = true;
    emit room.state.HallChanged();
    // From here on the shell reports failure for whatever it is asked to open.
    room.shell.Fails = true;

    for (const char* item : {"mnuReach", "mnuSignUp", "mnuVorlHelp", "mnuOPD"})
        Trigger(room.pool, item);
    Click(room.pool, "Image4");

    // The message must carry the whole address, since the operator is asked to open it by hand.
    const auto page = [](const QString& address) {
        return "Not able to open the web page\n\n" + address + "\n\nPlease open it in your web browser.";
    };
    // The path is cleaned, which drops a trailing slash, and written with the platform's
    // separators, as the message does.
    const auto own = [](const QString& kind, const QString& path) {
        return "Not able to open the " + kind + "\n\n" + QDir::toNativeSeparators(QDir::cleanPath(path)) +
               "\n\nPlease open it from your desktop.";
    };
    // Five attempts give six messages, because mnuOPD shows its advice about the Data directory
    // before it tries the folder. Spaces are readable in the first address, while %28 and %2F stay
    // encoded.
    EXPECT_THAT(room.prompts.TakeTexts(),
                ElementsAre(page("https://www.example.com/support.php?client=%28V Cue Club %2F Hull QC&"
                                 "email=joe%40example.org"),
                            page("https://www.example.com/subscribe.php?address=joe%40example.org"),
                            own("file", room.state.folders.ProgramFolder + "KVhelp.html"),
                            BeginsWith("If you change or paste any files manually in the Data directory"),
                            own("folder", room.state.folders.DataFolder),
                            page("https://cues.example.org/index.php?phall=joe")));
    // Failed attempts are listed too, so 5 shows that each of the five was really made.
    EXPECT_THAT(room.shell.Opened, SizeIs(5));
}

TEST(Maintenance, AnswersOnlyWhileArmedAndNeverShowsThePassword) {
    ChartRoom room;
    const auto doubleClick = [&](const char* spot) { QTest::mouseDClick(&Find(room.pool, spot), Qt::LeftButton); };
    // Before Label6 has been double-clicked this spot must do nothing.
    doubleClick("imaDebug_0");
    EXPECT_FALSE(room.state.LocalServer);

    // Label6 arms the other spots, so it has to come first. The next one switches to the local
    // server and the last two show the keys, of which key 1 appears as asterisks.
    for (const char* spot : {"Label6", "imaDebug_0", "imaDebug_4", "imaDebug_5"})
        doubleClick(spot);
    // The tick ends the armed time, so the double click on imaDebug_6 after it must add no
    // message.
    Tick(room.pool, "Timer11");
    doubleClick("imaDebug_6");

    EXPECT_TRUE(Find(room.pool, "lblLocal").isVisible());
    EXPECT_EQ(room.prompts.TakeTexts(), QStringList({"Key 0 is ", "Key 1 is ********"}));
}

} // namespace
} // namespace window
