#pragma once

#include "stats/table.h"
#include "tournament/app_state.h"

#include <functional>

namespace stats {

class CompiledTour;

/// The tournaments of one folder, and what is compiled from them. It reads into records of its own, so the open
/// tournament is never disturbed.
class Season {
public:
    explicit Season(AppState& state);

    Table Tournaments;
    /// The results of one tournament, or the history of one player.
    Table Details;
    Table Players;
    /// The names of the tournaments that the last compilation or history was made of.
    QStringList Counted;

    void OpenFolder(const QString& folder);

    /// Shows the results of a row of `Tournaments`, if that is closed and belongs to this player database.
    void ShowTourResults(const Row& tournament);

    // When one of these two is true, `Players` has been ranked by points. Otherwise the operator has been told why not.

    /// Replaces every player's total by the points that he made in the folder's tournaments.
    bool CompilePoints();
    /// For a row of `Players`.
    bool ShowPlayerHistory(const Row& player);

private:
    bool IsOfThisDatabase(const TourRecord& tour) const;
    /// When `path` is the open tournament's file, in any letter case, gives `tour`, read from it, the decisions of the
    /// tournament in hand on each line that it decided: its file may not have been able to take them.
    void TakeOpenDecisions(const QString& path, TourRecord& tour) const;
    /// False, after telling the operator, when the folder has no tournament file at all.
    bool ForEachCounted(const std::function<void(const CompiledTour&)>& visit);
    bool RankIfAnyCounted();
    /// Nothing, once reported, when the player file can't be read to its end.
    std::optional<tournament::PlayerAliases> ReadAliases(const QString& label);

    AppState& state_;
    QStringList files_;
};

/// A typed number of points, brought within 1 to 99. The operator is told of one that was too high.
std::int16_t ValidatePoints(Prompts& prompts, const QString& typed);

} // namespace stats
