/*
 * Builds the phrases and lines that describe a tournament's set-up, reading the record and
 * changing nothing. The longer lines are put together from the shorter ones, as `FormatLine` does
 * with `GameName` and `FormatName`. Several texts are looked up by the numeric value of an
 * enumerator, so the tables here depend on the order of those enumerations.
 */
#include "setup/event_texts.h"

#include "base/numbers.h"
#include "core/levels.h"
#include "setup/prizes.h"

#include <array>

namespace setup {
namespace {

QString SexesAdmitted(const TourRecord& tour) {
    // With neither sex admitted the whole phrase is dropped, and `pick` below can rely on at least
    // one being open.
    if (!tour.OpenToMen && !tour.OpenToWomen)
        return {};
    const auto pick = [&](const char* both, const char* men, const char* women) {
        return QString(!tour.OpenToWomen ? men : !tour.OpenToMen ? women : both);
    };
    // A team event open to both sexes with 3 players per team gives "Open to all Team (3) / ". The
    // trailing separator is there for the ranks that `OpenToLine` appends.
    if (tour.TeamEvent)
        return QString("Open to %1 Team (%2) / ").arg(pick("all", "Male", "Female")).arg(tour.PlayersPerTeam);
    return "Open to " + pick("Men & Women", "Men", "Women") + " / ";
}

} // namespace

QString GameName(const TourRecord& tour) {
    constexpr std::array Names{"", "9 Ball", "14.1", "8 Ball"};
    // The other game is handled first because `Names` has no entry for it, and `at` throws when
    // the index is past the end.
    return tour.Game == GameCode::Other ? tour.OtherGame.Trimmed() : Names.at(static_cast<int>(tour.Game));
}

QString GameArt(const TourRecord& tour) {
    constexpr std::array Balls{"", "ball-9", "ball-14-1", "ball-8", ""};
    return Balls.at(static_cast<int>(tour.Game));
}

QString FormatName(const TourRecord& tour) {
    if (tour.IsSingle())
        return "Single elimination";
    // A mixed event whose switch is 0 is named double elimination, as is any other event that is
    // not single.
    const bool switches = tour.Elimination == EliminationFormat::Mixed && tour.MixedSwitch != 0;
    return switches ? "Mixed Knockout" : "Double elimination";
}

QString FormatSuffix(const TourRecord& tour) {
    constexpr std::array Suffixes{"", " / Single elimination", " / Double elimination", " / Mixed elimination"};
    // Goes by the stored format alone. A mixed event with switch 0 therefore reads " / Mixed
    // elimination" here but "Double elimination" in `FormatName`.
    return Suffixes.at(static_cast<int>(tour.Elimination));
}

QString DrawDate(const TourRecord& tour) {
    // A part that is not yet chosen appears as its stored x's.
    return tour.DrawDay.Trimmed() + " " + tour.DrawMonth.Trimmed() + " " + tour.DrawYear.Trimmed();
}

QString OpenToLine(const TourRecord& tour) {
    QStringList ranks;
    if (tour.OpenToPro)
        ranks << "Pro";
    if (tour.OpenToAmateur)
        ranks << "Amateur";
    // The ranks are joined only where both exist: "Pro & Amateur", but plain "Pro".
    return SexesAdmitted(tour) + ranks.join(" & ");
}

QString FormatLine(const TourRecord& tour) {
    return "Format: " + GameName(tour) + " / " + FormatName(tour) +
           (tour.Handicap == HandicapMode::Handicapped ? " / Handicap" : " / No handicap");
}

QString FeeLine(const TourRecord& tour) {
    QString line = "Fee: " + FormatMoney(tour.EntryFee);
    if (tour.ProExtraFee > 0)
        line += QString(" (\"%1\" add %2)").arg(LevelName(tour.ProFeeLevel), FormatMoney(tour.ProExtraFee));
    if (tour.GreenFee > 0)
        line += " - Green fee:" + FormatMoney(tour.GreenFee);
    return line;
}

QString PrizeLine(const TourRecord& tour) {
    const QString share = FormatNumber(tour.PrizePercent, u"###.#") + "% of entry fee to prizes";
    // A bar-matched pot takes precedence: `AddedMoney` is then left out of the line, even when it
    // is above 0.
    if (IsBarMatched(tour))
        return share + " + Bar matched pot!";
    return share + (tour.AddedMoney > 0 ? " + " + FormatMoney(tour.AddedMoney) + " added!" : ".");
}

QString BreakPoolLine(const TourRecord& tour) {
    if (!tour.HasBreakPool())
        return "BreakPool contest N/A";
    const QString tickets = "BreakPool : Yes - Tickets @ " + FormatMoney(tour.TicketCost) + " each";
    return tour.StartingPot > 0 ? tickets + " / Pot: " + FormatMoney(tour.StartingPot) : tickets;
}

} // namespace setup
