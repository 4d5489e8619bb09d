#include "tournament/line_decisions.h"

#include "base/text.h"
#include "tournament/aliases.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

#include <QDir>

#include <algorithm>
#include <utility>
#include <vector>

namespace tournament {
namespace {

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

} // namespace

// The file keeps their Id#s and that they are kept apart, so a database put back from a copy binds them again and a
// later rename doesn't.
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
