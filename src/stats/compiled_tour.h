#pragma once

#include "calcutta/prizes.h"
#include "setup/prizes.h"
#include "stats/tour_folder.h"
#include "tournament/app_state.h"
#include "tournament/binding.h"

#include <span>

namespace stats {

/// The labels of a format's place groups; element 0 is group 1.
std::span<const char* const> PlaceLabels(bool single);

/// What a registered player, and whoever bought him in the Calcutta, took home.
struct Winnings {
    double FeePrize = 0;
    double CalcuttaShare = 0;
    double OwnerShare = 0;
};

/// A closed tournament, with its places and prizes worked out.
class CompiledTour {
public:
    /// A tournament that does not hold its places yet gets them, in its file at `path`, read as `read`, too. Its
    /// roster is bound to the player file whose aliases are `players`, and the decisions go into the file as well.
    /// The operator is told when that file cannot be written, with the lines that it would have kept apart, or as
    /// `unconfirmed` decides when the disk did not confirm it, and when the payout table has no range for the field.
    /// The temporaries that a killed write left beside the file are the caller's to take away, once for a folder.
    CompiledTour(const WholeTour& read, const QString& path, Prompts& prompts, UnconfirmedWrites& unconfirmed,
                 const tournament::PlayerAliases& players);

    const TourRecord& Tour() const { return tour_; }

    /// The Id# of the record that is the player of a roster line; 0 for a line kept apart from its record.
    int PlayerId(int position) const { return binding_.PlayerId(tour_, position); }
    /// The roster line whose player is the record at `id`.
    std::optional<int> PositionOf(int id) const { return binding_.PositionOf(tour_, id); }

    /// The place group of a roster position; 0 when its player was never placed.
    int PlaceGroup(int position) const;
    /// Empty when he was never placed.
    QString PlaceLabel(int position) const;
    int Points(const HallRecord& hall, int position) const;
    Winnings WinningsOf(int position) const;

    /// The roster positions that were placed, best first.
    std::vector<int> Ranking() const;

    /// "50.00 / 5th & 6th / Ann Smith - Bob Smith", a line for each place group.
    QStringList PlaceSummary(const PlayerFile& players) const;

private:
    double CalcuttaPrize(int placeGroup) const;

    TourRecord tour_;
    tournament::RosterBinding binding_;
    setup::Prizes prizes_;
    calcutta::CalcuttaMoney calcutta_;
};

/// A player's name, or a team's display name; "N/A" when the database has none, or for Id# 0.
QString PlayerFullName(const PlayerFile& players, int id);

} // namespace stats
