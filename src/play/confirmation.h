#pragma once

// What the confirmation window says, checks and stores.

#include "bracket/slots.h"

#include <array>
#include <optional>

namespace play {

/// What the operator is asked to confirm.
struct Confirmation {
    enum Purpose { NewResult, Correction, Edit, Champion };

    Purpose For = NewResult;
    /// The slot of the match's winner, or the champion's.
    bracket::BracketSlot Winner = 0;
};

QString Heading(const Confirmation& confirmation);
QString Question(const TourRecord& tour, const Confirmation& confirmation);

/// A player's full name and level.
QString IdentityLine(const AppState& state, bracket::BracketSlot slot);
/// Empty in a tournament without handicap.
QString SpotLine(const AppState& state, bracket::BracketSlot slot);

/// The boxes of games and scores.
enum ScoreBox { WinnerScore, LoserScore, LoserGames };
using ScoreEntries = std::array<QString, 3>;

/// What is recorded for the match of `slot`; empty where nothing is.
ScoreEntries RecordedEntries(const TourRecord& tour, bracket::BracketSlot slot);

/// What the boxes start with. Scores that are not being recorded lie in their hidden boxes, and so survive.
ScoreEntries InitialEntries(const TourRecord& tour, const Confirmation& confirmation);

struct EntryFault {
    QString Text;
    ScoreBox Box;
};

/// Only what the tournament records is checked.
std::optional<EntryFault> CheckEntries(const AppState& state, bracket::BracketSlot winner, const ScoreEntries& entries);

void StoreEntries(TourRecord& tour, bracket::BracketSlot slot, const ScoreEntries& entries);

/// Games can't be recorded while the races should come from a table #2 that is not well formed, which is told.
void SetRecordGames(AppState& state, bool record);
/// Before a confirmation: stops the recording of games for that reason, and saves.
void GuardTable2(AppState& state);

} // namespace play
