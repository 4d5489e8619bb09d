#pragma once

#include "hall/payout_table.h"

#include <QStringList>

#include <optional>

namespace hall {

/// The money of a made-up tournament on which a payout table is tried.
struct ExampleEvent {
    double EntryFee = 0;
    double AddedMoney = 0;
    double PrizePercent = 0;
};

/// By range, then by place group: each player's share, to the cent and not adjusted to add up. Empty where unpaid.
using ExampleAmounts = QList<QStringList>;

/// Only the range that serves `players` is filled in; nothing when there is none.
std::optional<ExampleAmounts> SimulateField(const PayoutTable& table, const ExampleEvent& event, int players);

/// Each range for the largest field that it serves.
ExampleAmounts SimulateAllRanges(const PayoutTable& table, const ExampleEvent& event);

} // namespace hall
