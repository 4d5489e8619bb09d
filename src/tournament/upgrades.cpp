#include "tournament/upgrades.h"

#include "core/kept_files.h"
#include "core/version_mark.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tournament {
namespace {

/// "a, b and c".
QString Listed(const QStringList& items) {
    if (items.size() < 2)
        return items.join("");
    return items.first(items.size() - 1).join(", ") + " and " + items.last();
}

} // namespace

LoserOrder LoserOrderOf(const TourRecord& tour) {
    // A mark that does not begin with a point is damage, and the upgrade gives the file ".F": its losers drop as in
    // the oldest files at this opening too, or they would drop elsewhere once it is saved, in the middle of play.
    if (IsOlderThan(tour.FormatRevision, u'A'))
        return LoserOrder::Oldest;
    const QChar letter = tour.FormatRevision.Raw().back();
    return letter > u'N' ? LoserOrder::RevO : letter > u'K' ? LoserOrder::RevL : LoserOrder::Oldest;
}

void Upgrade(TourRecord& tour) {
    if (IsOlderThan(tour.FormatRevision, u'E')) {
        tour.FormatRevision = ".E";
        std::fill(tour.Spare.begin() + 1, tour.Spare.end(), 0);
        tour.GreenFee = tour.ProExtraFee = 0;
        tour.LineUpMode = LineUpMode::AtRandom;
        tour.DrawNote = "";
        for (int position = 1; position <= MaxPlayers; ++position) {
            tour.RosterCalcuttaSplit[position] = false;
            tour.RosterNumbers(TourRecord::LineUpNumber, position) = 0;
        }
    }
    // Later marks stay as they are: they decide the losers' order for as long as the file exists.
    if (IsOlderThan(tour.FormatRevision, u'F')) {
        tour.FormatRevision = ".F";
        tour.BreakWinner = NoBreakWinner;
    }
    if (!IsReleaseMark(tour.FormatRevision))
        tour.FormatRevision = VersionMark();
}

QStringList UpgradeChanges(const TourRecord& tour) {
    TourRecord upgraded = tour;
    Upgrade(upgraded);
    const auto differs = [&](const auto TourRecord::*field) { return tour.*field != upgraded.*field; };
    QStringList changes;
    if (differs(&TourRecord::GreenFee))
        changes << "the green fee";
    if (differs(&TourRecord::ProExtraFee))
        changes << "the pro extra fee";
    if (tour.DrawNote.Trimmed() != upgraded.DrawNote.Trimmed())
        changes << "the draw note";
    if (differs(&TourRecord::LineUpMode) || differs(&TourRecord::RosterNumbers))
        changes << "the manual line-up";
    if (differs(&TourRecord::RosterCalcuttaSplit))
        changes << "the Calcutta splits";
    if (tour.BreakWinner.Trimmed() != upgraded.BreakWinner.Trimmed() && !tour.BreakWinner.IsBlank())
        changes << "the break-pool winner";
    return changes;
}

std::optional<QString> UpgradeNotice(const TourFile& file, const QString& path) {
    const TourRecord& tour = *file.Tour;
    const QStringList changes = UpgradeChanges(tour);
    const bool markDamaged = !IsReleaseMark(tour.FormatRevision);
    if (changes.isEmpty() && !markDamaged)
        return std::nullopt;

    // Of a file of another length, the length is told where it is read; a file cut before its mark has none.
    constexpr qint64 EndOfMark = 25469;
    const QString name = "The tournament file " + QDir::toNativeSeparators(path);
    QString told;
    if (!markDamaged)
        told = name + " was saved by an earlier release";
    else if (file.WrongLength && QFileInfo(path).size() < EndOfMark)
        told = name + " ends before its revision mark";
    else
        told = name + " is damaged: its revision mark reads " + ShownMark(tour.FormatRevision) +
               ", which no release wrote";
    if (!changes.isEmpty())
        told += QString(markDamaged ? ".  It is read as a file of the oldest kind, which does not keep "
                                    : ", whose files do not keep ") +
                Listed(changes) + ": the values found there are cleared";
    return told + ".";
}

} // namespace tournament
