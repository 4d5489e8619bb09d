#pragma once

#include "bracket/live_bracket.h"
#include "support/test_hall.h"

#include <optional>

/// A hall that draws and plays its tournament by the bracket's rules alone, with no tables and no dialogs. Each step
/// ends with `TourChanged`.
class PlayingHall : public TestHall {
public:
    using TestHall::TestHall;

    bracket::LiveBracket Bracket() const { return bracket::LiveBracket(state); }

    /// Draws those who are registered in roster order, saving the tournament as "cup.tor" if it has no name.
    void Draw();
    /// Sets the event up, registers the players, and draws.
    void Draw(EliminationFormat format, const QStringList& aliases);
    void Draw(EliminationFormat format, int players);

    /// The slot in which a player has a match to play.
    bracket::BracketSlot SlotOf(const QString& alias) const;
    /// The match that is called next or, failing that, any that has both its players.
    std::optional<bracket::BracketSlot> NextMatch() const;

    void Win(const QString& alias);
    /// Plays up to so many matches in calling order. The upper player wins each, so the first on the roster never
    /// loses.
    void Play(int matches);
    void PlayToChampion() { Play(MatchCount); }
    /// Plays to the end, closes, records the histories and saves.
    void PlayToClose();

    /// The entries in use, oldest first.
    std::vector<HistoryEntry> HistoryOf(const QString& alias) const;
};

/// The entries in use of every player of a file, by Id#, each as the file holds it.
std::vector<std::vector<QByteArray>> EntriesById(const PlayerFile& players);
