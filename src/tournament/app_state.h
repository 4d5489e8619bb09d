#pragma once

#include "base/clock.h"
#include "base/prompts.h"
#include "base/random.h"
#include "base/shell.h"
#include "base/speaker.h"
#include "base/unconfirmed_writes.h"
#include "core/deployment.h"
#include "core/error_reporter.h"
#include "core/folders.h"
#include "core/hall_record.h"
#include "core/player_file.h"
#include "core/presentation.h"
#include "core/screen.h"
#include "core/settings.h"
#include "tournament/binding.h"
#include "tournament/loser_order.h"
#include "tournament/table_clocks.h"
#include "tournament/tour_record.h"

#include <QObject>

#include <optional>
#include <vector>

/// What the program needs of the machine it runs on.
struct Platform {
    Prompts& prompts;
    Clock& clock;
    Random& random;
    Speaker& speaker;
    Shell& shell;
    Folders folders;
    int ScreenWidthPx = FullLayoutWidth;
    Presentation presentation = SetupSport(Sport::Pool);
};

/// Outside the simulator, the chart is laid out for 64 players rather than 32: always for a mark before ".K", else when
/// more than 32 are registered, gaps in the roster included.
bool LaidOutFor64(const TourRecord& tour);

/// What outlives a restart of the simulated tournament.
struct Simulation {
    int Players = 16;
    int MinutesPerGame = 15;
    bool RacesChanged = false;
    /// The simulator is playing by itself: the chart takes no presses, and no real clock starts.
    bool Running = false;
    /// What the status board says meanwhile, in place of its counts.
    std::optional<std::array<QString, 6>> Notice;
};

/// Everything that the program knows. Whoever changes a part of it emits that part's signal when the change is
/// complete; each panel then shows it again.
class AppState : public QObject, public Platform {
    Q_OBJECT
public:
    explicit AppState(const Platform& platform);

    TourRecord mytour;
    HallRecord myhall;
    SettingsRecord mysettings;
    PlayerFile players;

    Deployment deployment;
    ErrorReporter errors;

    // What follows is never saved.

    /// The whole path of the open tournament's file.
    QString TourPath;
    /// What the open tournament's file holds: the tournament as it stood when its file was last read or written whole,
    /// with the decisions of `DecisionsUnstored` on its roster lines, though the file doesn't hold those yet. Empty
    /// while it has no file, or while its file was kept as it was on opening, since its next save changes it (an
    /// upgrade, another length). Opening tidies what it reads, so this is the tournament as opened rather than the
    /// bytes of the file. Only a write that lands changes it: one that failed leaves it as it was.
    QByteArray TourOnDisk;
    /// The open tournament as it stood when the disk last refused to save it, which was told: the auto-save that ends
    /// the command that tried doesn't try the very same again. Every other save does. Empty once a save lands.
    QByteArray TourRefused;
    /// The program's own decisions on the open tournament's roster lines (kept apart, or bound again) that its file
    /// doesn't hold, since it could not be written when they were made. Each later chance puts them into the file as it
    /// stands: a save, New, Open and Exit, whatever the operator answers of his own changes.
    std::vector<tournament::LineDecision> DecisionsUnstored;
    /// The operator has been told, as he left the tournament, that its file can't keep those decisions.
    bool DecisionsLossTold = false;
    /// The open tournament's file, when it is to be kept beside itself as it was before the first write that lands on
    /// it, which would change it beyond what the operator did (an upgrade, a damaged mark, another length), and its
    /// opening could not keep it, since it could not be written then. Empty otherwise.
    QString TourToKeep;
    /// Once the open tournament's file says closed, the name that it held then, which the players' histories carry
    /// whatever the file has been renamed or copied to since; blank before.
    decltype(TourRecord::TourName) ClosedName;
    /// The files of the close in hand whose writes the disk did not confirm, once its save has told them: the finish
    /// that follows tells no second time of its record among them.
    QStringList CloseUnconfirmed;
    /// The folders whose unconfirmed writes the operator has been told of: every write that is told asks it first.
    UnconfirmedWrites unconfirmedWrites;
    /// The open tournament's Id#s belong to this computer's player database.
    bool DatabaseSupport = true;
    /// Which lines of the open tournament's roster are kept apart from the record at their Id#; decided at opening.
    tournament::RosterBinding Binding;
    LoserOrder loserOrder = LoserOrder::RevO;
    TableClocks clocks;
    /// Present while the simulator is open.
    std::optional<Simulation> simulation;
    /// The Id# of the player chosen for a late entry, or 0.
    int LateEntryId = 0;
    /// Publishing goes to a test server on this computer.
    bool LocalServer = false;
    /// A long operation is under way, and sounds are muted.
    bool Busy = false;

    bool IsSimulation() const { return simulation.has_value(); }
    bool IsCompact() const { return ScreenWidthPx < FullLayoutWidth; }
    bool AutoSaveActive() const { return mysettings.AutoSave && !IsUntitled(mytour); }
    /// Its file holds what the operator made of the open tournament: nothing of his has changed since it was read or
    /// saved, no save of it failed, and the file is still there. Table clocks count only as a save folds them in.
    bool TourSaved() const;
    /// Its file holds the open tournament as it is, the program's decisions on its roster lines too: nothing needs
    /// saving.
    bool TourIsOnDisk() const { return TourSaved() && DecisionsUnstored.empty(); }

    /// The Id# of the record that is the player of the open tournament's line at `position`; 0 when there is none:
    /// without database support, or for a line kept apart from the record at its Id#. Whatever reads a player's record
    /// for a roster line asks this.
    int PlayerIdAt(int position) const;
    /// The open tournament keeps the line at `position` apart from the record at its Id#, which is somebody else's.
    bool LineKeptApart(int position) const;
    /// The record at the Id# of the open tournament's line at `position` could not be read when it was opened: whether
    /// it is his is decided at the close.
    bool LineUndecided(int position) const;
    /// The roster line whose player is the record at `id`.
    std::optional<int> PositionOfPlayer(int id) const;

    /// The number of players: those registered or, in a simulation, the made-up ones who have been placed.
    int EntryCount() const;
    /// The bracket is laid out for 64 players rather than 32.
    bool Bracket64() const;

    /// These write their record, tell the operator when that fails, and emit its signal either way. A record that its
    /// file already holds is not written again, and its save can't fail. A record whose save failed stays in force,
    /// unsaved, until a save lands.
    bool SaveHall();
    bool SaveSettings();
    /// Saves the preferences once more when their last save failed; a failure is told again.
    void SaveUnsavedSettings();
    /// The same for the hall profile and the preferences both, as the program ends.
    void SaveUnsaved();

    /// What a reading does with a file that holds no record of its kind: one damaged, emptied or missing.
    enum class NotARecord {
        /// Says so, and leaves the record in memory as it was.
        KeepWhatIsOpen,
        /// Takes the defaults. An existing file is first copied beside itself, and the operator told where.
        StartAfresh,
    };

    /// Drops the changes in memory by reading the file again. A failed read is reported; a file that is not exactly
    /// one record with its mark holds none. Where the file can't be taken, the preferences stay as they are, and the
    /// hall profile goes back to the one in force: as it was last read, taken at a start or given to a save. The edits
    /// made since go whatever the file holds, and nothing is written. While the record in force is unsaved, since its
    /// last save failed, the file is not read at all: the record in force stays, and the next save writes it. Values of
    /// the hall profile that the program can't use are put right, the operator told and the file kept beside itself as
    /// it was. A file is told of once: read again with the same bytes, it changes nothing and says nothing. A start
    /// forgets what earlier ones told. True when the record in memory may now be written to the file.
    bool LoadHall(NotARecord otherwise = NotARecord::KeepWhatIsOpen);
    bool LoadSettings(NotARecord otherwise = NotARecord::KeepWhatIsOpen);

    /// Adds a record to the player database and gives its Id#. A full file or a failed write is told.
    std::optional<int> AppendPlayer(const PlayerRecord& record);
    /// Changes a record of the player database. A failed write is told.
    bool ChangePlayer(int id, const std::function<void(PlayerRecord&)>& edit);

    /// Silent when sound is off, and while `Busy`.
    void PlaySoundRes(SoundId sound);

    /// What this run knows of a record's file.
    struct FileMemory {
        struct Told {
            bool Existed = false;
            QByteArray Bytes;
            bool MayReplace = false;
        };
        /// What the file holds, as it was last read or written; nothing while that is unknown, since a reading
        /// failed. A write that failed changes nothing here.
        std::optional<QByteArray> Holds;
        /// The file as it was when the operator was last told that it couldn't be used as it stood.
        std::optional<Told> LastTold;
        /// It has held a record of its kind during this run.
        bool HeldRecord = false;
        /// What it held when it was read was to be kept beside it, and could not be, since it can't be written: the
        /// first write that can land keeps it first.
        bool ToKeep = false;
        /// Why it could not be read when that was last reported; empty since it was read.
        QString Refused;
        /// The record in force is not in the file: its last save failed, and nothing has saved it since.
        bool Unsaved = false;
        /// The operator has been told that the file holds a secret where other users can read it.
        bool OpenToOthersTold = false;
    };

signals:
    /// `mytour` changed, or something that goes with it: the clocks, the simulation, the late entry.
    void TourChanged();
    /// Another tournament is open, so panels drop what they held of the last. `TourChanged` follows.
    void TourLoaded();
    void HallChanged();
    void SettingsChanged();
    void PlayersChanged();

    /// Around the writing of the tournament file.
    void BeginSaving();
    void EndSaving();

private:
    FileMemory hallFile_;
    FileMemory settingsFile_;
    /// The hall profile in force: as it was last read from its file, taken at a start, or given to a save, whether or
    /// not that landed. What a reading goes back to when it can't take the file, or while the profile is unsaved.
    HallRecord hallInForce_;
};
