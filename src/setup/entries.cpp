/*
 * Checks changes to the entry limits, the groups admitted and the Calcutta option against the
 * players already registered. The functions that change something tell the operator what stands in
 * the way and return false, or store the value, emit TourChanged and return true. ChooseMaxEntries
 * can also store a corrected maximum while returning false. The five admission flags share one
 * lookup, FlagOf, and Objection decides whether one of them may change.
 */
#include "setup/entries.h"

#include "base/money.h"
#include "core/names.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>

namespace setup {
namespace {

// The order must follow the numeric values of Entrants. A pointer to member lets IsOpenTo read and
// SetOpenTo write through the same table.
Flag TourRecord::*FlagOf(Entrants who) {
    constexpr std::array Flags{&TourRecord::OpenToMen, &TourRecord::OpenToWomen, &TourRecord::OpenToPro,
                               &TourRecord::OpenToAmateur, &TourRecord::TeamEvent};
    return Flags[static_cast<int>(who)];
}

/// The elements of a roster array that belong to registered players.
template <typename T>
std::span<const T> Registered(const TourRecord& tour, const PerPosition<T>& values) {
    // Element 0 belongs to nobody: with 3 players registered, this covers elements 1 to 3. The
    // span refers to the array in the tournament and must not outlive it.
    return std::span(values).subspan(1, RosterCount(tour));
}

int CountOf(const TourRecord& tour, SexCode sex) {
    return static_cast<int>(std::ranges::count(Registered(tour, tour.RosterSex), sex));
}

bool HasMember(const PlayerFile& players, const PlayerRecord& team, SexCode sex) {
    return std::any_of(team.MemberIds.begin() + 1, team.MemberIds.end(), [&](int id) {
        const std::optional<PlayerRecord> member = players.Read(id);
        // A member marked as both counts as female only, and one marked as neither counts for
        // neither sex. An Id that cannot be read is passed over.
        return member && (sex == SexCode::Female ? bool{member->Female} : member->Male && !member->Female);
    });
}

QString ObjectionOfTeams(const AppState& state, SexCode sex) {
    QString teams;
    // Collects every team concerned instead of stopping at the first, so the operator can deal
    // with them all in one go.
    for (const int position : RosterPositions(state.mytour)) {
        const std::optional<PlayerRecord> team = state.players.Read(state.PlayerIdAt(position));
        if (team && HasMember(state.players, *team, sex))
            teams += "-" + BTN(team->FullName.Trimmed()) + "\n";
    }
    if (teams.isEmpty())
        return {};
    return QString("Prior to turning off this option, you must either remove or edit the following registered "
                   "Team(s) which have %1 members.\n\n%2")
        .arg(sex == SexCode::Male ? "Male" : "Female", teams);
}

/// Empty when no registration stands in the way.
QString Objection(const AppState& state, Entrants who, bool open) {
    const TourRecord& tour = state.mytour;
    const auto unlessNone = [&](int count, const char* them) {
        return count == 0 ? QString()
                          : QString("Please remove all %1 from the tournament before turning %2 this option.")
                                .arg(them, open ? "on" : "off");
    };
    if (who == Entrants::Teams) {
        // Teams and individual players exclude each other. With 8 entries of which 3 are teams,
        // the 5 individuals prevent turning the option on, and the 3 teams prevent turning it off.
        const int teams = CountOf(tour, SexCode::Team);
        return open ? unlessNone(RosterCount(tour) - teams, "individual player") : unlessNone(teams, "registered Team");
    }
    // Admitting a group cannot conflict with a registration, and the professional and amateur
    // options are free to change both ways.
    if (open || (who != Entrants::Men && who != Entrants::Women))
        return {};
    const SexCode sex = who == Entrants::Men ? SexCode::Male : SexCode::Female;
    // The roster then holds teams and not men or women, so the sexes have to be looked up member
    // by member.
    if (tour.TeamEvent)
        return ObjectionOfTeams(state, sex);
    return unlessNone(CountOf(tour, sex), sex == SexCode::Male ? "registered men" : "registered Women");
}

// Either sign is enough: an owner may be recorded without an amount, and an amount without an
// owner.
bool AnyoneAuctioned(const TourRecord& tour) {
    return AuctionTotal(tour) > 0 || std::ranges::any_of(Registered(tour, tour.RosterCalcuttaOwner),
                                                         [](const auto& owner) { return !owner.IsBlank(); });
}

void StoreCount(AppState& state, std::int16_t& field, int count) {
    field = static_cast<std::int16_t>(count);
    emit state.TourChanged();
}

} // namespace

bool ChooseMinEntries(AppState& state, int entries) {
    TourRecord& tour = state.mytour;
    // A maximum that is not chosen sets no bound, and a minimum equal to the maximum is allowed.
    if (tour.MaxEntries != CountNotChosen && entries > tour.MaxEntries) {
        state.prompts.Tell("You may not set the 'Minimum entry' higher than the 'Maximum entry'. Please adjust "
                           "'Maximum' entry first.");
        return false;
    }
    StoreCount(state, tour.MinEntries, entries);
    return true;
}

bool ChooseMaxEntries(AppState& state, int entries) {
    TourRecord& tour = state.mytour;
    const bool belowRoster = entries < RosterCount(tour);
    const bool belowMinimum = entries < tour.MinEntries;
    // Removing the maximum is accepted whatever the roster and the minimum are.
    if (entries == CountNotChosen || (!belowRoster && !belowMinimum)) {
        StoreCount(state, tour.MaxEntries, entries);
        return true;
    }
    // Only the roster is in the way here, so the maximum is set to its size. With 20 registered
    // and a minimum of 8, choosing 16 stores 20 and returns false. The other two cases leave the
    // maximum as it was.
    if (!belowMinimum) {
        state.prompts.Tell("You may not set the 'Maximum entry' to a number less then the currently registered amount "
                           "of players.  Remove some registration and retry.");
        StoreCount(state, tour.MaxEntries, RosterCount(tour));
    } else if (belowRoster) {
        state.prompts.Tell("You may not set the 'Maximum entry' lower than the 'Minimum entry' and/or less then the "
                           "currently registered amount of players. Please adjust 'Minimum' entry and remove some "
                           "registration.");
    } else {
        state.prompts.Tell("You may not set the 'Maximum entry' lower or equal to the 'Minimum entry'. Please adjust "
                           "'Minimum' entry first.");
    }
    return false;
}

bool IsOpenTo(const TourRecord& tour, Entrants who) {
    return tour.*FlagOf(who);
}

bool SetOpenTo(AppState& state, Entrants who, bool open) {
    if (const QString objection = Objection(state, who, open); !objection.isEmpty()) {
        state.prompts.Tell(objection);
        return false;
    }
    state.mytour.*FlagOf(who) = open;
    // A team size has no meaning without teams, so it is cleared along with the option.
    if (who == Entrants::Teams && !open)
        state.mytour.PlayersPerTeam = CountNotChosen;
    emit state.TourChanged();
    return true;
}

bool ChooseCalcutta(AppState& state, YesNoOption choice) {
    if (choice == YesNoOption::No && AnyoneAuctioned(state.mytour)) {
        state.prompts.Tell("Some player have already been auctioned, please remove all auctions from individual Roster "
                           "cards using the Calcutta manager before removing the Calcutta option.");
        return false;
    }
    state.mytour.Calcutta = choice;
    emit state.TourChanged();
    return true;
}

double AuctionTotal(const TourRecord& tour) {
    const std::span<const double> amounts = Registered(tour, tour.RosterCalcuttaAmount);
    // Starting from 0.0 keeps the sum in double; an integer 0 would cut off the cents at each
    // step. Rounding then removes the binary residue, so 0.1 and 0.2 make 0.30.
    return RoundMoney(std::accumulate(amounts.begin(), amounts.end(), 0.0), 2);
}

} // namespace setup
