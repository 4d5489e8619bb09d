#include "tournament/held_ids.h"

#include "base/files.h"
#include "core/player_file.h"
#include "tournament/tour_record.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace tournament {
namespace {

/// The roster's Id#s and the tournament's state lie within the first part of the record.
constexpr qint64 AsFarAsTheState = 6081;

int HighestIn(const QString& folder, const QString& databaseId) {
    int highest = 0;
    const QDir directory(folder, "*.tor", QDir::Name | QDir::IgnoreCase, QDir::Files);
    for (const QFileInfo& file : directory.entryInfoList()) {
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
    int highest = HighestIn(folders.DataFolder, databaseId);
    const QDir data(folders.DataFolder);
    for (const QFileInfo& year : data.entryInfoList({"Tourney*"}, QDir::Dirs | QDir::NoDotAndDotDot))
        highest = std::max(highest, HighestIn(year.filePath(), databaseId));
    return highest;
}

} // namespace tournament
