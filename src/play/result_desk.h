#pragma once

#include "bracket/moves.h"
#include "play/confirmation.h"

#include <QObject>

#include <functional>

namespace play {

/// Takes the operator's results, from the first match to the confirmation of the champion. Each command ends by
/// emitting `AppState::TourChanged`; the automatic save is left to the menu that gave it, but for the result that
/// decides the champion, which is saved before the champion is asked for, and a change that moves a player seated at
/// a table, which is saved before its note.
class ResultDesk : public QObject {
    Q_OBJECT
public:
    /// Shows the confirmation window, which stores the games and scores. True when the operator agrees.
    using Confirm = std::function<bool(const Confirmation&)>;

    ResultDesk(AppState& state, Confirm confirm, QObject* parent = nullptr);

    /// The player at `slot` has won. On a finished match this is a correction.
    void RegisterWin(bracket::BracketSlot slot);

    /// Edits the games and scores of a finished match, even in a closed tournament.
    void UpdateScore(bracket::BracketSlot slot);

    /// Takes a result back.
    void ReturnToInProgress(bracket::BracketSlot slot);

    /// Takes a match off its table.
    void ReturnToWaiting(bracket::BracketSlot slot);

    /// Has the champion confirmed, then closes the tournament for good and records the players' histories.
    void CloseTour();

signals:
    /// For the message line, which an empty text clears.
    void FlashMessage(const QString& text);
    /// The two slots that show where a result has led.
    void Moved(int winnerSlot, int otherSlot);
    /// The later match that stands in the way of a change.
    void Obstructed(int slot);
    void Closed();

private:
    bool IsConfirmed(const Confirmation& confirmation);
    bool Refuses(const std::optional<bracket::Refusal>& refusal);
    std::optional<bracket::Outcome> TakeResult(bracket::BracketSlot winner);
    std::optional<bracket::Outcome> TakeCorrection(bracket::BracketSlot winner);
    bool AgreesToRecord();
    void EndSimulation(bool confirmed);

    AppState& state_;
    Confirm confirm_;
};

/// What the winner panel says of the Calcutta; empty without one.
QString CalcuttaWinnerLine(const TourRecord& tour);

} // namespace play
