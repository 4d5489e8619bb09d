#pragma once

#include "base/failure.h"
#include "core/player_file.h"
#include "tournament/tour_record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tournament {

/// Which roster lines are kept apart from the record at their Id#, because the player file does not prove that record
/// to be their player. The tournament file keeps every line's own Id#, and marks the lines kept apart (`IsKeptApart`),
/// so a database put back from a copy binds its players again at the next opening, and nothing else does.
class RosterBinding {
public:
    /// The Id# of the record that is the player of the line at `position`; 0 for a line kept apart, or not decided.
    int PlayerId(const TourRecord& tour, int position) const;
    /// The line whose player is the record at `id`.
    std::optional<int> PositionOf(const TourRecord& tour, int id) const;
    /// The line at `position` is kept apart from the record at its Id#: that record is somebody else's.
    bool KeptApart(const TourRecord& tour, int position) const;
    /// The record at the Id# of the line at `position` could not be read to decide whether it is his.
    bool Undecided(const TourRecord& tour, int position) const;

    void KeepApart(int id, const QString& alias);
    /// A line registered from the record at `id` is that record's player.
    void Bind(int id, const QString& alias);
    /// The record at `id` could not be read to decide the line: nothing is read or written for it until it is.
    void LeaveUndecided(int id, const QString& alias);
    /// The roster positions, in order, of the lines left undecided.
    std::vector<int> Undecided(const TourRecord& tour) const;

private:
    using Line = std::pair<int, QString>;
    /// A line is known by its Id# and its alias, which no two lines share, wherever the roster moves it.
    std::vector<Line> apart_;
    std::vector<Line> undecided_;
};

/// The alias and the rename mark of every record of a player file, read in one pass, for the bindings of the many
/// tournaments that one compilation reads.
class PlayerAliases {
public:
    /// Nothing when the file can't be read to its end.
    static std::optional<PlayerAliases> Of(const PlayerFile& players);

    struct Holder {
        QString Alias;
        std::int16_t Mark = 0;
    };
    /// Nothing for an Id# that holds no player.
    const Holder* At(int id) const;
    /// Whether a record other than the one at `id` holds `alias`, in any letter case.
    bool OtherHolds(const QString& alias, int id) const;

private:
    std::vector<std::optional<Holder>> byId_;
    QHash<QString, std::vector<int>> idsByAlias_;
};

/// What binding a roster to the player file found.
struct RosterFindings {
    RosterBinding Binding;
    /// The aliases of the lines kept apart, in roster order, but those whose record could not be read.
    QStringList Apart;
    /// The lines that the editor renamed, in roster order, from the alias on the roster to the record's.
    std::vector<std::pair<QString, QString>> Renames;
    /// A record, or the player file, that could not be read; its lines, and those renamed, are left undecided, or stay
    /// apart.
    std::optional<Failure> Unreadable;
    /// The roster positions, in order, of the lines that the tournament keeps apart from here on: those in `Apart`,
    /// and those kept apart before whose record could not be read now.
    std::vector<int> KeptApart;
    /// The roster positions, in order, of the lines kept apart before whose record holds their alias again, but
    /// renamed: his own record renamed back can't be told from somebody else's renamed to his alias, so they stay
    /// apart.
    std::vector<int> CantTell;
};

/// Whether a roster line is kept apart from the record at its Id#, as a tournament's file is to hold it.
struct LineDecision {
    int Position = 0;
    bool Apart = false;
};

/// Whether the record at each roster line's Id# is that line's player: it is when it holds the line's alias, or when
/// the editor renamed it (its mark -1) to an alias that no other record and no other roster line holds. A blank alias,
/// one that could not have been typed, or a mark that is neither 0 nor -1 proves nothing, and the line is kept apart.
/// A line that the tournament keeps apart already is bound again only by a record that holds its alias and was never
/// renamed: a rename of the record at its Id#, even to his own alias, is somebody else's. A negative Id# marks a line
/// kept apart as well, and is read as the line's own. A line whose record can't be read is left undecided, unless the
/// tournament keeps it apart already; so is a line whose record was renamed while another line is undecided or the
/// file can't be read whole, since whether nobody else holds the new alias can't be told then.
RosterFindings BindRoster(const TourRecord& tour, const PlayerFile& players);
/// The same against aliases read before.
RosterFindings BindRoster(const TourRecord& tour, const PlayerAliases& aliases);

/// The decision on every line of `tour`, whose roster `findings` were made of: apart or bound, a line left undecided
/// as the tournament holds it.
std::vector<LineDecision> DecisionsOf(const TourRecord& tour, const RosterFindings& findings);
/// Puts `decisions` on the lines of `tour`, each with its own Id# where an earlier release made it negative. False
/// when `tour` held them already.
bool ApplyDecisions(TourRecord& tour, std::span<const LineDecision> decisions);
/// Marks in `tour`, whose roster `findings` were made of, the lines kept apart, and unmarks those bound again.
void KeepDecisions(TourRecord& tour, const RosterFindings& findings);

} // namespace tournament
