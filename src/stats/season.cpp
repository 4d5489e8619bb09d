/*
 * Runs the statistics of a folder of tournament files: the results of one, the season's points, or
 * one player's history. OpenFolder must come first, since the other calls work on the files it
 * lists. CompilePoints and ShowPlayerHistory share ForEachCounted, which reads and compiles each
 * closed tournament of this player database and hands it to their callback; the callback notes in
 * Counted the names that went into the result. Compiling can write to the tournament's file, so
 * even showing results may change it.
 */
#include "stats/season.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "stats/compiled_tour.h"
#include "stats/player_grid.h"
#include "stats/result_rows.h"
#include "stats/tour_folder.h"
#include "stats/tour_list.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

namespace stats {

Season::Season(AppState& state) : Players(LoadPlayerGrid(state)), state_(state) {}

void Season::OpenFolder(const QString& folder) {
    // The key of a tournament's row is its index in this list, so the list and the table have to
    // be replaced together. Details belong to the folder just left and are emptied.
    files_ = TourFilesIn(folder);
    Tournaments = LoadTourList(files_);
    Details = {};
}

void Season::ShowTourResults(const Row& tournament) {
    const QString& path = files_.at(tournament.Key);
    std::optional<WholeTour> read = ReadWholeTour(path);
    if (!read) {
        state_.prompts.Tell(WhyNoTour(path));
    } else if (!read->Tour.Closed) {
        state_.prompts.Tell("This tour is not completed or closed.");
    } else if (!IsOfThisDatabase(read->Tour)) {
        state_.prompts.Tell("Wrong player database.");
    } else if (const std::optional<tournament::PlayerAliases> players = ReadAliases("CompileTour")) {
        // Has to come before the compile, which copies the tournament and binds its roster at
        // once.
        TakeOpenDecisions(path, read->Tour);
        Details = TourResults(state_, {*read, path, state_.prompts, state_.unconfirmedWrites, *players});
        // A compile killed in mid-write left its temporary beside a file that may never be saved again otherwise.
        RemoveLeftoversOf(path);
    }
}

bool Season::CompilePoints() {
    // Indexed by Id#, hence one element more than there are records; element 0 stands for no
    // player.
    Totals totals(state_.players.Count() + 1);
    const auto addUp = [&](const CompiledTour& compiled) {
        Counted << compiled.Tour().TourName.Trimmed();
        for (const int position : compiled.Ranking()) {
            // The test also guards the index, as a roster may name an Id# that the player file
            // does not hold. Places worth 10 and 6 points in two tournaments add up to 16.
            if (const int id = compiled.PlayerId(position); state_.players.Holds(id))
                totals[id] = totals[id].value_or(0) + compiled.Points(state_.myhall, position);
        }
    };
    // Each step runs only if the one before it succeeded. Totals are stored before it is known
    // whether any tournament counted, so a folder with only open ones sets all totals to 0.
    return ForEachCounted(addUp) && StoreTotals(state_, Players, totals) && RankIfAnyCounted();
}

bool Season::ShowPlayerHistory(const Row& player) {
    if (IsWager(player)) {
        state_.prompts.Tell("Wager");
        return false;
    }
    Table history = EmptyHistory();
    const bool anyFile = ForEachCounted([&](const CompiledTour& compiled) {
        const TourRecord& tour = compiled.Tour();
        if (const std::optional<int> position = compiled.PositionOf(player.Key)) {
            Counted << tour.TourName.Trimmed();
            history.Rows.push_back(HistoryRow(state_, compiled, *position));
        }
    });
    // Replaced even when nothing was found, so an earlier player's rows do not stay on show. An
    // empty folder has been told of already, and `anyFile` prevents a second message.
    Details = std::move(history);
    return anyFile && RankIfAnyCounted();
}

bool Season::IsOfThisDatabase(const TourRecord& tour) const {
    return tour.DatabaseId.Raw() == state_.players.DatabaseId();
}

bool Season::ForEachCounted(const std::function<void(const CompiledTour&)>& visit) {
    Counted.clear();
    if (files_.isEmpty()) {
        state_.prompts.Tell("No tournament to compile in current directory.");
        return false;
    }
    // Every file is bound against one reading of the player file.
    const std::optional<tournament::PlayerAliases> players = ReadAliases("CompileTour");
    if (!players)
        return false;
    QStringList compiled;
    for (const QString& path : std::as_const(files_)) {
        std::optional<WholeTour> read = ReadWholeTour(path);
        // Files that do not count are passed over without a message, unlike in ShowTourResults,
        // where the operator chose the file.
        if (!read || !read->Tour.Closed || !IsOfThisDatabase(read->Tour))
            continue;
        TakeOpenDecisions(path, read->Tour);
        visit({*read, path, state_.prompts, state_.unconfirmedWrites, *players});
        compiled << path;
    }
    // Killed compiles left their temporaries beside files that may never be saved again otherwise; the folder is
    // looked through once for all of them, since a look for each file would make a season's compile grow with the
    // square of its tournaments.
    RemoveLeftoversOf(compiled);
    return true;
}

void Season::TakeOpenDecisions(const QString& path, TourRecord& tour) const {
    const TourRecord& open = state_.mytour;
    // Applies only to the file that is open in the editor, whose decisions may not have been saved
    // yet. Both paths are made absolute first, so a relative spelling still matches.
    if (!state_.DatabaseSupport || IsUntitled(open) ||
        QFileInfo(path).absoluteFilePath().compare(QFileInfo(state_.TourPath).absoluteFilePath(),
                                                   Qt::CaseInsensitive) != 0)
        return;
    const std::vector<int> lines = RosterPositions(open);
    for (const int position : RosterPositions(tour)) {
        // A line is known by its Id# and its alias, wherever the roster holds it.
        const auto sameLine = [&](int line) {
            // The sign of the Id# is ignored: 12 and -12 with the same alias are one line.
            return std::abs(open.RosterPlayerId[line]) == std::abs(tour.RosterPlayerId[position]) &&
                   open.RosterAlias[line].Trimmed() == tour.RosterAlias[position].Trimmed();
        };
        // A line still undecided in the editor keeps what its file says.
        if (const auto line = std::ranges::find_if(lines, sameLine);
            line != lines.end() && !state_.LineUndecided(*line))
            SetKeptApart(tour, position, state_.LineKeptApart(*line));
    }
}

std::optional<tournament::PlayerAliases> Season::ReadAliases(const QString& label) {
    std::optional<tournament::PlayerAliases> players = tournament::PlayerAliases::Of(state_.players);
    if (!players)
        state_.errors.ReportError(UnreadablePlayerFile(), label);
    return players;
}

bool Season::RankIfAnyCounted() {
    if (Counted.isEmpty()) {
        state_.prompts.Tell("No closed tournament in current directory.");
        return false;
    }
    SortRows(Players, PointsColumn, true);
    return true;
}

std::int16_t ValidatePoints(Prompts& prompts, const QString& typed) {
    constexpr int MaxPoints = 99;
    const int points = RoundToInt(LeadingNumber(typed));
    if (points > MaxPoints)
        prompts.Tell("The maximum value for points is currently set at 99.  The value will now be dropped to 99...");
    // A value of 0 or less becomes 1 without a message, while 150 is told of and becomes 99. The
    // clamp also makes the narrowing cast lossless.
    return static_cast<std::int16_t>(std::clamp(points, 1, MaxPoints));
}

} // namespace stats
