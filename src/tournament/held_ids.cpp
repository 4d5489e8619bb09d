#include "tournament/held_ids.h"

#include "base/files.h"
#include "core/player_file.h"
#include "tournament/tour_file.h"
#include "tournament/tour_record.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace tournament {
namespace {

/// The roster's Id#s and the tournament's state lie within the first part of the record.
constexpr qint64 AsFarAsTheState = 6081;

/// The data folder, then its "Tourney" folders.
QStringList TournamentFolders(const Folders& folders) {
    QStringList found{folders.DataFolder};
    for (const QFileInfo& year :
         QDir(folders.DataFolder).entryInfoList({"Tourney*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        found << year.filePath();
    return found;
}

QFileInfoList TournamentsIn(const QString& folder) {
    return QDir(folder, "*.tor", QDir::Name | QDir::IgnoreCase, QDir::Files).entryInfoList();
}

int HighestIn(const QString& folder, const QString& databaseId) {
    int highest = 0;
    for (const QFileInfo& file : TournamentsIn(folder)) {
        // Anything but an ordinary file is refused by the reading, and proves nothing.
        const FileContents contents = ReadFile(file.filePath(), AsFarAsTheState);
        if (contents.Error || contents.Bytes.size() < AsFarAsTheState)
            continue;
        const auto tour = DecodeRecord<TourRecord>(contents.Bytes);
        if (tour.DatabaseId.Raw() != databaseId ||
            !(tour.State >= TournamentState::Setup && tour.State <= TournamentState::Completed))
            continue;
        // A line that the database lost was kept under its Id# made negative: that Id# was given all the same. One
        // beyond what a database can hold was never given to anyone: the roster is damaged there, and proves nothing.
        for (int position = 1; position <= MaxPlayers; ++position) {
            if (const int id = std::abs(int{tour.RosterPlayerId[position]}); id <= PlayerFile::Capacity)
                highest = std::max(highest, id);
        }
    }
    return highest;
}

/// Every tournament of the database `databaseId` that can be read, in the data folder and its "Tourney" folders, and
/// every file there that can't.
void ForEachTournamentOf(const Folders& folders, const QString& databaseId,
                         const std::function<void(const QFileInfo&, const TourRecord&)>& visit,
                         const std::function<void(const QFileInfo&)>& unread = {}) {
    for (const QString& folder : TournamentFolders(folders)) {
        for (const QFileInfo& file : TournamentsIn(folder)) {
            const TourFile read = ReadTourFile(file.filePath());
            if (read.Tour && read.Tour->DatabaseId.Raw() == databaseId)
                visit(file, *read.Tour);
            else if (read.Error && unread)
                unread(file);
        }
    }
}

/// The file keeps the line at `position` apart from the record at its Id#; an earlier release did so by making that
/// Id# negative.
bool ApartOnFile(const TourRecord& tour, int position) {
    return tour.RosterPlayerId[position] < 0 || IsKeptApart(tour, position);
}

} // namespace

int HighestIdHeld(const Folders& folders, const QString& databaseId) {
    int highest = 0;
    for (const QString& folder : TournamentFolders(folders))
        highest = std::max(highest, HighestIn(folder, databaseId));
    return highest;
}

std::vector<LineKeptApart> LinesKeptApartFrom(const Folders& folders, const QString& databaseId, int id) {
    std::vector<LineKeptApart> lines;
    ForEachTournamentOf(folders, databaseId, [&](const QFileInfo& file, const TourRecord& tour) {
        for (const int position : RosterPositions(tour)) {
            if (std::abs(tour.RosterPlayerId[position]) == id && ApartOnFile(tour, position))
                lines.push_back({file.filePath(), tour.Closed ? tour.TourName.Trimmed() : DisplayName(file.fileName()),
                                 tour.RosterAlias[position].Trimmed()});
        }
    });
    return lines;
}

RostersFound RostersShowing(const Folders& folders, const QString& databaseId, const QString& alias, int id,
                            const QString& heldAlias) {
    RostersFound files;
    const auto unread = [&](const QFileInfo& file) { files.Unread << file.filePath(); };
    ForEachTournamentOf(
        folders, databaseId,
        [&](const QFileInfo& file, const TourRecord& tour) {
            const bool shows = std::ranges::any_of(RosterPositions(tour), [&](int position) {
                const QString shown = tour.RosterAlias[position].Trimmed();
                const bool his =
                    id > 0 && tour.RosterPlayerId[position] == id && !ApartOnFile(tour, position) && shown == heldAlias;
                return !his && shown.compare(alias, Qt::CaseInsensitive) == 0;
            });
            if (shows)
                files.Showing << file.filePath();
        },
        unread);
    return files;
}

} // namespace tournament
