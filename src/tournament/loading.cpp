#include "tournament/loading.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "base/text.h"
#include "core/kept_files.h"
#include "tournament/aliases.h"
#include "tournament/binding.h"
#include "tournament/defaults.h"
#include "tournament/published_pages.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"
#include "tournament/upgrades.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace tournament {
namespace {

/// Games and scores are entered in the confirmation window, so a tournament that records them needs it.
void TurnConfirmationOn(AppState& state, const TourRecord& tour) {
    if (IsUntitled(tour) ||
        !((tour.IsDrawn() && tour.RecordScores) || (tour.RecordGames && !state.mysettings.ConfirmWinner)))
        return;
    state.mysettings.ConfirmWinner = true;
    state.SaveSettings();
    state.prompts.Tell("This tournament settings indicates that 'Games' and/or 'Scores' were recorded.  Your Confirm "
                       "setting has been set ON.");
}

/// Binds a tournament that has no database, or no registrations, to this one. False when it belongs to another.
bool BindToDatabase(TourRecord& tour, const PlayerFile& players) {
    const bool nobodyRegistered = std::all_of(tour.RosterSex.begin() + 1, tour.RosterSex.end(),
                                              [](SexCode sex) { return sex == SexCode::Empty; });
    if (tour.DatabaseId.Raw() == UnboundDatabaseId || nobodyRegistered)
        tour.DatabaseId = players.DatabaseId();
    return tour.DatabaseId.Raw() == players.DatabaseId();
}

void TellOfForeignDatabase(Prompts& prompts, const TourRecord& tour) {
    prompts.Tell("The " + tour.TourName.Trimmed() +
                 " tournament was not created and setup using the Player Database currently residing on this PC." +
                 (tour.IsDrawn() ? "  The tournament can still be accessed, but without database support.  Hit the "
                                   "'Print' icon and select 'Roster list' to retrieve vital tournament data."
                                 : "  Since registrations already exist and the tournament is not yet in progress, it "
                                   "can only be loaded using the original 'Player.plr' database.  A new tournament "
                                   "will now open..."));
}

/// The roster lines whose player the database no longer holds, told in one message.
QString LostPlayers(const PlayerFile& players, const QStringList& aliases) {
    const bool one = aliases.size() == 1;
    const QString them = one ? aliases.front() : QString("them");
    return "The player database " + QDir::toNativeSeparators(players.Path()) + " no longer holds the record" +
           (one ? "" : "s") + " of " + Listed(aliases) + ".  This tournament keeps " + them +
           " on its roster, but without a player record: nothing is read from the player database or recorded there "
           "for " +
           them + ".";
}

/// The roster lines at `positions`, whose records, or the file that would show a rename to be theirs, could not be read
/// (`why`) to decide whether they are theirs, told in one message.
QString NotYetDecided(const PlayerFile& players, const TourRecord& tour, const std::vector<int>& positions,
                      const Failure& why) {
    QStringList named, aliases;
    for (const int position : positions) {
        aliases << tour.RosterAlias[position].Trimmed();
        named << aliases.back() + " (Id# " + QString::number(tour.RosterPlayerId[position]) + ")";
    }
    const bool one = positions.size() == 1;
    return "The player database " + QDir::toNativeSeparators(players.Path()) + " could not be read to decide whether " +
           (one ? "the record at the Id# of " : "the records at the Id#s of ") + Listed(named) +
           (one ? " is his: " : " are theirs: ") + why.Description +
           ".  Until the close of this tournament reads it again and decides, nothing is read from " +
           (one ? "that record" : "those records") + " or recorded there for " + Listed(aliases) + ".";
}

/// The decisions of `decisions` that the tournament in the file at `path` doesn't hold; all of them when it can't be
/// read.
std::vector<LineDecision> NotHeldBy(const QString& path, std::span<const LineDecision> decisions) {
    const TourFile file = ReadTourFile(path);
    std::vector<LineDecision> notHeld;
    for (const LineDecision& decision : decisions) {
        TourRecord held = file.Tour.value_or(TourRecord{});
        if (!file.Tour || ApplyDecisions(held, std::span(&decision, 1)))
            notHeld.push_back(decision);
    }
    return notHeld;
}

/// The decisions on the lines of `tour` in the operator's words: "the roster line of Bob is kept apart from the record
/// at its Id#".
QString DecisionsNamed(const TourRecord& tour, std::span<const LineDecision> decisions) {
    QStringList apart, bound;
    for (const LineDecision& decision : decisions)
        (decision.Apart ? apart : bound) << tour.RosterAlias[decision.Position].Trimmed();
    const auto named = [](const QStringList& aliases, const QString& how) {
        const bool one = aliases.size() == 1;
        return QString(one ? "the roster line of " : "the roster lines of ") + Listed(aliases) +
               (one ? " is " : " are ") + how + (one ? " the record at its Id#" : " the records at their Id#s");
    };
    QStringList told;
    if (!apart.isEmpty())
        told << named(apart, "kept apart from");
    if (!bound.isEmpty())
        told << named(bound, "bound again to");
    return told.join(", and ");
}

/// Puts into the file at `path` which lines of `decided` are kept apart, before the operator is told. The decisions
/// that it could not take, told: the open tournament keeps them, for the next chance to store them. `unkept`: the file
/// was to be kept as it was before this write, and could not be, so nothing is written.
std::vector<LineDecision> WriteDecisions(AppState& state, const QString& path, const TourRecord& decided,
                                         const std::optional<Failure>& unkept = std::nullopt) {
    if (IsUntitled(decided) || path.isEmpty())
        return {};
    std::vector<LineDecision> decisions;
    for (const int position : RosterPositions(decided))
        decisions.push_back({position, IsKeptApart(decided, position)});
    const std::optional<Replacement> replaced =
        unkept ? Replacement{.Failed = unkept} : StoreDecisions(path, decisions, true);
    if (replaced && replaced->Failed) {
        std::vector<LineDecision> unstored = NotHeldBy(path, decisions);
        if (unstored.empty())
            return {};
        state.prompts.Tell(QDir::toNativeSeparators(path) + " can't be written, so it doesn't hold yet that " +
                               DecisionsNamed(decided, unstored) +
                               ".  The tournament keeps it: it goes into the file at the next save, or when the "
                               "tournament is left, once the file can be written." +
                               (unkept ? "  " + NoCopyToKeep(path) : QString()),
                           {}, Severity::Exclamation);
        return unstored;
    }
    if (replaced && state.unconfirmedWrites.Tells(path, *replaced))
        state.prompts.Tell(SavedUnconfirmed("Tournament", path));
    return {};
}

/// Tells the lines kept apart in one message, then each rename, and renames those lines.
void TellAndRename(AppState& state, TourRecord& tour, const QStringList& apart,
                   const std::vector<std::pair<QString, QString>>& renamed) {
    if (!apart.isEmpty())
        state.prompts.Tell(LostPlayers(state.players, apart), {}, Severity::Exclamation);
    QHash<QString, QString> renames;
    for (const auto& [before, now] : renamed) {
        state.prompts.Tell("Please take note that Alias " + before + " has been changed to " + now +
                           " since the last time this tournament was loaded.  This tournament will now reflect the "
                           "new ID " +
                           now + ".");
        renames[before] = now;
    }
    RenamePlayers(tour, renames);
}

/// Renames the lines whose record the editor renamed, and keeps apart those whose record the player file doesn't
/// prove to be theirs, told in one message at each opening. The file keeps their Id#s and that they are kept apart, so
/// a database put back from a copy binds them again and a later rename doesn't.
RosterBinding BindRosterToRecords(AppState& state, TourRecord& tour, const QString& path,
                                  std::vector<LineDecision>& unstored) {
    const RosterFindings findings = BindRoster(tour, state.players);
    KeepDecisions(tour, findings);
    // In the file before the operator is told, lest a kill behind the message lose what he was told.
    unstored = WriteDecisions(state, path, tour);
    if (findings.Unreadable) {
        state.prompts.Tell("An error occured while loading this tournament.  Please use the 'Email' button from the "
                           "upcoming window and include the tournament file (xxx.tor) as an attachment.  We will "
                           "investigate the problem promptly.");
        state.errors.ReportError(*findings.Unreadable, "SetTour");
    }
    if (const std::vector<int> undecided = findings.Binding.Undecided(tour); !undecided.empty())
        state.prompts.Tell(NotYetDecided(state.players, tour, undecided, *findings.Unreadable), {},
                           Severity::Exclamation);
    TellAndRename(state, tour, findings.Apart, findings.Renames);
    return findings.Binding;
}

/// The record is made ready on the side, so timers that tick behind a message still see the last tournament whole.
/// `kept`: the file was kept as it was, since its next save changes it. `toKeep`: it is to be kept so before the first
/// write that lands, since it could not be written now.
Opening SetTour(AppState& state, TourRecord tour, const QString& path, bool kept = false, bool toKeep = false) {
    const QScopedValueRollback busy(state.Busy, true);
    tour.FileTitle = QFileInfo(path).fileName();
    const auto closedName = tour.Closed ? tour.TourName : decltype(tour.TourName)();
    tour.TourName = DisplayName(QFileInfo(path).fileName());
    const LoserOrder loserOrder = LoserOrderOf(tour);
    Upgrade(tour);
    Normalize(tour);
    TurnConfirmationOn(state, tour);

    const bool databaseSupport = BindToDatabase(tour, state.players);
    RosterBinding binding;
    std::vector<LineDecision> unstored;
    if (databaseSupport) {
        binding = BindRosterToRecords(state, tour, path, unstored);
    } else {
        TellOfForeignDatabase(state.prompts, tour);
        if (!tour.IsDrawn())
            return Opening::Refused;
    }
    if (tour.IsDrawn())
        tour.SetupLocked = true;
    if (!tour.WebLink.IsBlank())
        tour.WebLink = TournamentPage(state.myhall.WebBaseUrl.Trimmed(), tour.WebTourId.Trimmed());

    state.mytour = tour;
    state.DatabaseSupport = databaseSupport;
    state.Binding = binding;
    state.ClosedName = closedName;
    state.loserOrder = loserOrder;
    state.LateEntryId = 0;
    state.clocks.LoadData(tour);
    UpdateTourName(state, path);
    // Before anyone acts on its loading. What the opening made of a file that was kept as it was is its own until a
    // save writes it, so the decisions told to the operator are kept, and not made again at the next opening. The
    // decisions that the file could not take are the program's, not the operator's: they alone don't make the
    // tournament one to save, and each chance to write the file puts them in.
    state.TourOnDisk = IsUntitled(state.mytour) || kept ? QByteArray() : EncodeRecord(state.mytour);
    state.DecisionsUnstored = std::move(unstored);
    state.DecisionsLossTold = false;
    state.TourToKeep = toKeep ? path : QString();
    emit state.TourLoaded();
    emit state.TourChanged();
    return Opening::Opened;
}

enum class Keeping {
    /// Its next save changes nothing that the operator didn't.
    AsItIs,
    /// Its next save would change it, but it can't be written now: it is kept before the first write that lands.
    Later,
    /// Its next save changes it, and a copy keeps it as it was.
    Kept,
    /// It could be saved over, but no copy of it could be made.
    Refused,
};

/// A file that its next save would change beyond what the operator did is kept as it was before it is opened, and
/// told once: one of another length than a tournament's, which the save would cut or fill, one that an upgrade
/// changes or whose mark no release wrote, and one whose payout table is put right.
Keeping KeepBeforeChange(AppState& state, const TourFile& file, const QString& path) {
    constexpr qint64 Length = RecordSize<TourRecord>;
    std::optional<QString> changes = UpgradeNotice(file, path);
    if (const std::optional<QString> payout = PayoutNotice(file, path))
        changes = changes ? *changes + "  " + *payout : *payout;
    if (!file.WrongLength && !changes)
        return Keeping::AsItIs;
    const auto tell = [&](const QString& text) { state.prompts.Tell(text, {}, Severity::Exclamation); };
    // A file set aside by renaming it is gone from its place once kept, so its length is taken first.
    const qint64 size = QFileInfo(path).size();
    const bool writable = MayReplace(path);
    const std::optional<QString> kept = writable ? KeepBeside(path, Length) : std::nullopt;
    const Keeping keeping = !writable ? Keeping::Later : kept ? Keeping::Kept : Keeping::Refused;
    if (!file.WrongLength) {
        if (!writable)
            tell(*changes + "  It can't be written, so it stays as it is.");
        else if (!kept)
            tell(*changes + "  No copy of it could be made, so it is not opened: its next save would lose what it "
                            "holds now.");
        else
            tell(*changes + "  The file as it was is kept as " + QDir::toNativeSeparators(*kept) + ".");
        return keeping;
    }

    const QLocale english(QLocale::English);
    QString told = "The file " + QDir::toNativeSeparators(path) + " is " + english.toString(size) + " bytes long, " +
                   (size > Length ? "longer" : "shorter") + " than a tournament file, which holds " +
                   english.toString(Length) + ".";
    if (changes)
        told += "  " + *changes;
    const QString opens = size > Length ? "the tournament opens from its first " + english.toString(Length) + " bytes"
                                        : "the tournament opens with the rest empty";
    if (!writable)
        tell(told + "  It can't be written, so it stays as it is, and " + opens + ".");
    else if (!kept)
        tell(told + "  No copy of it could be made, so it is not opened, and stays as it is.");
    else
        tell(told + "  It is kept as it was in " + QDir::toNativeSeparators(*kept) + ", and " + opens +
             "; the next save writes a file of a tournament's length.");
    return keeping;
}

} // namespace

std::optional<Replacement> StoreDecisions(const QString& path, std::span<const LineDecision> decisions, bool opened) {
    const TourFile file = ReadTourFile(path);
    if (!file.Tour || (file.WrongLength && !opened))
        return std::nullopt;
    TourRecord stored = *file.Tour;
    // A file of another length was kept as it was by its opening, which told so, and takes a tournament's length, as
    // its next save would.
    if (!ApplyDecisions(stored, decisions))
        return std::nullopt;
    RemoveLeftoversOf(path);
    return ReplaceFile(path, EncodeRecord(stored));
}

bool StoreUnstoredDecisions(AppState& state, bool leaving) {
    if (state.DecisionsUnstored.empty() || IsUntitled(state.mytour))
        return true;
    const FirstWriteCopy copy = KeepBeforeFirstWrite(state);
    const std::optional<Replacement> stored = copy.Failed
                                                  ? Replacement{.Failed = copy.Failed}
                                                  : StoreDecisions(state.TourPath, state.DecisionsUnstored, true);
    TellKept(state, copy);
    // Nothing written is proof only where the file was read and holds them: one that can't be read proves nothing.
    const bool held = stored ? !stored->Failed : NotHeldBy(state.TourPath, state.DecisionsUnstored).empty();
    if (held) {
        state.DecisionsUnstored.clear();
        if (stored && state.unconfirmedWrites.Tells(state.TourPath, *stored))
            state.prompts.Tell(SavedUnconfirmed("Tournament", state.TourPath));
        return true;
    }
    if (leaving && !std::exchange(state.DecisionsLossTold, true)) {
        state.prompts.Tell(QDir::toNativeSeparators(state.TourPath) + " can't be written, so it can't keep that " +
                               DecisionsNamed(state.mytour, state.DecisionsUnstored) +
                               ": its next opening decides that again.",
                           {}, Severity::Exclamation);
    }
    return false;
}

void LoadTour(AppState& state) {
    TourRecord tour = NewTournament(state.myhall, state.mysettings);
    if (state.simulation) {
        tour.TableOpen = state.mytour.TableOpen;
        tour.SingleFinal = state.mytour.SingleFinal;
        tour.MinutesPerGame = static_cast<std::int16_t>(state.simulation->MinutesPerGame);
    }
    SetTour(state, tour, state.folders.DataFolder + tour.FileTitle.Trimmed());
}

Opening OpenTour(AppState& state, const QString& chosen) {
    // File names match in any letter case: "CUP.tor" is the file that a Save As of "CUP" replaced.
    const QString path = SpeltAsOnDisk(chosen);
    // A tournament kept outside the data folders has its temporaries of a killed save taken away here.
    RemoveLeftoversOf(path);
    const TourFile file = ReadTourFile(path);
    if (!file.Tour) {
        if (file.Error)
            state.errors.ReportError(*file.Error, "mnuOpenC");
        else
            state.prompts.Tell(QDir::toNativeSeparators(path) + " is not a tournament file, or is damaged.");
        return Opening::Failed;
    }
    const Keeping keeping = KeepBeforeChange(state, file, path);
    if (keeping == Keeping::Refused)
        return Opening::Failed;
    if (const std::optional<QString> name = NameNotice(QFileInfo(path).fileName()))
        state.prompts.Tell(*name, {}, Severity::Exclamation);
    const Opening opening = SetTour(state, *file.Tour, path, keeping == Keeping::Kept, keeping == Keeping::Later);
    if (opening == Opening::Opened && state.mytour.State == TournamentState::Completed && !state.mytour.Closed) {
        state.prompts.Tell("This tournament is currently awaiting final results confirmation.  Please right click the "
                           "current champion as listed on the chart to close the tournament and register results in "
                           "individual player's record.");
    }
    return opening;
}

bool DecideUndecidedLines(AppState& state) {
    TourRecord& tour = state.mytour;
    // Whether its file holds all that the operator did, before the decisions change the tournament.
    const bool onDisk = state.TourSaved();
    const std::vector<int> undecided = state.Binding.Undecided(tour);
    if (!state.DatabaseSupport || undecided.empty())
        return true;
    const RosterFindings findings = BindRoster(tour, state.players);
    if (findings.Unreadable)
        return false;
    QStringList apart;
    std::vector<std::pair<QString, QString>> renames;
    for (const int position : undecided) {
        const int id = tour.RosterPlayerId[position];
        const QString alias = tour.RosterAlias[position].Trimmed();
        if (findings.Binding.PlayerId(tour, position) == id) {
            state.Binding.Bind(id, alias);
            if (const auto rename = std::ranges::find(findings.Renames, alias, &std::pair<QString, QString>::first);
                rename != findings.Renames.end())
                renames.push_back(*rename);
        } else {
            state.Binding.KeepApart(id, alias);
            SetKeptApart(tour, position, true);
            apart << alias;
        }
    }
    if (!apart.isEmpty()) {
        // This may be the first write to land on a file that its opening could not keep as it was: it is kept first.
        const FirstWriteCopy copy = KeepBeforeFirstWrite(state);
        const std::vector<LineDecision> unstored = WriteDecisions(state, state.TourPath, tour, copy.Failed);
        TellKept(state, copy);
        // The file holds what the tournament holds, but for the decisions it could not take.
        if (onDisk)
            state.TourOnDisk = EncodeRecord(tour);
        for (const LineDecision& decision : unstored) {
            std::erase_if(state.DecisionsUnstored,
                          [&](const LineDecision& held) { return held.Position == decision.Position; });
            state.DecisionsUnstored.push_back(decision);
        }
    }
    TellAndRename(state, tour, apart, renames);
    return true;
}

} // namespace tournament
