/*
 * Publishes a hall, or a hall and its tournament, to a MySQL database as a chain of steps:
 * connect, verify the user, upload. Each step plans the next through WaitThen, which leaves the
 * event loop free in between, and Run turns what a step throws into a message. The steps share the
 * connection, the request and the user name. A run finishes in End, directly or by way of Fail or
 * Succeed, and local records are changed after the server has taken the rows.
 */
#include "web/publication.h"

#include "base/dates.h"
#include "tournament/published_pages.h"
#include "tournament/saving.h"
#include "web/hall_statement.h"
#include "web/mysql/record_set.h"
#include "web/tournament_statement.h"
#include "web/web_keys.h"

#include <QTimer>

namespace web {
namespace {

/// The entry of `TourRecord::RaceTable` that repeats the status last published.
constexpr int PublishedStatusEntry = 7;

} // namespace

void Publication::Start(const QString& user, const QString& password) {
    running_ = true;
    // Trimmed and lowered once, before any step uses it, so the queries and the comparison in
    // RecordHall all see the same spelling.
    user_ = TrimBlanks(user).toLower();
    password_ = TrimBlanks(password).toLower();
    // The first step runs within this call, so Ended may be emitted before Start returns.
    Run(&Publication::Connect);
}

void Publication::WaitThen(Step step) {
    // With `this` as the timer's context, a step still waiting is dropped when the object is
    // destroyed.
    QTimer::singleShot(request_.Pause, this, [this, step] { Run(step); });
}

void Publication::Run(Step step) {
    // Later steps are called from the event loop, which exceptions must not reach. A step that
    // throws has not planned its successor, so the chain stops there.
    try {
        (this->*step)();
    } catch (const Failure& failure) {
        Apologize(failure.Description);
    } catch (const std::exception& unexpected) {
        Apologize(unexpected.what());
    }
}

void Publication::Apologize(const QString& description) {
    Fail({"An error occur during this operation.  Please contact support and provide the following error "
          "description...\n\n" +
          description + "\n\nWe apologize for the inconvenience."});
}

void Publication::Fail(const Message& message, Outcome outcome) {
    emit StageChanged(Stage::Idle);
    // The run still counts as running while the message is given; listeners hear Ended after Tell
    // has returned.
    state_.prompts.Tell(message.Text, message.Title, message.Icon);
    End(outcome);
}

void Publication::Succeed(const QString& message) {
    emit StageChanged(Stage::Published);
    state_.prompts.Tell(message);
    End(Outcome::Done);
}

void Publication::End(Outcome outcome) {
    // Cleared before the signals, and Ended goes out last, so a listener that starts another run
    // from it finds nothing left here that would undo its state.
    running_ = false;
    emit StageChanged(Stage::Idle);
    emit Ended(outcome);
}

void Publication::Connect() {
    const std::optional<DatabaseLogin> login = ReadDatabaseLogin(state_);
    // Without a login there is nothing to report, so the run ends without a message.
    if (!login)
        return End(Outcome::Done);

    emit StageChanged(Stage::Contacting);
    connection_ = mysql::MYSQL_CONNECTION::Create();
    // The client library would take a missing host for this computer.
    if (!login->Host.isEmpty())
        connection_->OpenConnection(login->Host, login->User, login->Password, login->Database, request_.Port);
    // A failed connection is not raised but shows in the state. The same test catches the missing
    // host, for which no attempt was made.
    if (connection_->State() != mysql::ObjectState::Open) {
        return Fail({.Text = "Unable to establish the connection. Check your settings and Internet connection and try "
                             "again.",
                     .Title = "Error While Connecting to Brenvolt",
                     .Icon = Severity::Critical});
    }
    WaitThen(&Publication::BeginVerifying);
}

void Publication::BeginVerifying() {
    // Announced one pause ahead of the queries, so the event loop gets a turn to show the stage
    // before they hold it up.
    emit StageChanged(Stage::Verifying);
    WaitThen(&Publication::Verify);
}

void Publication::Verify() {
    // The name is asked for alone first, so that an unknown user and a wrong password can end in
    // different outcomes.
    if (!Finds("SELECT * From captainlog WHERE UserName=" + Quoted(user_) + ";"))
        return Fail({"This username does not exist."}, Outcome::UnknownUser);
    if (!Finds("SELECT UserPass From captainlog WHERE UserName=" + Quoted(user_) + " and UserPass= password(" +
               Quoted(password_) + ");"))
        return Fail({"Wrong password."}, Outcome::WrongPassword);
    emit StageChanged(Stage::Uploading);
    WaitThen(&Publication::Upload);
}

void Publication::Upload() {
    switch (request_.Mode) {
    case PublishMode::Hall:
        return PublishHall();
    case PublishMode::Tournament:
        return PublishTournament();
    // By now the login has been verified, so this mode serves to check a user name and password
    // without writing anything.
    case PublishMode::Nothing:
        return End(Outcome::Done);
    }
}

void Publication::PublishHall() {
    const std::optional<Statement> written = WriteHall();
    if (!written)
        return Fail({"Error publishing Hall."});
    RecordHall();
    Succeed(written == Statement::Update ? "Hall successfully updated."
                                         : "Hall successfully published.  Use the hyperlink at the bottom right to "
                                           "view your listing on the Web.");
}

void Publication::PublishTournament() {
    // The hall goes first, and without it the tournament is not attempted. If the tournament then
    // fails, the hall row stays on the server but is not recorded here; the next run finds that
    // row and updates it.
    if (!WriteHall())
        return Fail({"Error publishing Hall, please try again."});

    const std::optional<Statement> written = WriteRow(
        "Select Tour from tournament WHERE Tid = " + Quoted(state_.mytour.WebTourId.Trimmed()) + ";",
        [&](Statement statement) { return Mquery(*connection_, state_, request_.WebStatus, user_, statement); });
    if (!written)
        return Fail({"Error publishing Tournament."});
    RecordTournament();
    RecordHall();
    Succeed(QString("Tournament successfully %1.  Click the link at the top-right corner of tournament setup to access "
                    "the listing.")
                .arg(written == Statement::Update ? "updated" : "published"));
}

void Publication::RecordHall() {
    HallRecord& hall = state_.myhall;
    // Saves the hall the first time it is published or when the user has changed, and otherwise
    // leaves it alone.
    if (hall.Published && hall.WebUser.Trimmed() == user_)
        return;
    hall.WebUser = user_;
    hall.Published = true;
    state_.SaveHall();
}

void Publication::RecordTournament() {
    TourRecord& tour = state_.mytour;
    // Both copies of the status are set together, so that they agree after each publication.
    tour.WebStatus = tour.RaceTable[PublishedStatusEntry] = static_cast<std::int16_t>(request_.WebStatus);
    tour.WebPublishDate = FormatDate(state_.clock.Now(), "mm-dd-yyyy hh:mm");
    tour.WebLink = tournament::TournamentPage(tournament::PublishingSite(state_), tour.WebTourId.Trimmed());
    // All fields are set before the signal, so listeners see the finished record, and it is then
    // saved in the same state.
    emit state_.TourChanged();
    tournament::SaveTour(state_);
}

/// A query that the server refuses says nothing about the row, so it ends the run.
bool Publication::Finds(const QString& query) {
    const int found = connection_->Execute(query)->AffectedRecords();
    // The error is looked at before the count, since a count from a refused query would read as a
    // missing row. The throw travels up through WriteRow and Verify to Run.
    if (const mysql::MYSQL_ERR& error = connection_->Error(); error.Number() != 0)
        throw Failure(error.Number(), error.Description());
    return found > 0;
}

/// Updates the row that `query` finds, or else inserts it. Gives which of the two it was; nothing when it failed.
/// An update that finds nothing to change has not failed.
std::optional<Statement> Publication::WriteRow(const QString& query, const std::function<QString(Statement)>& build) {
    // The choice is made before `build` is called, as the text of the statement depends on it.
    const Statement statement = Finds(query) ? Statement::Update : Statement::Insert;
    const int written = connection_->Execute(build(statement))->AffectedRecords();
    // Publishing unchanged data again makes the server report 0 changed rows for the update, which
    // still counts as done. An insert must have added at least one row.
    if (connection_->Error().Number() != 0 || (statement == Statement::Insert && written < 1))
        return std::nullopt;
    return statement;
}

std::optional<Statement> Publication::WriteHall() {
    // The row is found by user name, so a user has one hall listing that later runs update.
    return WriteRow("Select * from poolhall WHERE Username = " + Quoted(user_) + ";",
                    [&](Statement statement) { return Hquery(*connection_, state_.myhall, user_, statement); });
}

} // namespace web
