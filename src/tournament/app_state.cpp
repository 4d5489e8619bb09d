/*
 * Answers questions about the open tournament and carries out changes to the player database. The
 * questions are worked out afresh from the records in memory on each call, and some take another
 * path while a simulation is present. AppendPlayer and ChangePlayer write through `players`, tell
 * the operator of a failed write, and emit PlayersChanged only once the write has succeeded, so
 * panels don't redraw for a change that was not made.
 */
#include "tournament/app_state.h"

#include "base/files.h"
#include "core/version_mark.h"
#include "tournament/held_ids.h"
#include "tournament/start_up.h"

#include <QDir>
#include <QFileInfo>

// Base classes are built before members, so `folders` and `clock` are already the platform's when
// the members take them.
AppState::AppState(const Platform& platform) : Platform(platform), deployment(folders.ProgramFolder), clocks(clock) {}

bool AppState::TourSaved() const {
    // A file taken away behind the program's back holds nothing, whatever the program wrote there.
    return !TourOnDisk.isEmpty() && TourOnDisk == EncodeRecord(mytour) && QFileInfo::exists(TourPath);
}

int AppState::PlayerIdAt(int position) const {
    return DatabaseSupport ? Binding.PlayerId(mytour, position) : 0;
}

bool AppState::LineKeptApart(int position) const {
    return DatabaseSupport && Binding.KeptApart(mytour, position);
}

bool AppState::LineUndecided(int position) const {
    return DatabaseSupport && Binding.Undecided(mytour, position);
}

std::optional<int> AppState::PositionOfPlayer(int id) const {
    return DatabaseSupport ? Binding.PositionOf(mytour, id) : std::nullopt;
}

int AppState::EntryCount() const {
    if (!simulation)
        return RosterCount(mytour);
    int count = 0;
    while (count < MaxPlayers && !mytour.RosterAlias[count + 1].IsBlank())
        ++count;
    return count;
}

namespace {
constexpr int SmallBracket = 32;
}

bool LaidOutFor64(const TourRecord& tour) {
    return IsOlderThan(tour.FormatRevision, u'K') ||
           std::count_if(tour.RosterSex.begin() + 1, tour.RosterSex.end(),
                         [](SexCode sex) { return sex > SexCode::Empty; }) > SmallBracket;
}

bool AppState::Bracket64() const {
    if (simulation)
        return std::max(simulation->Players, EntryCount()) > SmallBracket;
    return LaidOutFor64(mytour);
}

std::optional<int> AppState::AppendPlayer(const PlayerRecord& record) {
    // A count that a start could not put right is put right as a start does, and told so, before anyone takes an Id#.
    if (PlayerFile current; current.Open(players.Path()) && current.NeedsRepair()) {
        players = current;
        tournament::RepairPlayerCount(*this);
        if (players.NeedsRepair())
            return std::nullopt;
    }
    // Made after the repair, since that may have replaced `players`, and passed as a function so
    // that the identity is read when it is called.
    const auto heldElsewhere = [this] { return tournament::HighestIdHeld(folders, players.DatabaseId()); };
    const std::optional<int> id = players.Append(record, UniStr(random), heldElsewhere);
    if (!id) {
        // The particular reasons come first, each with its own message; what is left is reported
        // as a failed save.
        if (players.Refusal()) {
            prompts.Tell(NoPlayerFile(players));
            return std::nullopt;
        }
        if (players.IsOversized()) {
            prompts.Tell(OversizedPlayerFile(players) + "  No player can be added until it is mended or taken away.");
            return std::nullopt;
        }
        if (players.IsFull()) {
            prompts.Tell("The player database is full.");
            return std::nullopt;
        }
        if (players.IsTorn()) {
            prompts.Tell(TornPlayerFileTakesNoPlayer(players));
            return std::nullopt;
        }
        const QString traces = "  The file could not be put back as it was, so the program may find part of this "
                               "player in it when it next starts.";
        prompts.Tell(NotAbleToSave("Player", players.Path()) + (players.AppendLeftTraces() ? traces : QString()));
        return std::nullopt;
    }
    // The player has been added by now, so this is a warning and not a failure: the Id# is still
    // returned.
    if (unconfirmedWrites.Tells(players.Path(), players.Unconfirmed().has_value()))
        prompts.Tell(SavedUnconfirmed("Player", players.Path()));
    // The first record gives the database its identity.
    if (*id == 1 && DatabaseSupport)
        mytour.DatabaseId = players.DatabaseId();
    emit PlayersChanged();
    return id;
}

bool AppState::ChangePlayer(int id, const std::function<void(PlayerRecord&)>& edit) {
    // Tested before the change, so that a lost record gets its own message and `edit` is not run
    // on it here.
    if (players.Holds(id) && players.IsLost(id)) {
        prompts.Tell(QString("The player database %1 holds no player at Id# %2, so nothing was written.")
                         .arg(QDir::toNativeSeparators(players.Path()))
                         .arg(id));
        return false;
    }
    if (!players.Change(id, edit)) {
        prompts.Tell(NotAbleToSave("Player", players.Path()));
        return false;
    }
    if (unconfirmedWrites.Tells(players.Path(), players.Unconfirmed().has_value()))
        prompts.Tell(SavedUnconfirmed("Player", players.Path()));
    emit PlayersChanged();
    return true;
}

void AppState::PlaySoundRes(SoundId sound) {
    if (!mysettings.SoundOff && !Busy)
        speaker.Play(sound);
}
