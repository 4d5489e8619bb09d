/*
 * Words what the operator is told about closes and their records. The functions build text from
 * what they are handed and change nothing; `SaysNothing` alone looks at the disk, to explain why a
 * tournament's file can't tell whether it closed. Some give whole messages, others a clause
 * without capital or full stop that a longer sentence takes in after "once" or "until". Longer
 * messages grow by parts that each bring their own two leading spaces. Paths are shown with the
 * platform's separators but compared as they were passed.
 */
#include "bracket/close_telling.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFileInfo>

namespace bracket {
namespace {

// The callers here come with at least 1, and have words of their own for none: 1 gives "one
// player's record", 3 gives "3 players' records".
QString Records(int count) {
    return count == 1 ? QString("one player's record") : QString::number(count) + " players' records";
}

/// A player with the entry that a record gives him, so that it can be told from another event's of the same name.
QString WithEntry(const CloseRecord::Player& player) {
    // A prize of zero or less reads "no prize", so the sum is shown only where there is one.
    const HistoryEntry& entry = player.Entry;
    return Named(player) + ", " + entry.Place.Trimmed() + ", " +
           (entry.Prize > 0 ? "prize " + FormatMoney(entry.Prize) : QString("no prize"));
}

// `told` chooses how much is said of each player: `Named` for who he is, `WithEntry` for what his
// entry holds as well. The order is kept.
QStringList Listed(const std::vector<CloseRecord::Player>& players, QString (*told)(const CloseRecord::Player&)) {
    QStringList listed;
    for (const CloseRecord::Player& player : players)
        listed << told(player);
    return listed;
}

/// A write given up, when `written` entries had reached the player file before it failed.
QString LeftOut(const QString& tourName, int written, const QString& playerPath) {
    // With nothing written the text speaks of all the results; otherwise it says how many records
    // have them, so that the operator knows that the player file holds a part.
    const QString file = QDir::toNativeSeparators(playerPath);
    if (written == 0) {
        return "The results of " + tourName + " could not be recorded in the players' records, since " + file +
               " could not be written.  They will be when a tournament is opened again.";
    }
    return "The results of " + tourName + " have been recorded in " + Records(written) + ", but " + file +
           " could not be written for the others.  They will be when a tournament is opened again.";
}

/// Why the file where a record's tournament lay tells nothing of its close, and what would let it tell.
struct Silence {
    // Clauses about the file, each with its name in it: `Why` follows a colon or stands in
    // brackets, `Until` follows "once" or opens a list of alternatives.
    QString Why;
    QString Until;
};

// Meant for a record whose close is already known to be untold. A file that is there and can be
// read is said to hold something else by elimination, without a look at its tournament. The disk
// is read at the call, so two calls may give different answers.
Silence SaysNothing(const CloseRecord& record) {
    const QString file = QDir::toNativeSeparators(record.TourPath);
    const QFileInfo info(record.TourPath);
    // A link that leads nowhere is not called gone: it goes on to the read below, whose failure
    // says more.
    if (!info.exists() && !info.isSymLink())
        return {file + " is no longer there", file + " is back"};
    if (const std::optional<Failure> error = tournament::ReadTourFile(record.TourPath).Error)
        return {file + " could not be read (" + Why(*error, record.TourPath) + ")", file + " can be read again"};
    return {file + " no longer holds that tournament", "that tournament's file is back at " + file};
}

} // namespace

// The Id# goes with the alias because it is what tells the players of a record apart: no two of
// them share one. Alias "Bo" with 12 gives "Bo (Id# 12)".
QString Named(const CloseRecord::Player& player) {
    return player.Alias.Trimmed() + " (Id# " + QString::number(player.Id) + ")";
}

// One outcome of the writing comes first, then every further matter that applies is added to it.
// `inHand` hushes what the operator of a close going on need not hear: that results were recorded,
// and whose can't be told. The text is empty when there is nothing to say, so 2 entries written
// without any trouble give a message at an opening and none at a close.
QString Told(const QString& tourName, const Finished& finished, bool inHand, const QString& playerPath,
             const QString& recordPath, const QStringList& toldUnconfirmed) {
    QString told;
    // The order matters, as only the first that holds is told. A finish given up may have written
    // entries too, so it is asked before `Written`, and its text brings the count along.
    if (finished.Unreadable) {
        told = "The player database " + QDir::toNativeSeparators(playerPath) + " could not be read.  The results of " +
               tourName +
               " could not be recorded in the players' records.  They will be when a tournament is opened "
               "again.";
    } else if (finished.FoundUnwritten) {
        told = "The results of " + tourName + " could not be recorded in the players' records, since " +
               QDir::toNativeSeparators(recordPath) + " could not be written (" +
               Why(*finished.FoundUnwritten, recordPath) +
               ").  They will be when a tournament is opened again, and no tournament is closed before that.";
    } else if (finished.GaveUp) {
        told = LeftOut(tourName, finished.Written, playerPath);
    } else if (finished.Written > 0 && !inHand) {
        told = "The results of " + tourName + " were missing from " + Records(finished.Written) +
               ".  They have now been recorded.";
    }
    // Added to whatever came before, even to a finish given up. The names come already worded, and
    // their number only decides between singular and plural.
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
    // Left out for the close in hand, even when there are such players.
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
    // Stands apart from the two below: this one tells where the decisions have no file to go to,
    // those tell how saving them went.
    if (!finished.DecisionsNowhere.isEmpty())
        told += "  " + QDir::toNativeSeparators(finished.DecisionsNowhere) +
                " no longer holds that tournament closed, so it can't keep which lines are apart yet: the close's "
                "record keeps it, and the tournament's file takes it when it is opened where it now lies.";
    // A failed save is told ahead of an unconfirmed one, and when both are there the unconfirmed
    // one is left out.
    if (!finished.DecisionsFailed.isEmpty())
        told += "  " + NotAbleToSave("Tournament", finished.DecisionsFailed);
    else if (!finished.DecisionsUnconfirmed.isEmpty())
        told += "  " + SavedUnconfirmed("Tournament", finished.DecisionsUnconfirmed);
    if (finished.TellsUnconfirmed)
        told += "  " + SavedUnconfirmed("the results of " + tourName, playerPath);
    const QString record = QDir::toNativeSeparators(recordPath);
    // The graver case first: while `Unsettled` holds, a record that could not be changed also
    // stops further closes, and the text has to say so. With `RecordKept` alone the listed players
    // are merely found again with their entry. The failure is read only where `RecordKept` is
    // known to hold one.
    if (finished.RecordKept && finished.Unsettled) {
        told += "  " + record + " still lists players whose results are recorded now as still to be written, since " +
                "it could not be changed (" + Why(*finished.RecordKept, recordPath) +
                "): no tournament is closed until it can be changed, lest a later entry make their histories look "
                "changed.";
    } else if (finished.RecordKept) {
        told += "  " + record + " still lists players whose results are recorded now, since it could not be changed (" +
                Why(*finished.RecordKept, recordPath) +
                "): they are found with their entry, and written no second time.";
    } else if (finished.RecordUnconfirmed && !(inHand && toldUnconfirmed.contains(recordPath))) {
        // Skipped when the close in hand has already told of this very path. The list is searched
        // for `recordPath` as passed, not for `record`, whose separators may differ.
        told += "  The disk did not confirm " +
                (finished.RecordRemoved ? "that " + record + " was removed"
                                        : "the change of " + record + ", which lists the histories still to write") +
                ": should a power cut undo it, its players are found with their entry, and written no second time.";
    }
    // Takes off the two spaces that lead the first added part when no outcome came before it.
    return told.trimmed();
}

QString HistoriesUnwritten(const QString& playerPath) {
    return "Not able to save player tournament date, please verify that the file " +
           QDir::toNativeSeparators(playerPath) + " is not read-only and retry.";
}

// Says "may list", since a file that can't be read tells nothing of its contents, not even whose
// results are in it.
QString RecordUnread(const QString& path, const Failure& error) {
    return QDir::toNativeSeparators(path) + " could not be read (" + Why(error, path) +
           ").  It may list the players' histories that a close cut short has still to write: whether they are "
           "written is decided once it can be read, and no tournament is closed before that.  Moving it out of the "
           "folder " +
           FolderOf(path) + " gives up the results that it lists.";
}

QString OtherDatabase(const QString& tourName) {
    return "The results of " + tourName +
           " are still missing from some players' records.  They will be recorded "
           "when a tournament is opened with the player database that it was played "
           "with.";
}

// `path` is the earlier record, the one to be removed, while the tournament and its file are named
// from `superseding`, whose results wait for the removal.
QString SupersededNotRemoved(const QString& path, const Failure& error, const CloseRecord& superseding) {
    return QDir::toNativeSeparators(path) + " could not be removed (" + Why(error, path) + ").  The close of " +
           QDir::toNativeSeparators(superseding.TourPath) + " took its place, and records the results of " +
           superseding.TourName.Trimmed() + " once it has been removed.";
}

// Unlike a superseded record, this one holds nothing up, so the operator is asked for nothing.
QString UnlandedNotRemoved(const QString& path, const Failure& error, const CloseRecord& record) {
    return QDir::toNativeSeparators(path) + " could not be removed (" + Why(error, path) +
           ").  Its close never saved " + QDir::toNativeSeparators(record.TourPath) +
           " closed, so it records nothing, and it is removed at the next opening or close.";
}

// "That record" has its name from the text around it, so the clause makes sense only after the
// record was named. The same goes for the next two functions.
QString UntilReadable() {
    return "that record can be read, or has been moved out of its folder";
}

QString UntilRemoved() {
    return "that record can be removed";
}

// To be asked only of a finish that did not come through: whatever is none of the first three is
// taken for a player file that could not be written. The first two are tried in the same order as
// in `Told`, so that the reason and the remedy agree.
QString UntilFinished(const Finished& finished) {
    if (finished.Unreadable)
        return "the player database can be read";
    if (finished.FoundUnwritten)
        return "that record can be written";
    if (finished.Unsettled)
        return "that record can be changed";
    return "the player database can be written";
}

// Tells what became of each legible player, in up to four groups, and then where the damaged file
// went. An empty `movedTo` means that it is still at `path`.
QString Damaged(const QString& path, const CloseRecordFile::Remains& legible, const DamagedRecord& found,
                const QString& movedTo) {
    // When the line with the name is lost, the first legible player's entry stands in for it, and
    // likewise for the date below.
    QString event = legible.TourName           ? legible.TourName->Trimmed()
                    : !legible.Players.empty() ? legible.Players.front().Entry.Tournament.Trimmed()
                                               : QString();
    const QString date = legible.Date               ? legible.Date->Trimmed()
                         : !legible.Players.empty() ? legible.Players.front().Entry.Date.Trimmed()
                                                    : QString();
    // A date is told only with a name: "Spring Cup" with "5/3" gives "Spring Cup of 5/3", while
    // the date alone is left out.
    if (!event.isEmpty() && !date.isEmpty())
        event += " of " + date;
    const QString results = "The results " + (event.isEmpty() ? QString() : "of " + event + " ");
    QString held;
    // These are told with place and prize, because the operator has to enter them by hand; for
    // those already recorded the name is enough.
    if (!found.Missing.empty()) {
        const bool many = found.Missing.size() > 1;
        held += "  " + results + "that it lists were NOT recorded: " + Listed(found.Missing, WithEntry).join("; ") +
                ".  Please enter " + (many ? "them" : "it") + " by hand where " +
                (many ? "they belong" : "it belongs") + ".";
    }
    if (!found.Recorded.empty()) {
        const bool many = found.Recorded.size() > 1;
        held += "  " + results + "that it lists for " + Listed(found.Recorded, Named).join(", ") + " are in " +
                (many ? "those histories" : "that history") + " already.";
    }
    if (!found.Changed.empty()) {
        const bool many = found.Changed.size() > 1;
        held += "  The " + QString(many ? "histories" : "history") + " of " + Listed(found.Changed, Named).join(", ") +
                (many ? " have" : " has") + " changed since the close read " + (many ? "them" : "it") +
                ", and may hold " + (event.isEmpty() ? QString("the results") : "the results of " + event) +
                " as they were before the damage.  Please check " + (many ? "them" : "it") + " by hand.";
    }
    // One reason serves the whole group. What is neither an unread player file nor another
    // database is told as records that are not theirs now, and the player file is named only when
    // it could not be read.
    if (!found.Unknown.empty()) {
        held +=
            "  Whether the histories of " + Listed(found.Unknown, WithEntry).join("; ") + " hold " +
            (event.isEmpty() ? QString("their results") : "the results of " + event) + " can't be told" +
            (found.Unknowable == DamagedRecord::Why::Unread
                 ? ", since the player database " + QDir::toNativeSeparators(found.PlayerPath) + " could not be read"
             : found.Unknowable == DamagedRecord::Why::OtherDatabase
                 ? QString(": what can be read of it does not say that it is of this player database")
                 : QString(": the records at their Id#s are not theirs now")) +
            ".  Please check them by hand.";
    }
    // With a legible player, a warning is added that the lost lines may list others. With none but
    // a known event, `held` is replaced, not added to: the event is all that is left to tell. With
    // neither, nothing is said of any results.
    if (!legible.Players.empty()) {
        held += "  The lines of it that can't be read may list more players: please check the other players of that "
                "event.";
    } else if (!event.isEmpty()) {
        held = "  What can be read of it names the results of " + event + ", which were NOT recorded.";
    }
    const QString shown = QDir::toNativeSeparators(path);
    return shown + " is damaged, and no player's history was written from it." + held +
           (movedTo.isEmpty() ? QString("  It could not be moved aside.")
                              : "  It has been moved to " + QDir::toNativeSeparators(movedTo) + ".");
}

// The record's path may be among the files named, but it is no tournament, so it is taken out of a
// copy and told in its own words. That leaves three texts: tournament files alone, the record
// alone, or both.
QString CloseUnconfirmed(const QStringList& named, const QString& recordPath) {
    QStringList tourFiles = named;
    const bool record = tourFiles.removeAll(recordPath) > 0;
    const QString shown = QDir::toNativeSeparators(recordPath);
    if (!record)
        return SavedUnconfirmed("Tournament", tourFiles);
    if (tourFiles.isEmpty()) {
        return "The disk did not confirm that the record of this close, " + shown +
               ", reached it: a power cut now may undo it.  Please verify the disk.";
    }
    return SavedUnconfirmed("Tournament", tourFiles) + "  Nor did it confirm the record of this close, " + shown + ".";
}

// Drops the path from the front of a failure's text, because the messages here have already named
// the file: "C:\\a.plr: denied" becomes "denied". The path is compared in its native form, and a
// text that starts otherwise is kept whole.
QString Why(const Failure& error, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path) + ": ";
    return error.Description.startsWith(shown) ? error.Description.sliced(shown.size()) : error.Description;
}

QString FolderOf(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

// Three ways out in one clause. Moving the record away has to stay the last, as `Differs` goes on
// from there.
QString UntilTold(const CloseRecord& record) {
    return SaysNothing(record).Until + ", or " + record.TourName.Trimmed() +
           " has been opened where it now lies (and closed, if it is open there), or that record has been moved out of "
           "its folder";
}

QString Undecided(const QString& path, const CloseRecord& record) {
    const QString name = record.TourName.Trimmed(), shown = QDir::toNativeSeparators(path);
    // Asked once and kept, so that the reason and the remedy come from the same look at the disk.
    const Silence silence = SaysNothing(record);
    return "The results of " + name + " have not been recorded in the players' records: " + silence.Why +
           ", so whether it was closed can't be told.  " + shown + " is kept: whether they are recorded is decided " +
           "once " + silence.Until + ", or by opening " + name +
           " where it now lies (and closing it, if it is open there), and no tournament is closed before that.  "
           "Moving " +
           shown + " out of the folder " + FolderOf(path) + " gives up the results of " + name + ".";
}

// Gives the reason but not what the silent file would need, for here the way on is to close the
// open tournament with the same results.
QString Waits(const QString& path, const CloseRecord& record) {
    const QString name = record.TourName.Trimmed(), shown = QDir::toNativeSeparators(path);
    return "The results of " + name + " wait in " + shown + ": " + SaysNothing(record).Why +
           ", so whether it was closed can't be told, and this tournament holds " + name +
           " as it stood before its close.  They are recorded when this tournament is closed with the same results, "
           "and no other tournament is closed before that.  Moving " +
           shown + " out of the folder " + FolderOf(path) + " gives up the results of " + name + ".";
}

// The closing "which gives up the results" belongs to moving the record out of its folder, the
// last alternative in `UntilTold`. With another order there, it would tell the operator that a
// different step loses the results.
QString Differs(const QString& path, const CloseRecord& record) {
    const QString name = record.TourName.Trimmed(), shown = QDir::toNativeSeparators(path);
    return "The tournament is not closed: its results differ from those of " + name + " that " + shown +
           " holds, so its close can't take their place, and whether " + name + " was closed can't be told (" +
           SaysNothing(record).Why +
           ").  Right click the tournament champion's position to close it once its results " +
           "are those that the record holds, or " + UntilTold(record) + ", which gives up the results of " + name + ".";
}

} // namespace bracket
