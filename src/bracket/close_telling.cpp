#include "bracket/close_telling.h"

#include "base/money.h"
#include "base/numbers.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFileInfo>

namespace bracket {
namespace {

QString LeftOut(const QString& tourName, int written) {
    return "The results of " + tourName + " could not be recorded in " +
           (written > 0 ? QString("some players' records") : QString("the players' records")) +
           ".  They will be when a tournament is opened again.";
}

QString Records(int count) {
    return count == 1 ? QString("one player's record") : QString::number(count) + " players' records";
}

/// Why the file where a record's tournament lay tells nothing of its close, and what would let it tell.
struct Silence {
    QString Why;
    QString Until;
};

Silence SaysNothing(const CloseRecord& record) {
    const QString file = QDir::toNativeSeparators(record.TourPath);
    const QFileInfo info(record.TourPath);
    if (!info.exists() && !info.isSymLink())
        return {file + " is no longer there", file + " is back"};
    if (const std::optional<Failure> error = tournament::ReadTourFile(record.TourPath).Error)
        return {file + " could not be read (" + Why(*error, record.TourPath) + ")", file + " can be read again"};
    return {file + " no longer holds that tournament", "that tournament's file is back at " + file};
}

} // namespace

QString Named(const CloseRecord::Player& player) {
    return player.Alias.Trimmed() + " (Id# " + QString::number(player.Id) + ")";
}

QString Told(const QString& tourName, const Finished& finished, bool inHand, const QString& playerPath,
             const QString& recordPath, const QStringList& toldUnconfirmed) {
    QString told;
    if (finished.Unreadable) {
        told = "The player database " + QDir::toNativeSeparators(playerPath) + " could not be read.  " +
               LeftOut(tourName, 0);
    } else if (finished.GaveUp && finished.Written == 0) {
        told = LeftOut(tourName, 0);
    } else if (finished.GaveUp) {
        told = "The results of " + tourName + " were missing from some players' records.  " +
               QString::number(finished.Written) + " of them have now been recorded, and the others will be when a " +
               "tournament is opened again.";
    } else if (finished.Written > 0 && !inHand) {
        told = "The results of " + tourName + " were missing from " + Records(finished.Written) +
               ".  They have now been recorded.";
    }
    const QStringList& changed = finished.Changed;
    if (!changed.isEmpty()) {
        told += "  The results of " + tourName + " were not written into the record" + (changed.size() > 1 ? "s" : "") +
                " of " + changed.join(", ") + ": " + (changed.size() > 1 ? "they have" : "it has") +
                " changed since the close began, so whether " + (changed.size() > 1 ? "they hold" : "it holds") +
                " them already can't be told.  Please check " +
                (changed.size() > 1 ? "these histories" : "this history") + " in the player database.";
    }
    const QStringList& apart = finished.Apart;
    if (!apart.isEmpty()) {
        told += "  The results of " + tourName + " for " + apart.join(", ") +
                " will be recorded when a tournament is opened with a player database that holds " +
                (apart.size() > 1 ? "their records." : "that record.");
    }
    const QStringList& cantTell = finished.CantTell;
    if (!cantTell.isEmpty() && !inHand) {
        const bool one = cantTell.size() == 1;
        told +=
            "  The results of " + tourName + " for " + cantTell.join(", ") + " stay in " +
            QDir::toNativeSeparators(recordPath) + ": " +
            (one ? "the record at his Id# holds his alias again, but was renamed in the player database, so "
                   "whether it is his own record renamed back or somebody else's renamed to his alias can't be told."
                 : "the records at their Id#s hold their aliases again, but were renamed in the player database, "
                   "so whether they are their own records renamed back or somebody else's renamed to their aliases "
                   "can't be told.");
    }
    if (!finished.DecisionsNowhere.isEmpty())
        told += "  " + QDir::toNativeSeparators(finished.DecisionsNowhere) +
                " no longer holds that tournament closed, so it can't keep which lines are apart yet: the close's "
                "record keeps it, and the tournament's file takes it when it is opened where it now lies.";
    if (!finished.DecisionsFailed.isEmpty())
        told += "  " + NotAbleToSave("Tournament", finished.DecisionsFailed);
    else if (!finished.DecisionsUnconfirmed.isEmpty())
        told += "  " + SavedUnconfirmed("Tournament", finished.DecisionsUnconfirmed);
    if (finished.TellsUnconfirmed)
        told += "  " + SavedUnconfirmed("the results of " + tourName, playerPath);
    const QString record = QDir::toNativeSeparators(recordPath);
    if (finished.RecordKept) {
        told += "  " + record + " still lists players whose results are recorded now, since it could not be changed (" +
                finished.RecordKept->Description + "): they are found with their entry, and written no second time.";
    } else if (finished.RecordUnconfirmed && !(inHand && toldUnconfirmed.contains(recordPath))) {
        told += "  The disk did not confirm " +
                (finished.RecordRemoved ? "that " + record + " was removed"
                                        : "the change of " + record + ", which lists the histories still to write") +
                ": should a power cut undo it, its players are found with their entry, and written no second time.";
    }
    return told.trimmed();
}

QString Why(const Failure& error, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path) + ": ";
    return error.Description.startsWith(shown) ? error.Description.sliced(shown.size()) : error.Description;
}

QString FolderOf(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

QString UntilTold(const CloseRecord& record) {
    return SaysNothing(record).Until + ", or " + record.TourName.Trimmed() +
           " has been opened where it now lies (and closed, if it is open there), or that record has been moved out of "
           "its folder";
}

QString Undecided(const QString& path, const CloseRecord& record) {
    const QString name = record.TourName.Trimmed(), shown = QDir::toNativeSeparators(path);
    const Silence silence = SaysNothing(record);
    return "The results of " + name + " have not been recorded in the players' records: " + silence.Why +
           ", so whether it was closed can't be told.  " + shown + " is kept: whether they are recorded is decided " +
           "once " + silence.Until + ", or by opening " + name +
           " where it now lies (and closing it, if it is open there), and no tournament is closed before that.  "
           "Moving " +
           shown + " out of the folder " + FolderOf(path) + " gives up the results of " + name + ".";
}

QString Waits(const QString& path, const CloseRecord& record) {
    const QString name = record.TourName.Trimmed(), shown = QDir::toNativeSeparators(path);
    return "The results of " + name + " wait in " + shown + ": " + SaysNothing(record).Why +
           ", so whether it was closed can't be told, and this tournament holds " + name +
           " as it stood before its close.  They are recorded when this tournament is closed with the same results, "
           "and no other tournament is closed before that.  Moving " +
           shown + " out of the folder " + FolderOf(path) + " gives up the results of " + name + ".";
}

QString Differs(const QString& path, const CloseRecord& record) {
    const QString name = record.TourName.Trimmed(), shown = QDir::toNativeSeparators(path);
    return "The tournament is not closed: its results differ from those of " + name + " that " + shown +
           " holds, so its close can't take their place, and whether " + name + " was closed can't be told (" +
           SaysNothing(record).Why +
           ").  Right click the tournament champion's position to close it once its results " +
           "are those that the record holds, or " + UntilTold(record) + ", which gives up the results of " + name + ".";
}

} // namespace bracket
