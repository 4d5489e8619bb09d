#pragma once

#include "core/folders.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tournament {

/// The highest Id# that a roster line of a tournament in the data folder, or in one of its "Tourney" folders, gives a
/// player of the database `databaseId`; 0 when there is none. Only ordinary files are read, and only as far as the
/// roster: it is cheap enough for a start, and nothing in those folders can hold it up.
int HighestIdHeld(const Folders& folders, const QString& databaseId);

/// A roster line that a tournament keeps apart from the record at its Id#.
struct LineKeptApart {
    QString TourPath;
    QString TourName;
    QString Alias;
};

/// The lines of the tournaments of the database `databaseId` in the data folder and its "Tourney" folders that their
/// files keep apart from the record at `id`, as those files hold the decision.
std::vector<LineKeptApart> LinesKeptApartFrom(const Folders& folders, const QString& databaseId, int id);

/// The tournaments whose rosters show an alias, and those that could not be read to tell whether they do.
struct RostersFound {
    QStringList Showing;
    QStringList Unread;
};

/// The files of the tournaments of the database `databaseId` in the data folder and its "Tourney" folders whose roster
/// shows `alias`, in any letter case, on a line that is not the record at `id`'s, which holds `heldAlias`: a line at
/// his Id# is his only under the alias that his record holds, and never when its file keeps it apart. A tournament's
/// file that can't be read may be any database's, and show any alias.
RostersFound RostersShowing(const Folders& folders, const QString& databaseId, const QString& alias, int id,
                            const QString& heldAlias);

} // namespace tournament
