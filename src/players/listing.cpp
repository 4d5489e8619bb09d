/*
 * Holds a sorted copy of the active records and a filtered view of it. `LoadBook` fills and sorts
 * `entries_`, and `SetFilter` collects the indexes of the admitted ones in `shown_`. Rows count
 * through `shown_`, so a row number is good only until the next call of either.
 */
#include "players/listing.h"

#include "base/numbers.h"

#include <algorithm>

namespace players {

bool Listing::LoadBook(const PlayerFile& file) {
    entries_.clear();
    entries_.reserve(file.Count());
    const bool complete = file.ForEach([this](int id, const PlayerRecord& player) {
        if (!player.Active)
            return;
        const QString alias = player.Alias.Trimmed();
        entries_.push_back({id, alias, alias.toCaseFolded(), player.FullName, SexOf(player), player.IsTeam()});
    });
    std::ranges::stable_sort(entries_, {}, &Entry::SortKey);
    // The old indexes refer to the former entries, so the view is rebuilt, with the filter that
    // was in force.
    SetFilter(filter_);
    return complete;
}

void Listing::SetFilter(ListingFilter filter) {
    filter_ = filter;
    shown_.clear();
    for (int index = 0; index < std::ssize(entries_); ++index) {
        if (Admits(entries_[index]))
            shown_.push_back(index);
    }
}

// A player whose record names no sex appears only under `SinglePlayers` and `All`, and such a team
// only under `All`.
bool Listing::Admits(const Entry& entry) const {
    switch (filter_) {
    case ListingFilter::Women:
        return !entry.Team && entry.Sex == Sex::Female;
    case ListingFilter::Men:
        return !entry.Team && entry.Sex == Sex::Male;
    case ListingFilter::WomensTeams:
        return entry.Team && entry.Sex == Sex::Female;
    case ListingFilter::MensTeams:
        return entry.Team && entry.Sex == Sex::Male;
    case ListingFilter::MixedTeams:
        // `SexOf` gives `Mixed` only for teams, so `Team` need not be tested.
        return entry.Sex == Sex::Mixed;
    case ListingFilter::SinglePlayers:
        return !entry.Team;
    case ListingFilter::All:
        break;
    }
    return true;
}

QString Listing::Line(int row) const {
    const Entry& entry = At(row);
    return " " + AlignLeft(entry.Alias, 8) + QString::number(entry.Id).rightJustified(4, u'0') + " " +
           entry.Name.Trimmed();
}

std::optional<int> Listing::RowOf(int id) const {
    for (int row = 0; row < Count(); ++row) {
        if (IdAt(row) == id)
            return row;
    }
    return std::nullopt;
}

// Searches the whole line, Id# included, and tries `row` itself last: with 5 rows and row 3 the
// order is 4, 0, 1, 2, 3. A row of -1 starts at the top. An empty listing never reaches the
// division.
std::optional<int> Listing::FindNext(const QString& text, int row) const {
    for (int step = 1; step <= Count(); ++step) {
        const int next = (row + step) % Count();
        if (Line(next).contains(text, Qt::CaseInsensitive))
            return next;
    }
    return std::nullopt;
}

} // namespace players
