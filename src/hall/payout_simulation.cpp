/*
 * Works out what a payout table would pay at an example event, either for one field size or for
 * every range at its bound. Both functions get their columns from AmountsOf and keep one list per
 * range, so results line up with the table.
 */
#include "hall/payout_simulation.h"

#include "base/numbers.h"

namespace hall {
namespace {

QStringList AmountsOf(const PayoutRange& range, const ExampleEvent& event, double players) {
    // Added money is not reduced by the prize percentage: 16 players at 25 make 400, 90% of that
    // is 360, and 100 added gives 460.
    const double purse = PrizeShare(players * event.EntryFee, event.PrizePercent) + event.AddedMoney;
    QStringList amounts;
    for (const double percent : range.Percents)
        amounts << (percent > 0 ? FormatMoney(percent / 100 * purse) : QString());
    return amounts;
}

} // namespace

std::optional<ExampleAmounts> SimulateField(const PayoutTable& table, const ExampleEvent& event, int players) {
    const PayoutRange* matched = RangeFor(table, players);
    if (!matched)
        return std::nullopt;
    ExampleAmounts amounts;
    for (const PayoutRange& range : table.Ranges)
        amounts.append(&range == matched ? AmountsOf(range, event, players) : QStringList());
    return amounts;
}

ExampleAmounts SimulateAllRanges(const PayoutTable& table, const ExampleEvent& event) {
    ExampleAmounts amounts;
    for (const PayoutRange& range : table.Ranges)
        amounts.append(AmountsOf(range, event, range.Bound));
    return amounts;
}

} // namespace hall
