#include "tournament/held_ids.h"

#include "base/files.h"
#include "core/player_file.h"
#include "tournament/tour_file.h"
#include "tournament/tour_record.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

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

} // namespace

int HighestIdHeld(const Folders& folders, const QString& databaseId) {
    int highest = 0;
    for (const QString& folder : TournamentFolders(folders))
        highest = std::max(highest, HighestIn(folder, databaseId));
    return highest;
}

std::vector<LineKeptApart> LinesKeptApartFrom(const Folders& folders, const QString& databaseId, int id) {
    std::vector<LineKeptApart> lines;
    for (const QString& folder : TournamentFolders(folders)) {
        for (const QFileInfo& file : TournamentsIn(folder)) {
            const std::optional<TourRecord> tour = ReadTourFile(file.filePath()).Tour;
            if (!tour || tour->DatabaseId.Raw() != databaseId)
                continue;
            for (const int position : RosterPositions(*tour)) {
                const int held = tour->RosterPlayerId[position];
                // An earlier release kept a line apart by making its Id# negative.
                if (std::abs(held) == id && (held < 0 || IsKeptApart(*tour, position)))
                    lines.push_back({file.filePath(),
                                     tour->Closed ? tour->TourName.Trimmed() : DisplayName(file.fileName()),
                                     tour->RosterAlias[position].Trimmed()});
            }
        }
    }
    return lines;
}

} // namespace tournament
