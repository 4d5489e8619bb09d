#pragma once

#include "setup/web_status.h"
#include "tournament/app_state.h"
#include "web/mysql/connection.h"
#include "web/published_row.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace web {

enum class PublishMode { Nothing, Tournament, Hall };

struct PublishRequest {
    PublishMode Mode = PublishMode::Nothing;
    /// The option chosen in the tournament set-up.
    setup::WebStatusCode WebStatus = setup::WebStatusCode::NewEvent;
    int Port = mysql::DefaultPort;
    /// How long each stage stays on show, so that it can be read.
    std::chrono::milliseconds Pause = std::chrono::seconds(1);
};

/// Logs the operator in to the publishing database, writes the hall and perhaps the tournament there, and records
/// that here. A run goes on from the event loop, and tells the operator its outcome before it ends.
class Publication : public QObject {
    Q_OBJECT
public:
    enum class Stage { Idle, Contacting, Verifying, Uploading, Published };
    /// After anything but `Done` the operator may correct his login and try again.
    enum class Outcome { Done, UnknownUser, WrongPassword };

    Publication(AppState& state, const PublishRequest& request, QObject* parent)
        : QObject(parent), state_(state), request_(request) {}

    void Start(const QString& user, const QString& password);
    bool IsRunning() const { return running_; }

signals:
    void StageChanged(Stage stage);
    void Ended(Outcome outcome);

private:
    using Step = void (Publication::*)();

    void WaitThen(Step step);
    void Run(Step step);
    void Apologize(const QString& description);
    void Fail(const Message& message, Outcome outcome = Outcome::Done);
    void Succeed(const QString& message);
    void End(Outcome outcome);

    void Connect();
    void BeginVerifying();
    void Verify();
    void Upload();
    void PublishHall();
    void PublishTournament();
    void RecordHall();
    void RecordTournament();

    QString Quoted(const QString& value) const { return web::Quoted(*connection_, value); }
    bool Finds(const QString& query);
    std::optional<Statement> WriteRow(const QString& query, const std::function<QString(Statement)>& build);
    std::optional<Statement> WriteHall();

    AppState& state_;
    PublishRequest request_;
    bool running_ = false;
    QString user_;
    QString password_;
    std::shared_ptr<mysql::MYSQL_CONNECTION> connection_;
};

} // namespace web
