/*
 * Plays a tournament by calling the bracket's functions directly on the hall's state. Drawing
 * places the roster and the bye, after which matches are taken one at a time from NextMatch, and
 * the winner is moved on. Closing saves first and records the results afterwards. Reading a
 * history goes from alias to roster position to player record.
 */
#include "support/playing_hall.h"

#include "bracket/byes.h"
#include "bracket/histories.h"
#include "bracket/identity.h"
#include "bracket/moves.h"
#include "bracket/results.h"
#include "bracket/statuses.h"
#include "tournament/saving.h"

void PlayingHall::Draw() {
    if (IsUntitled(Tour()))
        SaveAs();
    bracket::PlaceRoster(state);
    bracket::AssignBye(state);
}

void PlayingHall::Draw(EliminationFormat format, const QStringList& aliases) {
    SetUpEvent(format);
    Register(aliases);
    Draw();
}

void PlayingHall::Draw(EliminationFormat format, int players) {
    SetUpEvent(format);
    Register(players);
    Draw();
}

bracket::BracketSlot PlayingHall::SlotOf(const QString& alias) const {
    // Throws std::bad_optional_access when the player has no match to play, which ends the test.
    return Bracket().PlayingSlotOf(alias).value();
}

std::optional<bracket::BracketSlot> PlayingHall::NextMatch() const {
    if (const auto call = bracket::UpdateStatus(state.mytour).NextCall)
        return call;
    for (bracket::BracketSlot slot = 1; slot < SlotCount; ++slot) {
        if (state.mytour.SlotState[slot] == SlotState::InProgress)
            return slot;
    }
    return std::nullopt;
}

void PlayingHall::Win(const QString& alias) {
    bracket::MoveWinner(Tour(), bracket::ShapeOf(state), SlotOf(alias));
    emit state.TourChanged();
}

void PlayingHall::Play(int matches) {
    // The next match is asked for anew after each win, since a win changes what can be played. The
    // loop also ends when none is left, so MatchCount is only an upper bound.
    for (auto slot = NextMatch(); slot && matches-- > 0; slot = NextMatch())
        bracket::MoveWinner(Tour(), bracket::ShapeOf(state), *slot);
    emit state.TourChanged();
}

void PlayingHall::PlayToClose() {
    PlayToChampion();
    EXPECT_TRUE(bracket::SaveClosed(state));
    bracket::RecordResults(state);
    emit state.TourChanged();
}

std::vector<HistoryEntry> PlayingHall::HistoryOf(const QString& alias) const {
    const int position = PositionOfAlias(state.mytour, alias).value();
    const PlayerRecord player = state.players.Read(state.mytour.RosterPlayerId[position]).value();
    std::vector<HistoryEntry> entries;
    std::ranges::copy_if(player.History, std::back_inserter(entries),
                         [](const HistoryEntry& entry) { return bool{entry.Used}; });
    return entries;
}

std::vector<std::vector<QByteArray>> EntriesById(const PlayerFile& players) {
    // One list more than there are players, so that an Id# is the index: three players give lists
    // 0 to 3, and list 0 stays empty.
    std::vector<std::vector<QByteArray>> entries(players.Count() + 1);
    for (int id = 1; id <= players.Count(); ++id) {
        const PlayerRecord player = players.Read(id).value();
        for (const HistoryEntry& entry : player.History) {
            if (entry.Used)
                entries[id].push_back(EncodeRecord(entry));
        }
    }
    return entries;
}
