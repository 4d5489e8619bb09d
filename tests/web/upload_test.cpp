/*
 * Runs the upload window from login to closing against a private server and checks three things:
 * the messages shown, the rows in the server's tables and the records kept by the hall. In the
 * fixture, Open creates the window, Start fills in the login and clicks, and Outcome waits for the
 * end and collects the messages; Publish chains the three. Tests that must step in during a run
 * call them separately. The last two tests examine the window alone, without a server.
 */
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "tournament/tour_file.h"
#include "web/cipher.h"
#include "web/private_server.h"
#include "web/ui/upload_window.h"
#include "web/web_keys.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace web::test {
namespace {

using enum setup::WebStatusCode;

/// A hall with its keys and a saved tournament, and a server that knows the operator "ace".
class Upload : public testing::Test {
protected:
    void SetUp() override {
        server.Run(BytesOf(QCoreApplication::applicationDirPath() + "/publishing.sql"));
        server.Run("INSERT INTO captainlog VALUES ('ace', PASSWORD('secret'));");
        // User, password and database name are stored encrypted under the hall's own key, while
        // the host is passed as it is.
        const auto key = [&](const QString& text) { return encrypt(hall.state, text, *CipherKey(hall.state)); };
        RegisterKeys(hall.state, {key(PrivateServer::User), key(PrivateServer::Password), PrivateServer::Host,
                                  key(PrivateServer::Database)});
        hall.SetUpEvent();
        hall.SaveAs();
        // Messages from the preparation are thrown away, so that the first Outcome reports nothing
        // but the run.
        hall.prompts.TakeTexts();
    }

    void Open(PublishMode mode, setup::WebStatusCode webStatus = NewEvent) {
        const PublishRequest request{.Mode = mode, .WebStatus = webStatus, .Port = server.Port(), .Pause = {}};
        // The window of an earlier run is destroyed here, so references into it must not be kept
        // across Open.
        window = std::make_unique<frmUpload>(hall.state, request, nullptr);
        ShowWindow(*window);
    }

    // Returns while the run is still going on; Outcome has to follow before results are checked.
    void Start(const QString& user = "ace", const QString& password = "secret") {
        Find<QLineEdit>(*window, "txtUser").setText(user);
        Find<QLineEdit>(*window, "txtPassword").setText(password);
        Click(*window, "cmdPublish");
    }

    /// What the operator has been told when the run is over.
    QString Outcome() {
        // The button's being enabled again is the sign that the run is over. The wait keeps events
        // flowing, without which the run couldn't advance, and gives up after a minute.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Find(*window, "cmdPublish").isEnabled(); }, 60'000));
        return hall.prompts.TakeTexts().join(" | ");
    }

    QString Publish(PublishMode mode, setup::WebStatusCode webStatus = NewEvent) {
        Open(mode, webStatus);
        Start();
        return Outcome();
    }

    QString Light() { return Find<toolkit::Picture>(*window, "imaLight").ArtName(); }
    QByteArray Records() { return EncodeRecord(hall.state.myhall) + EncodeRecord(hall.Tour()); }

    // Makes the server reject one kind of statement on one table. The trigger fires for each row,
    // so an UPDATE that matches no row is not rejected. Its name is built from both arguments,
    // which lets several refusals stand side by side.
    void Refuse(const QString& statement, const QString& table) {
        server.Run(QString("CREATE TRIGGER no%1%2 BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000';")
                       .arg(statement, table));
    }

    // Members are destroyed in reverse order: the window goes before the hall whose state it was
    // given.
    PrivateServer& server = PrivateServer::Fresh();
    PlayingHall hall;
    std::unique_ptr<frmUpload> window;
};

TEST_F(Upload, ARefusedLoginLeavesTheWindowOpenForAnotherTry) {
    const struct {
        const char* User;
        const char* Password;
        const char* Message;
        const char* Focus;
    } attempts[] = {
        {" ", "", "Please fill in the Username and password...", "txtUser"},
        {"ace", " ", "Please fill in your password...", "txtPassword"},
        {"", "secret", "Please fill in the Username...", "txtUser"},
        {"ace", "guess", "Wrong password.", "txtPassword"},
        {"deuce", "secret", "This username does not exist.", "txtUser"},
        {R"(" OR ""=")", R"(" OR ""=")", "This username does not exist.", "txtUser"},
        {"ace", R"(") OR (""=")", "Wrong password.", "txtPassword"},
        {"ace\\", "secret", "This username does not exist.", "txtUser"},
    };
    Open(PublishMode::Hall);
    // One window serves all the attempts, so a refused login has to leave it usable. Quotes and
    // backslashes in the input count as ordinary characters of a name or password that doesn't
    // match.
    for (const auto& attempt : attempts) {
        Start(attempt.User, attempt.Password);
        EXPECT_EQ(Outcome(), attempt.Message);
        EXPECT_EQ(window->focusWidget()->objectName(), attempt.Focus);
    }
    EXPECT_THAT(server.Rows("SELECT * FROM poolhall"), IsEmpty());

    // Outer spaces and upper case are ignored in both fields; the stored pair is all lower case.
    Start(" ACE ", " Secret ");
    EXPECT_THAT(Outcome(), BeginsWith("Hall successfully published."));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Upload, TheHallIsPublishedThenUpdatedInOneRow) {
    const QByteArray tournament = EncodeRecord(hall.Tour());
    hall.state.myhall.HallName = R"(Zoë's "8" \ Café €)";
    EXPECT_THAT(Publish(PublishMode::Hall), BeginsWith("Hall successfully published."));
    EXPECT_THAT(server.Rows("SELECT * FROM poolhall"),
                ElementsAre(R"(Zoë's "8" \ Café €|12 Main Street|Austin|Texas|X|123-4567|X|X|http://|United States|)"
                            "X|X|X|X|X|ace|No|austin"));
    EXPECT_EQ(EncodeRecord(hall.Tour()), tournament);
    // Loading the hall again replaces the record in memory, so the next checks prove that the
    // publication was saved.
    hall.state.LoadHall();
    EXPECT_TRUE(hall.state.myhall.Published);
    EXPECT_EQ(hall.state.myhall.WebUser.Trimmed(), "ace");

    // MySQL normally counts changed rows, not matched ones, so an update with equal values can
    // report 0 and must still not be taken for a failure.
    EXPECT_EQ(Publish(PublishMode::Hall), "Hall successfully updated.") << "Nothing to change is no failure";
    // Put into the statement unescaped, this street would end its own value and set City as well.
    // City has to remain Austin.
    hall.state.myhall.Street = R"(",City="Nowhere\)";
    hall.state.myhall.EmailRegistration = 1;
    EXPECT_EQ(Publish(PublishMode::Hall), "Hall successfully updated.");
    EXPECT_THAT(server.Rows("SELECT Street, City, Spare7 FROM poolhall"),
                ElementsAre(R"(",City="Nowhere\|Austin|Yes)"));
}

TEST_F(Upload, TheTournamentIsPublishedThenUpdatedInOneRow) {
    const QString id = hall.Tour().WebTourId.Trimmed();
    const QString text = R"(No "masse" \ Señor's rule)";
    hall.Tour().Highlights[1] = text;
    EXPECT_THAT(Publish(PublishMode::Tournament), BeginsWith("Tournament successfully published."));
    EXPECT_THAT(server.Rows("SELECT Tour, Rule1, Def7, User1, Tid FROM tournament"),
                ElementsAre("Cup|" + text + "|0|ace|" + id));
    EXPECT_TRUE(hall.state.myhall.Published);

    // Five hours carry the clock past midnight, so the expected stamp of 00:30 tests the change of
    // date as well as the time.
    hall.clock.Advance(std::chrono::hours(5));
    hall.Tour().PublicNote = text;
    EXPECT_THAT(Publish(PublishMode::Tournament, Cancelled), BeginsWith("Tournament successfully updated."));
    EXPECT_THAT(server.Rows("SELECT Rule1, Public, Def7, Udate FROM tournament"),
                ElementsAre(text + "|" + text + "|2|March 14/2010 @ 00:30"));
    // Publishing a tournament writes the hall's row too, and the second run must update that row,
    // not add another.
    EXPECT_THAT(server.Rows("SELECT Username FROM poolhall"), ElementsAre("ace"));

    const TourRecord saved = *tournament::ReadTourFile(hall.state.TourPath).Tour;
    EXPECT_EQ(saved.WebStatus, 2);
    EXPECT_EQ(saved.WebPublishDate.Trimmed(), "03-14-2010 00:30");
    EXPECT_EQ(saved.WebLink.Trimmed(), "https://tournaments.example.com/webtour.php?tourid=" + id);
}

TEST_F(Upload, ResultsNameEachPlayerOnceUnderHisPlace) {
    hall.Draw(EliminationFormat::Single, {"Ann", "Bob", R"(Cy "8")", "O'Dé"});
    hall.Tour().PrizePercent = 100;
    hall.PlayToChampion();

    EXPECT_THAT(Publish(PublishMode::Tournament, Completed), BeginsWith("Tournament successfully published."));
    EXPECT_THAT(server.Rows("SELECT Place1, Player1, Prize6, Place6, Player6, Prize8, Place8 FROM tournament"),
                ElementsAre("1st place|Ann Smith|--------|17th to 32nd|N/A|N/A|N/A"));
    // The order of the other three isn't fixed by the test, so the two columns are joined, split
    // at the same separator that stands between names within a column, and compared as a set.
    const QString others = server.Rows("SELECT CONCAT(Player2, ' - ', Player3) FROM tournament").value(0);
    EXPECT_THAT(others.split(" - "), UnorderedElementsAre("Bob Smith", R"(Cy "8" Smith)", "O'Dé Smith"));
}

TEST_F(Upload, TheTablesHoldEveryFieldAtItsLongest) {
    // The letter é takes two bytes in UTF-8, so a column measured in bytes would overflow sooner
    // than one measured in characters.
    const auto fill = [](auto&... fields) { ((fields = QString(300, u'é')), ...); };
    HallRecord& profile = hall.state.myhall;
    fill(profile.HallName, profile.Street, profile.City, profile.State, profile.Postal, profile.Phone, profile.Email,
         profile.Fax, profile.WebSite, profile.Country, profile.Manager, profile.WebLine1, profile.WebLine2,
         profile.WebLine3, profile.WebLine4);
    TourRecord& tour = hall.Tour();
    fill(tour.TourName, tour.DrawMonth, tour.OtherGame, tour.Highlights[5], tour.PublicNote);
    tour.Game = GameCode::Other;
    tour.TeamEvent = true;
    tour.OpenToMen = false;
    tour.PlayersPerTeam = 10;
    tour.BreakPool = YesNoOption::Yes;
    tour.EntryFee = tour.GreenFee = tour.ProExtraFee = tour.AddedMoney = tour.TicketCost = tour.StartingPot = 9'999'999;

    EXPECT_THAT(Publish(PublishMode::Tournament, Cancelled), BeginsWith("Tournament successfully published."));
}

TEST_F(Upload, AStatementThatTheServerRefusesRecordsNothing) {
    const QByteArray before = Records();
    // A row with the tournament's own id makes the run take the UPDATE path, and gives the row
    // trigger something to fire on. Deleting the row afterwards leads the next run to INSERT.
    const QString row = "INSERT INTO tournament (Tid) VALUES ('" + hall.Tour().WebTourId.Trimmed() + "');";
    server.Run(row);
    Refuse("UPDATE", "tournament");
    EXPECT_EQ(Publish(PublishMode::Tournament, Cancelled), "Error publishing Tournament.");

    server.Run("DELETE FROM tournament;");
    Refuse("INSERT", "tournament");
    EXPECT_EQ(Publish(PublishMode::Tournament, Cancelled), "Error publishing Tournament.");

    Refuse("UPDATE", "poolhall");
    // The runs before this one did write the hall's row, so an UPDATE is now tried and refused.
    // INSERT on tournament is still refused as well, yet the hall's error is reported: the hall
    // comes first.
    EXPECT_EQ(Publish(PublishMode::Tournament), "Error publishing Hall, please try again.");
    EXPECT_EQ(Publish(PublishMode::Hall), "Error publishing Hall.");

    server.Run("DROP TABLE captainlog;");
    EXPECT_THAT(Publish(PublishMode::Hall), AllOf(BeginsWith("An error occur"), Mentions("captainlog' doesn't exist")));
    EXPECT_FALSE(window->isVisible());
    // Although the hall's row reached the server, the local records stay byte for byte the same,
    // because no run was completed.
    EXPECT_EQ(Records(), before);
}

TEST_F(Upload, AServerThatGoesAwayOrIsDownRecordsNothing) {
    const QByteArray before = Records();
    Open(PublishMode::Tournament);
    // The connection has to be made after Open, which creates the Publication, and before Start.
    // The server then dies in the middle of a run that had logged in.
    QObject::connect(&Find<Publication>(*window, {}), &Publication::StageChanged, [&](Publication::Stage stage) {
        if (stage == Publication::Stage::Uploading)
            server.Kill();
    });
    Start();
    EXPECT_THAT(Outcome(), BeginsWith("An error occur during this operation."));

    // The server is still down, so this run fails at connecting. That closes the window, unlike a
    // refused login.
    EXPECT_THAT(Publish(PublishMode::Tournament), BeginsWith("Unable to establish the connection."));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Records(), before);
}

TEST_F(Upload, ARunShowsItsStagesAndCanBeNeitherDoubledNorClosed) {
    Open(PublishMode::Hall);
    QStringList lights;
    QObject::connect(&Find<Publication>(*window, {}), &Publication::StageChanged, [&] { lights << Light(); });
    Start();

    // Return would normally start a run. A second one would add further lights to the list below,
    // which must hold exactly five.
    QTest::keyClick(&Find(*window, "txtPassword"), Qt::Key_Return);
    EXPECT_FALSE(window->close());

    EXPECT_THAT(Outcome(), FinishesWith("view your listing on the Web."));
    EXPECT_THAT(lights, ElementsAre("light-red", "light-amber", "light-blue", "light-green", "light-grey"));
}

TEST_F(Upload, TheLocalTestModeLeavesTheHallsAddressAlone) {
    const QString folder = hall.state.folders.ProgramFolder;
    QFile::rename(folder + "KVV2.kvw", folder + "KVV2L.kvw");
    EXPECT_THAT(Publish(PublishMode::Tournament), BeginsWith("Unable to establish the connection."));

    server.Run("INSERT INTO captainlog VALUES ('localtest', PASSWORD('quandor'));");
    hall.state.LocalServer = true;
    Open(PublishMode::Tournament);
    // The login is not typed in: in this mode the window supplies it by itself.
    Click(*window, "cmdPublish");

    EXPECT_THAT(Outcome(), BeginsWith("Tournament successfully published."));
    EXPECT_THAT(hall.Tour().WebLink.Trimmed(), BeginsWith("http://127.0.0.1/billiard/webtour.php"));
    EXPECT_EQ(hall.state.myhall.WebBaseUrl.Trimmed(), "https://tournaments.example.com/");
}

TEST(UploadWindow, RemembersThePasswordOutOfSightUntilToldNotTo) {
    TestHall hall;
    frmUpload first(hall.state, {}, nullptr);
    ShowWindow(first);
    Type(first, "txtPassword", "secret");
    Click(first, "chkRemember");
    Click(first, "imaClose");

    frmUpload second(hall.state, {}, nullptr);
    ShowWindow(second);
    EXPECT_EQ(TextOf(second, "txtPassword"), "secret");
    // The field returns the real text, but what it displays must differ from it.
    EXPECT_NE(Find<QLineEdit>(second, "txtPassword").displayText(), "secret");
    Click(second, "chkRemember");
    Click(second, "imaClose");
    EXPECT_TRUE(hall.state.mysettings.WebPassword.IsBlank());
}

TEST(UploadWindow, OffersTheDemonstrationUntilTheHallIsPublished) {
    TestHall hall;
    hall.state.myhall.WebBaseUrl = "http://pool.example.com/";
    frmUpload window(hall.state, {}, nullptr);
    ShowWindow(window);
    Click(window, "Label3");
    EXPECT_THAT(hall.shell.Opened, ElementsAre("http://pool.example.com/webtour.php?tourid=AYS11723"));
    EXPECT_THAT(hall.prompts.Shown, IsEmpty());
    hall.shell.Fails = true;
    Click(window, "Label3");
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre(Mentions("web page\n\nhttp://pool.example.com/webtour.php?tourid=AYS11723\n\n")));

    hall.state.myhall.Published = true;
    // The flag is read when a window is built. A new one is too short to reach Label2_0, whose
    // place is taken from the window built before the hall was published.
    EXPECT_LT(frmUpload(hall.state, {}, nullptr).height(), Find(window, "Label2_0").y());
}

} // namespace
} // namespace web::test
