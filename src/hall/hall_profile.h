#pragma once

#include "tournament/app_state.h"

#include <optional>

namespace hall {

/// Why a profile can't be saved.
struct Refusal {
    enum Subject { Email, Identity, Payout };

    Subject About;
    QString Text;
};

/// Stores a blank or well-formed address. A malformed one is refused, and switches registration by e-mail off.
std::optional<Refusal> StoreEmail(HallRecord& hall, const QString& address);

/// The first of: a required field is missing, the single table is unbalanced, the double table is.
std::optional<Refusal> CheckProfile(const HallRecord& hall, const QString& appTitle);

/// Writes the hall file, and gives the default races to a tournament that was never saved.
bool SaveProfile(AppState& state);

/// A tournament whose format is still open follows the default.
void SetDefaultSingleFinal(AppState& state, bool singleFinal);

} // namespace hall
