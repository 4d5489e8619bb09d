#pragma once

#include "base/prompts.h"
#include "tournament/tour_record.h"

#include <QString>

#include <optional>
#include <vector>

namespace calcutta {

/// Whoever buys a competitor.
struct Owner {
    QString Name;
    QString Address;
    QString City;
    QString Contact;
    QString Memo;
    QString IdCard;
};

/// The sale of one competitor. He is unsold while the owner's name is empty.
struct Wager {
    Owner By;
    double Amount = 0;
    bool Split = false;
    bool Paid = false;
};

Wager WagerAt(const TourRecord& tour, int position);
void StoreWager(TourRecord& tour, int position, const Wager& wager);

/// The roster positions that money is waged on.
std::vector<int> AuctionedPositions(const TourRecord& tour);

/// Where the manager's work stands.
struct Auction {
    /// The roster position of the competitor in hand, or 0.
    int Position = 0;
    bool EditingTable = false;
};

constexpr auto FinishEditingFirst = "Please complete your payout editing before going any further.";
constexpr auto TournamentStarted = "Tournament started, no Calcutta modification allowed.";
constexpr auto SelectCompetitorFirst = "You must first select a competitor from the above listing.";

/// The terms of a sale (name, amount, split) are fixed by the draw; its details never are.
enum class WagerPart { Terms, Details };

/// Why that part of the wager in hand can't be changed now.
std::optional<QString> WagerRefusal(const TourRecord& tour, const Auction& auction, WagerPart part);
std::optional<QString> AllotmentRefusal(const TourRecord& tour, const Auction& auction);

/// Once money is waged, reminds the operator to tell the owners of a change to `subject`.
void RemindOfWagers(const TourRecord& tour, Prompts& prompts, const QString& subject);

} // namespace calcutta
