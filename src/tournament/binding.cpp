#include "tournament/binding.h"

#include "tournament/aliases.h"

#include <algorithm>
#include <cstdlib>

namespace tournament {
namespace {

/// The editor marks a record renamed with -1; it never writes any other mark but 0.
constexpr std::int16_t Unchanged = 0;
constexpr std::int16_t Renamed = -1;

bool SameAlias(const QString& one, const QString& other) {
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

/// What a binding reads at one Id#.
struct Found {
    enum class Kind { Player, Nobody, Unreadable } What = Kind::Nobody;
    QString Alias;
    std::int16_t Mark = 0;
};

/// A line whose record holds another alias, marked as renamed.
struct Rename {
    int Position = 0;
    QString Before, Now;
    bool Refused = false;
};

/// A renamed record is his only under an alias that nobody else on the roster holds, and of a line whose alias is its
/// own. Each refusal keeps an alias that others may then clash with, so this goes on until nothing more is refused; two
/// lines may so swap aliases.
void RefuseClashes(const TourRecord& tour, std::vector<Rename>& renames) {
    const auto aliasAt = [&](int position) {
        const auto rename = std::ranges::find(renames, position, &Rename::Position);
        return rename != renames.end() && !rename->Refused ? rename->Now : tour.RosterAlias[position].Trimmed();
    };
    for (bool refusedOne = true; refusedOne;) {
        refusedOne = false;
        for (Rename& rename : renames) {
            if (rename.Refused)
                continue;
            rename.Refused = std::ranges::any_of(RosterPositions(tour), [&](int other) {
                return other != rename.Position &&
                       (SameAlias(aliasAt(other), rename.Now) || tour.RosterAlias[other].Trimmed() == rename.Before);
            });
            refusedOne = refusedOne || rename.Refused;
        }
    }
}

/// `at(id)` gives what the record at `id` holds; `otherHolds(alias, id)` whether another record holds `alias`, or
/// nothing when that can't be known.
RosterFindings Bind(const TourRecord& tour, auto&& at, auto&& otherHolds) {
    RosterFindings findings;
    std::vector<Rename> renames;
    std::vector<int> apart;
    std::vector<int> cantTell;
    for (const int position : RosterPositions(tour)) {
        const int id = std::abs(tour.RosterPlayerId[position]);
        const QString before = tour.RosterAlias[position].Trimmed();
        const bool apartBefore = IsKeptApart(tour, position) || tour.RosterPlayerId[position] < 0;
        const Found found = at(id);
        if (found.What == Found::Kind::Unreadable) {
            findings.Unreadable = findings.Unreadable.value_or(
                Failure{Failure::InputOutput, QString("Player %1 cannot be read").arg(id)});
            // A record that can't be read now decides nothing: the line stays as it was.
            if (apartBefore) {
                findings.Binding.KeepApart(id, before);
                findings.KeptApart.push_back(position);
            } else {
                findings.Binding.LeaveUndecided(id, before);
            }
            continue;
        }
        const bool proves = found.What == Found::Kind::Player && CanBeAlias(found.Alias) &&
                            (found.Mark == Unchanged || found.Mark == Renamed);
        // The editor marks every rename, and nothing tells when it was made: a line kept apart is his again only under
        // a record that never was renamed.
        if (proves && found.Alias == before && !(apartBefore && found.Mark == Renamed))
            continue;
        if (proves && found.Alias == before)
            cantTell.push_back(position);
        // Whoever the record at his Id# was renamed to since, it was not him.
        if (proves && found.Mark == Renamed && !apartBefore)
            renames.push_back({position, before, found.Alias});
        else
            apart.push_back(position);
    }
    // A rename is his only if nobody else holds its alias, on the roster or in the file: while a line is undecided, or
    // the file can't be read whole, that can't be known, and the renamed lines are left undecided with it.
    bool everyoneRead = !findings.Unreadable;
    for (Rename& rename : renames) {
        if (!everyoneRead)
            break;
        const std::optional<bool> held = otherHolds(rename.Now, std::abs(tour.RosterPlayerId[rename.Position]));
        if (!held)
            findings.Unreadable = findings.Unreadable.value_or(UnreadablePlayerFile());
        everyoneRead = held.has_value();
        rename.Refused = held.value_or(false);
    }
    if (!everyoneRead) {
        for (const Rename& rename : renames)
            findings.Binding.LeaveUndecided(std::abs(tour.RosterPlayerId[rename.Position]), rename.Before);
        renames.clear();
    }
    RefuseClashes(tour, renames);
    for (const Rename& rename : renames) {
        if (rename.Refused)
            apart.push_back(rename.Position);
        else
            findings.Renames.emplace_back(rename.Before, rename.Now);
    }
    std::ranges::sort(apart);
    for (const int position : apart) {
        const QString alias = tour.RosterAlias[position].Trimmed();
        findings.Binding.KeepApart(std::abs(tour.RosterPlayerId[position]), alias);
        findings.Apart << alias;
    }
    findings.KeptApart.insert(findings.KeptApart.end(), apart.begin(), apart.end());
    std::ranges::sort(findings.KeptApart);
    findings.CantTell = std::move(cantTell);
    return findings;
}

} // namespace

int RosterBinding::PlayerId(const TourRecord& tour, int position) const {
    const int id = std::abs(tour.RosterPlayerId[position]);
    const QString alias = tour.RosterAlias[position].Trimmed();
    const Line line(id, alias);
    return std::ranges::find(apart_, line) != apart_.end() || std::ranges::find(undecided_, line) != undecided_.end()
               ? 0
               : id;
}

bool RosterBinding::KeptApart(const TourRecord& tour, int position) const {
    const Line line(std::abs(tour.RosterPlayerId[position]), tour.RosterAlias[position].Trimmed());
    return std::ranges::find(apart_, line) != apart_.end();
}

bool RosterBinding::Undecided(const TourRecord& tour, int position) const {
    const Line line(std::abs(tour.RosterPlayerId[position]), tour.RosterAlias[position].Trimmed());
    return std::ranges::find(undecided_, line) != undecided_.end();
}

std::optional<int> RosterBinding::PositionOf(const TourRecord& tour, int id) const {
    if (id <= 0)
        return std::nullopt;
    for (const int position : RosterPositions(tour)) {
        if (PlayerId(tour, position) == id)
            return position;
    }
    return std::nullopt;
}

void RosterBinding::KeepApart(int id, const QString& alias) {
    std::erase(undecided_, std::pair(id, alias));
    if (std::ranges::find(apart_, std::pair(id, alias)) == apart_.end())
        apart_.emplace_back(id, alias);
}

void RosterBinding::Bind(int id, const QString& alias) {
    std::erase(apart_, std::pair(id, alias));
    std::erase(undecided_, std::pair(id, alias));
}

void RosterBinding::LeaveUndecided(int id, const QString& alias) {
    if (std::ranges::find(undecided_, std::pair(id, alias)) == undecided_.end())
        undecided_.emplace_back(id, alias);
}

std::vector<int> RosterBinding::Undecided(const TourRecord& tour) const {
    std::vector<int> positions;
    for (const int position : RosterPositions(tour)) {
        if (Undecided(tour, position))
            positions.push_back(position);
    }
    return positions;
}

std::optional<PlayerAliases> PlayerAliases::Of(const PlayerFile& players) {
    PlayerAliases aliases;
    aliases.byId_.resize(players.Count() + 1);
    const bool complete = players.ForEach([&](int id, const PlayerRecord& player) {
        const QString alias = player.Alias.Trimmed();
        aliases.byId_[id] = Holder{alias, player.AliasChanged.Raw()};
        aliases.idsByAlias_[alias.toCaseFolded()].push_back(id);
    });
    if (!complete)
        return std::nullopt;
    return aliases;
}

const PlayerAliases::Holder* PlayerAliases::At(int id) const {
    return id >= 1 && id < std::ssize(byId_) && byId_[id] ? &*byId_[id] : nullptr;
}

bool PlayerAliases::OtherHolds(const QString& alias, int id) const {
    const auto ids = idsByAlias_.constFind(alias.toCaseFolded());
    return ids != idsByAlias_.cend() && std::ranges::any_of(*ids, [&](int other) { return other != id; });
}

RosterFindings BindRoster(const TourRecord& tour, const PlayerFile& players) {
    // Every other record is read only for a rename, and then once.
    std::optional<std::optional<PlayerAliases>> everyone;
    return Bind(
        tour,
        [&](int id) -> Found {
            if (players.IsLost(id))
                return {};
            const std::optional<PlayerRecord> player = players.Read(id);
            if (!player)
                return {Found::Kind::Unreadable};
            return {Found::Kind::Player, player->Alias.Trimmed(), player->AliasChanged.Raw()};
        },
        [&](const QString& alias, int id) -> std::optional<bool> {
            if (!everyone)
                everyone = PlayerAliases::Of(players);
            if (!*everyone)
                return std::nullopt;
            return (*everyone)->OtherHolds(alias, id);
        });
}

std::vector<LineDecision> DecisionsOf(const TourRecord& tour, const RosterFindings& findings) {
    std::vector<LineDecision> decisions;
    for (const int position : RosterPositions(tour)) {
        const bool undecided = findings.Binding.Undecided(tour, position);
        decisions.push_back({position, undecided ? IsKeptApart(tour, position)
                                                 : std::ranges::binary_search(findings.KeptApart, position)});
    }
    return decisions;
}

bool ApplyDecisions(TourRecord& tour, std::span<const LineDecision> decisions) {
    bool changed = false;
    for (const LineDecision& decision : decisions) {
        auto& id = tour.RosterPlayerId[decision.Position];
        changed = changed || id < 0 || IsKeptApart(tour, decision.Position) != decision.Apart;
        id = static_cast<std::int16_t>(std::abs(id));
        SetKeptApart(tour, decision.Position, decision.Apart);
    }
    return changed;
}

void KeepDecisions(TourRecord& tour, const RosterFindings& findings) {
    ApplyDecisions(tour, DecisionsOf(tour, findings));
}

RosterFindings BindRoster(const TourRecord& tour, const PlayerAliases& aliases) {
    return Bind(
        tour,
        [&](int id) -> Found {
            const PlayerAliases::Holder* holder = aliases.At(id);
            return holder ? Found{Found::Kind::Player, holder->Alias, holder->Mark} : Found{};
        },
        [&](const QString& alias, int id) -> std::optional<bool> { return aliases.OtherHolds(alias, id); });
}

} // namespace tournament
