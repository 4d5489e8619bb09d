/*
 * Applies the rules that tie the hall's defaults to e-mail registration and to the open
 * tournament. StoreEmail and CheckProfile hand back a Refusal for the caller to show, or nothing
 * when all is well. The two functions that take the AppState also carry defaults over to the
 * tournament and announce that with TourChanged.
 */
#include "hall/hall_profile.h"

#include "core/names.h"
#include "hall/payout_checks.h"

#include <utility>

namespace hall {

std::optional<Refusal> StoreEmail(HallRecord& hall, const QString& address) {
    if (ValidateEmail(address)) {
        hall.Email = address;
        return std::nullopt;
    }
    // Registration goes off whatever its value was; the old value just picks the message. A second
    // try with the same bad address therefore gets the general text. The stored address stays as
    // it was.
    if (std::exchange(hall.EmailRegistration, 0) == 1) {
        return Refusal{Refusal::Email, "You must enter a valid email address in order to accept email registration.  "
                                       "Please correct and reset the option..."};
    }
    return Refusal{Refusal::Email,
                   "The email address as entered is not properly formatted. (Usage; user@example.com with no space)"};
}

std::optional<Refusal> CheckProfile(const HallRecord& hall, const QString& appTitle) {
    if (!HasIdentity(hall)) {
        return Refusal{Refusal::Identity, "You must complete the minimum \"Hall setup\" fields (shown in red) prior to "
                                          "creating or publishing any new tournaments."};
    }
    for (const bool single : {true, false}) {
        if (!IsBalanced(StandardTable(hall.dbltable, single))) {
            return Refusal{Refusal::Payout,
                           QString("There are errors in your %1 elimination payout distribution.  The payout table "
                                   "must be balanced prior to accessing other features.  You may either reset to %2's "
                                   "default or correct your table.")
                               .arg(single ? "single" : "double", appTitle)};
        }
    }
    return std::nullopt;
}

bool SaveProfile(AppState& state) {
    // The races are copied before the hall is saved, so the tournament has them even if SaveHall
    // returns false. The signal waits until the whole table is filled.
    if (IsUntitled(state.mytour)) {
        for (int round = 1; round <= RaceRounds; ++round)
            state.mytour.RaceTable[round] = state.myhall.DefaultRace[round];
        emit state.TourChanged();
    }
    return state.SaveHall();
}

void SetDefaultSingleFinal(AppState& state, bool singleFinal) {
    state.myhall.DefaultSingleFinal = singleFinal;
    // Once a format is chosen, the tournament keeps its own setting. The hall's new default is
    // changed in memory here, not written to file.
    if (state.mytour.Elimination == EliminationFormat::NotChosen) {
        state.mytour.SingleFinal = singleFinal;
        emit state.TourChanged();
    }
}

} // namespace hall
