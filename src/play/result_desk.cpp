#include "play/result_desk.h"

#include "bracket/histories.h"
#include "bracket/live_bracket.h"
#include "bracket/results.h"
#include "calcutta/results.h"
#include "play/tables.h"
#include "tournament/saving.h"
#include "tournament/state_line.h"

namespace play {
namespace {

using bracket::BracketSlot;
using bracket::Opponent;

void FreeTableOf(AppState& state, BracketSlot slot) {
    if (const auto table = TableOf(state.mytour, state.mytour.NameAt(slot)))
        FreeTable(state, *table);
}

/// After a correction, each of the two takes the other's seat. Gives what the operator is to be told.
QStringList ExchangeSeats(AppState& state, const QString& winner, const QString& loser) {
    TourRecord& tour = state.mytour;
    QStringList notes;
    for (int table = 0; table < TableCount; ++table) {
        QString note;
        for (Text<8>* seat : {&tour.TablePlayer1[table], &tour.TablePlayer2[table]}) {
            const QString seated = seat->Trimmed();
            if (seated != winner && seated != loser)
                continue;
            *seat = seated == winner ? loser : winner;
            if (note.isEmpty() || seated == loser)
                note = seated + " currently at " + state.presentation.TableNoun + " #" + QString::number(table + 1) +
                       " will now be replaced by " + seat->Trimmed();
        }
        if (!note.isEmpty())
            notes << note;
    }
    return notes;
}

/// Cancels the match that a player has begun, if any. Gives what the operator is to be told.
QStringList WithdrawFromTable(AppState& state, const QString& alias) {
    const TourRecord& tour = state.mytour;
    const std::optional<int> table = TableOf(tour, alias);
    if (!table)
        return {};
    const QString note = "Note that " + tour.TablePlayer1[*table].Trimmed() + " and " +
                         tour.TablePlayer2[*table].Trimmed() + " will be withdrawn from " +
                         state.presentation.TableNoun + " # " + QString::number(*table + 1);
    FreeTable(state, *table);
    return {note};
}

/// A note waits for the operator, and a kill meanwhile would lose the change it tells of: the file takes it first.
void SaveThenTell(AppState& state, const QStringList& notes) {
    if (notes.isEmpty())
        return;
    tournament::AutoSave(state);
    for (const QString& note : notes)
        state.prompts.Tell(note);
}

} // namespace

ResultDesk::ResultDesk(AppState& state, Confirm confirm, QObject* parent)
    : QObject(parent), state_(state), confirm_(std::move(confirm)) {}

void ResultDesk::RegisterWin(BracketSlot slot) {
    const SlotState match = state_.mytour.SlotState[slot];
    if (tournament::RefuseIfClosed(state_) || slot == bracket::ChampionSlot(state_.mytour) ||
        (match != SlotState::InProgress && match != SlotState::Finished))
        return;
    const std::optional<bracket::Outcome> outcome =
        match == SlotState::Finished ? TakeCorrection(slot) : TakeResult(slot);
    if (!outcome)
        return;

    state_.PlaySoundRes(SoundId::Result);
    const QString winner = state_.mytour.NameAt(slot);
    const QString loser = state_.mytour.NameAt(Opponent(slot));
    // A corrected first final may have cancelled a second one that was under way.
    if (match == SlotState::InProgress || outcome->ChampionDecided)
        FreeTableOf(state_, slot);
    const QStringList notes = match == SlotState::Finished ? ExchangeSeats(state_, winner, loser) : QStringList();
    emit state_.TourChanged();
    if (outcome->ChampionDecided) {
        // The deciding result is kept at once, as every other is: only the close waits for the champion's
        // confirmation, which may stay on screen for a while.
        tournament::AutoSave(state_);
        CloseTour();
        return;
    }

    emit FlashMessage(winner + (outcome->LoserNewSlot ? " defeated " : " has eliminated ") + loser);
    SaveThenTell(state_, notes);
    if (!state_.mytour.IsSingle())
        emit Moved(outcome->WinnerNewSlot, outcome->LoserNewSlot.value_or(outcome->WinnerCameFrom));
}

std::optional<bracket::Outcome> ResultDesk::TakeResult(BracketSlot winner) {
    if (state_.mytour.ConfirmWins && !IsConfirmed({Confirmation::NewResult, winner}))
        return std::nullopt;
    return bracket::MoveWinner(state_.mytour, bracket::ShapeOf(state_), winner);
}

std::optional<bracket::Outcome> ResultDesk::TakeCorrection(BracketSlot winner) {
    const bracket::BracketShape shape = bracket::ShapeOf(state_);
    if (Refuses(bracket::CheckCorrection(state_.mytour, shape, winner)) ||
        !IsConfirmed({Confirmation::Correction, winner}))
        return std::nullopt;
    return bracket::CorrectWinner(state_.mytour, shape, winner);
}

bool ResultDesk::IsConfirmed(const Confirmation& confirmation) {
    GuardTable2(state_);
    return !state_.mysettings.ConfirmWinner || confirm_(confirmation);
}

bool ResultDesk::Refuses(const std::optional<bracket::Refusal>& refusal) {
    if (!refusal)
        return false;
    state_.prompts.Tell(refusal->Text);
    if (refusal->Obstacle)
        emit Obstructed(*refusal->Obstacle);
    return true;
}

void ResultDesk::UpdateScore(BracketSlot slot) {
    if (slot == bracket::ChampionSlot(state_.mytour)) {
        state_.prompts.Tell("Tournament winner.  No match Results & Scores recorded here.");
        return;
    }
    if (!AgreesToRecord() || !IsConfirmed({Confirmation::Edit, bracket::LiveBracket(state_).WinnerOf(slot)}))
        return;
    emit state_.TourChanged();
    if (!state_.IsSimulation())
        tournament::SaveTour(state_);
}

bool ResultDesk::AgreesToRecord() {
    if (state_.mysettings.ConfirmWinner)
        return true;
    if (!state_.prompts.Confirm("You current settings indicate that you are not recording Results & Scores.  Would "
                                "you like to change this setting?"))
        return false;
    state_.prompts.Tell("Select which data to record from the top left options of the upcoming Confirmation Window.");
    state_.mysettings.ConfirmWinner = true;
    state_.SaveSettings();
    return true;
}

void ResultDesk::ReturnToInProgress(BracketSlot slot) {
    const bracket::LiveBracket live(state_);
    if (tournament::RefuseIfClosed(state_) || Refuses(bracket::CheckTakeBack(state_.mytour, live.Shape(), slot)))
        return;
    const BracketSlot winner = live.WinnerOf(slot);
    bracket::TakeBack(state_.mytour, live.Shape(), slot);
    QStringList notes = WithdrawFromTable(state_, live.Name(winner));
    notes << WithdrawFromTable(state_, live.Name(Opponent(winner)));
    emit state_.TourChanged();
    emit FlashMessage({});
    SaveThenTell(state_, notes);
}

void ResultDesk::ReturnToWaiting(BracketSlot slot) {
    FreeTableOf(state_, slot);
    state_.mytour.RackShown[bracket::RackOf(slot)] = true;
    emit state_.TourChanged();
}

void ResultDesk::CloseTour() {
    TourRecord& tour = state_.mytour;
    if (tournament::RefuseIfClosed(state_))
        return;
    const bool confirmed = confirm_({Confirmation::Champion, bracket::ChampionSlot(tour)});
    if (state_.IsSimulation()) {
        EndSimulation(confirmed);
        return;
    }
    if (!confirmed) {
        // The final's result stays in hand for corrections: a save of it that the disk refused is tried again at this
        // answer, and told only if it fails again.
        if (state_.AutoSaveActive() && !state_.TourIsOnDisk())
            tournament::SaveTour(state_);
        state_.prompts.Tell(
            "Make required corrections, and right click the tournament champion's position when ready to confirm.");
        return;
    }

    if (tour.HasCalcutta())
        calcutta::SettleCalcutta(tour, state_.prompts);
    // Histories are written only once the file says closed: an open file could be closed, and counted, again.
    const bool closed = bracket::SaveClosed(state_);
    emit state_.TourChanged();
    if (!closed)
        return;
    state_.PlaySoundRes(SoundId::Result);
    bracket::RecordResults(state_);
    emit Closed();
}

void ResultDesk::EndSimulation(bool confirmed) {
    state_.prompts.Tell(confirmed ? "During normal tournament, this action records ranking data in each individual "
                                    "player's record. Simulation ended."
                                  : "Under real tournament condition, you would be required to make your corrections, "
                                    "and right click the tournament champion's position when ready to confirm and "
                                    "close the tournament.  Simulation ended.");
    state_.mytour.Closed = true;
    emit state_.TourChanged();
    if (confirmed)
        emit Closed();
}

QString CalcuttaWinnerLine(const TourRecord& tour) {
    if (!tour.HasCalcutta())
        return {};
    // Worked out afresh, since the file of an older release may not hold the prizes.
    TourRecord paid = tour;
    calcutta::CalcuttaPrizes(paid, calcutta::ComputeCalcutta(tour), bracket::GetStandings(tour));
    return calcutta::WinnerLine(paid, bracket::Champion(tour));
}

} // namespace play
