#include "tournament/upgrades.h"

#include "base/text.h"
#include "core/kept_files.h"
#include "core/version_mark.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <algorithm>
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

/// What the draw writes in a slot where nobody plays.
constexpr auto ByeMark = "Bye";

constexpr int SecondRound = 65, WinnersFinal = 127;

/// The chart and losers' order that a mark gives a tournament.
struct Drawing {
    QString Mark;
    bool Bracket64 = false;
    LoserOrder Order = LoserOrder::RevO;

    /// Where the loser of the pair at the odd `slot` of the winners' side drops.
    int Drop(int slot) const { return LoserDrop(slot, Bracket64, Order); }
};

Drawing DrawingOf(const TourRecord& tour, const QString& mark) {
    TourRecord marked = tour;
    marked.FormatRevision = mark;
    return {mark, LaidOutFor64(marked), OrderOfMark(marked.FormatRevision)};
}

/// Whether the tournament could have been drawn and played under `drawing`. A walkover on the winners' side left a bye
/// in the slot that its loser would drop into, and nothing plays over a bye, so it is still there; and no player of the
/// roster stands in a slot that a loser drops into unless he played the match that drops there. A round whose every
/// drop holds a bye (a mixed format's knock-out) fits every order; single elimination has no losers' side.
bool SlotsFit(const TourRecord& tour, const Drawing& drawing) {
    QSet<QString> players;
    for (const int position : RosterPositions(tour))
        players.insert(tour.RosterAlias[position].Trimmed());
    for (int slot = SecondRound; slot < WinnersFinal; slot += 2) {
        const QString dropped = tour.NameAt(drawing.Drop(slot));
        const bool walkover = tour.NameAt(slot) == ByeMark || tour.NameAt(slot + 1) == ByeMark;
        if (walkover && !tour.IsSingle() && dropped != ByeMark)
            return false;
        if (players.contains(dropped) && dropped != tour.NameAt(slot) && dropped != tour.NameAt(slot + 1))
            return false;
    }
    return true;
}

/// Whether `other` plays on as `drawing` does: on the same chart, with every loser still to come dropping alike.
bool PlaysOnAlike(const TourRecord& tour, const Drawing& drawing, const Drawing& other) {
    if (other.Bracket64 != drawing.Bracket64)
        return false;
    for (int slot = SecondRound; slot < WinnersFinal; slot += 2) {
        if (tour.NameAt(drawing.Drop(slot)).isEmpty() && other.Drop(slot) != drawing.Drop(slot))
            return false;
    }
    return true;
}

struct DrawnMark {
    QString Mark;
    /// Read by where its players and byes stand, not by what its mark says: no release wrote the mark, or its chart
    /// and losers' order don't fit them.
    bool BySlots = false;
    /// Every mark that fits where its players stand plays on as this one does.
    bool Shown = false;
    /// This release's mark doesn't fit where its players stand, so the newest that does is taken.
    bool TodayRuledOut = false;
    /// No release's chart and losers' order fit where its players stand, so nothing proves its mark wrong.
    bool NoneFits = false;
};

/// The mark that a drawn tournament is read under: its own where its chart and losers' order fit where its players and
/// byes stand. A mark that no release wrote, or whose order they don't fit, gives way to today's where that fits, or
/// where none does, since the slots then show nothing; else to the newest that fits. Any mark that fits takes the
/// tournament to its close, since it drops each loser still to come where nobody stands yet.
DrawnMark MarkOfDrawn(const TourRecord& tour) {
    const Text<2>& own = tour.FormatRevision;
    const bool release = IsReleaseMark(own);
    if (release && SlotsFit(tour, DrawingOf(tour, own.Raw())))
        return {own.Raw()};
    std::vector<Drawing> fitting;
    for (const char* mark : DrawnMarks) {
        if (Drawing drawing = DrawingOf(tour, mark); SlotsFit(tour, drawing))
            fitting.push_back(std::move(drawing));
    }
    if (fitting.empty())
        return {.Mark = VersionMark(), .BySlots = true, .NoneFits = true};
    const auto today = std::ranges::find(fitting, VersionMark(), &Drawing::Mark);
    const Drawing& chosen = today != fitting.end() ? *today : fitting.front();
    const bool shown =
        std::ranges::all_of(fitting, [&](const Drawing& other) { return PlaysOnAlike(tour, chosen, other); });
    return {chosen.Mark, true, shown, today == fitting.end()};
}

/// The mark that the record is read under, which its upgrade leaves it with unless it raises it.
Text<2> MarkReadAs(const TourRecord& tour) {
    Text<2> mark = tour.FormatRevision;
    if (tour.IsDrawn())
        mark = MarkOfDrawn(tour).Mark;
    return mark;
}

/// The mark of the release that wrote the values of the record: a release's own, unless the slots fit another
/// release's chart and losers' order and not its own, which proves that release did not write the file; else the mark
/// that the record is read under.
Text<2> MarkOfWriter(const TourRecord& tour) {
    if (!IsReleaseMark(tour.FormatRevision))
        return MarkReadAs(tour);
    if (!tour.IsDrawn())
        return tour.FormatRevision;
    const DrawnMark drawn = MarkOfDrawn(tour);
    Text<2> mark = tour.FormatRevision;
    if (drawn.BySlots && !drawn.NoneFits)
        mark = drawn.Mark;
    return mark;
}

/// A chart and its losers' order, as the operator is told them.
QString Described(const Drawing& drawing) {
    const QString chart = drawing.Bracket64 ? "the 64-player chart" : "the 32-player chart";
    const QString drops = drawing.Order == LoserOrder::RevO   ? "as this release drops them"
                          : drawing.Order == LoserOrder::RevL ? "as files marked \".L\" to \".N\" drop them"
                                                              : "as files marked before \".L\" drop them";
    return chart + ", with losers dropping " + drops;
}

/// What the operator is told of the chart and losers' order that a drawn tournament read by its slots plays on with.
QString PlaysOn(const TourRecord& tour, const DrawnMark& drawn) {
    const QString how = ": on " + Described(DrawingOf(tour, drawn.Mark)) + ".";
    if (drawn.Shown)
        return "Where its players stand shows how it was drawn, and it plays on so" + how;
    if (drawn.TodayRuledOut)
        return "Where its players stand doesn't show how it was drawn, and this release can't have drawn it, so it "
               "plays on as the newest release that can have drawn it" +
               how;
    return "Where its players stand doesn't show how it was drawn, so it plays on as this release draws" + how;
}

} // namespace

LoserOrder LoserOrderOf(const TourRecord& tour) {
    // A mark that does not begin with a point is damage. Before the draw, the upgrade gives the file ".F": its losers
    // drop as in the oldest files at this opening too, or they would drop elsewhere once it is saved. A drawn
    // tournament is read, and saved, under the mark of a release that can have drawn it as its players and byes stand,
    // its own where it can, or it would stop in the middle of play.
    return OrderOfMark(MarkReadAs(tour));
}

void Upgrade(TourRecord& tour) {
    // Which values a file keeps follows from the release that wrote it, as a release's mark names it, unless its slots
    // prove that release did not draw it; where they fit no release, nothing proves the mark wrong.
    const Text<2> wrote = MarkOfWriter(tour);
    tour.FormatRevision = MarkReadAs(tour);
    if (IsOlderThan(tour.FormatRevision, u'E'))
        tour.FormatRevision = ".E";
    if (IsOlderThan(wrote, u'E')) {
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
    if (IsOlderThan(tour.FormatRevision, u'F'))
        tour.FormatRevision = ".F";
    if (IsOlderThan(wrote, u'F'))
        tour.BreakWinner = NoBreakWinner;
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
    const DrawnMark drawn = tour.IsDrawn() ? MarkOfDrawn(tour) : DrawnMark{};
    if (changes.isEmpty() && !markDamaged && !drawn.BySlots)
        return std::nullopt;

    // Of a file of another length, the length is told where it is read; a file cut before its mark has none.
    constexpr qint64 EndOfMark = 25469;
    const QString name = "The tournament file " + QDir::toNativeSeparators(path);
    const QString mark = ShownMark(tour.FormatRevision);
    QString told;
    if (markDamaged && file.WrongLength && QFileInfo(path).size() < EndOfMark)
        told = name + " ends before its revision mark";
    else if (markDamaged)
        told = name + " is damaged: its revision mark reads " + mark + ", which no release wrote";
    else if (drawn.BySlots)
        told = name + " is damaged: its revision mark reads " + mark + ", which would put it on " +
               Described(DrawingOf(tour, tour.FormatRevision.Raw())) + ", but its players and byes don't stand so";
    else
        told = name + " was saved by an earlier release";
    if (!changes.isEmpty())
        told += QString(markDamaged     ? ".  It is read as a file of the oldest kind, which does not keep "
                        : drawn.BySlots ? ".  Files of that release do not keep "
                                        : ", whose files do not keep ") +
                Listed(changes) + ": the values found there are cleared";
    told += ".";
    if (drawn.BySlots)
        told += "  " + PlaysOn(tour, drawn);
    return told;
}

} // namespace tournament
