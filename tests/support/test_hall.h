#pragma once

#include "support/fakes.h"
#include "support/matchers.h"
#include "tournament/app_state.h"

#include <QTemporaryDir>

/// A computer on which the program has never run: folders of its own, and an operator who follows a script.
class TestMachine {
public:
    explicit TestMachine(int screenWidthPx = FullLayoutWidth);
    ~TestMachine();

    /// Makes every file and folder read-only, for root too.
    void BreakDisk();
    /// Makes only these files or folders read-only, for root too; a folder's files stay as they are.
    void MakeReadOnly(const QStringList& paths);
    void MendDisk();

    QString LastMessage() const { return prompts.LastText(); }
    /// What has gone to the error window since the last call. Reports that nobody takes fail the test.
    QStringList TakeErrors() { return std::exchange(errors_, {}); }

    QString DataPath(const QString& name) const { return state.folders.DataFolder + name; }

private:
    QTemporaryDir disk_;
    QStringList errors_;
    bool broken_ = false;

public:
    ScriptedPrompts prompts;
    ManualClock clock;
    Random random{1};
    RecordingSpeaker speaker;
    RecordingShell shell;
    AppState state;
};

/// The program after start-up, with a complete hall profile and a new tournament.
/// A record as the file holds it, with a rename mark that damage may have made anything.
PlayerRecord WithMark(PlayerRecord player, std::int16_t mark);

class TestHall : public TestMachine {
public:
    explicit TestHall(int screenWidthPx = FullLayoutWidth);

    TourRecord& Tour() { return state.mytour; }

    /// A man in the player database, whose full name is his alias and "Smith". Gives his Id#.
    int AddPlayer(const QString& alias, const QString& level = "N/A");

    /// Adds each to the database and writes him on the roster, without the checks of registration.
    void Register(const QStringList& aliases);
    /// The same, with the simulator's first names.
    void Register(int count);
    /// What opening does to a roster line when the player file does not prove the record at its Id# to be his.
    void KeepApart(int position);

    /// Answers every question of the set-up: 9 Ball, entry 10, open to all, no handicap, Calcutta or break pool.
    void SetUpEvent(EliminationFormat format = EliminationFormat::Double);

    /// Saves the tournament in the data folder and gives its path.
    QString SaveAs(const QString& name = "cup.tor");
};

/// A payout table that a sound file may hold, whose ranges serve no field of two players or more.
PayoutGrid ServingNoField();

QByteArray BytesOf(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);
