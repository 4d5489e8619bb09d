#include "tournament/upgrades.h"

#include "base/text.h"
#include "core/kept_files.h"
#include "core/version_mark.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <array>
#include <vector>

namespace tournament {
namespace {

/// Of each chart and losers' order that a release gave its files, the newest mark; newest first.
constexpr std::array DrawnMarks{".V", ".N", ".K", ".J"};

/// By the letter alone: a mark without its point is read by the letter that it holds.
LoserOrder OrderOfMark(const Text<2>& mark) {
    if (IsOlderThan(mark, u'A'))
        return LoserOrder::Oldest;
    const QChar letter = mark.Raw().back();
    return letter > u'N' ? LoserOrder::RevO : letter > u'K' ? LoserOrder::RevL : LoserOrder::Oldest;
}

/// Whether the tournament could have been played under `mark`: no player of the roster stands in a slot of the losers'
/// side that its chart and order drop a loser into, unless he played the match that drops there.
bool SlotsFit(const TourRecord& tour, const char* mark) {
    TourRecord marked = tour;
    marked.FormatRevision = mark;
    const bool bracket64 = LaidOutFor64(marked);
    const LoserOrder order = OrderOfMark(marked.FormatRevision);
    QSet<QString> players;
    for (const int position : RosterPositions(tour))
        players.insert(tour.RosterAlias[position].Trimmed());
    constexpr int SecondRound = 65, WinnersFinal = 127;
    for (int slot = SecondRound; slot < WinnersFinal; slot += 2) {
        const QString dropped = tour.NameAt(LoserDrop(slot, bracket64, order));
        if (players.contains(dropped) && dropped != tour.NameAt(slot) && dropped != tour.NameAt(slot + 1))
            return false;
    }
    return true;
}

struct DrawnMark {
    QString Mark;
    /// Where its players stand rules out another chart or order.
    bool Shown = false;
};

/// The mark that a drawn tournament whose own mark is damaged is read under: the newest whose chart and losers' order
/// fit where its players stand, and today's where they fit every mark or none.
DrawnMark MarkOfDrawn(const TourRecord& tour) {
    std::vector<QString> fitting;
    for (const char* mark : DrawnMarks) {
        if (SlotsFit(tour, mark))
            fitting.emplace_back(mark);
    }
    if (fitting.empty() || fitting.size() == DrawnMarks.size())
        return {VersionMark(), false};
    return {fitting.front(), true};
}

/// The mark that the record is read under, which its upgrade leaves it with unless it raises it.
Text<2> MarkReadAs(const TourRecord& tour) {
    Text<2> mark = tour.FormatRevision;
    if (tour.IsDrawn() && !IsReleaseMark(mark))
        mark = MarkOfDrawn(tour).Mark;
    return mark;
}

/// What the operator is told of the chart and losers' order that a drawn tournament with a damaged mark plays on with.
QString PlaysOn(const TourRecord& tour) {
    const DrawnMark drawn = MarkOfDrawn(tour);
    TourRecord marked = tour;
    marked.FormatRevision = drawn.Mark;
    const QString chart = LaidOutFor64(marked) ? "the 64-player chart" : "the 32-player chart";
    const LoserOrder order = OrderOfMark(marked.FormatRevision);
    const QString drops = order == LoserOrder::RevO   ? "as this release drops them"
                          : order == LoserOrder::RevL ? "as files marked \".L\" to \".N\" drop them"
                                                      : "as files marked before \".L\" drop them";
    const QString how = ": on " + chart + ", with losers dropping " + drops + ".";
    if (drawn.Shown)
        return "Where its players stand shows how it was drawn, and it plays on so" + how;
    return "Where its players stand doesn't show how it was drawn, so it plays on as this release draws" + how;
}

} // namespace

LoserOrder LoserOrderOf(const TourRecord& tour) {
    // A mark that does not begin with a point is damage, and the upgrade gives the file ".F": its losers drop as in
    // the oldest files at this opening too, or they would drop elsewhere once it is saved. A drawn tournament keeps
    // the order that its slots show, or it would stop in the middle of play.
    return OrderOfMark(MarkReadAs(tour));
}

void Upgrade(TourRecord& tour) {
    tour.FormatRevision = MarkReadAs(tour);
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
    told += ".";
    if (markDamaged && tour.IsDrawn())
        told += "  " + PlaysOn(tour);
    return told;
}

} // namespace tournament
