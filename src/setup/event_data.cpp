/*
 * Keeps the date and time of the draw and the name of an unlisted game in the tournament record.
 * The draw's parts are stored as text and offered as fixed lists, so a choice travels as an index:
 * `DrawChoice` turns stored text into an index and `ChooseDrawPart` turns an index back into text.
 * Each such choice is followed by a check of the day against its month, and only then are
 * listeners told of the change. The game functions work on the record alone and emit nothing.
 */
#include "setup/event_data.h"

#include "base/dates.h"
#include "base/numbers.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace setup {
namespace {

constexpr int FirstYear = 2003;
constexpr int LastYear = 2050;
constexpr int February = 2;

// Quarters count from midnight. 53 gives hour 13 and remainder 1, hence 1 o'clock, 15 minutes, PM.
// Hour 0 stays 0 and is not turned into 12.
QString QuarterHour(int quarter) {
    const int hour = quarter / 4;
    return TwoDigits(hour > 12 ? hour - 12 : hour) + u':' + TwoDigits(quarter % 4 * 15) + (hour < 12 ? " AM" : " PM");
}

// `notSet` takes index 0, so `first` stands at index 1. Day and month lists start from 1, which
// makes their index equal to the day or month number; the year list does not have this property.
QStringList Listed(const QString& notSet, int first, int last, const auto& textOf) {
    QStringList choices{notSet};
    for (int value = first; value <= last; ++value)
        choices << textOf(value);
    return choices;
}

/// Calls `visit` with the record's field for `part`; the four differ in width.
auto WithField(auto& tour, DrawPart part, const auto& visit) {
    switch (part) {
    case DrawPart::Day:
        return visit(tour.DrawDay);
    case DrawPart::Month:
        return visit(tour.DrawMonth);
    case DrawPart::Year:
        return visit(tour.DrawYear);
    // Time leaves the switch for the final return, so the function returns a value on every path.
    case DrawPart::Time:
        break;
    }
    return visit(tour.DrawTime);
}

QString NoSuchDay(int day, int month, int year, int lastDay) {
    // Days stop at 31, so outside February the only day that can be missing is the 31st of a
    // 30-day month.
    if (month != February)
        return "There is no 31st in " + MonthName(month) + ". Day will be change to the 30th";
    const QString start = QString("There is no %1 in %2").arg(day).arg(MonthName(month));
    if (year == 0)
        return start + ". Day will be change to the 28th. (Set the year first to insert the 29th)";
    return start + QString("-%1. Day will be change to the %2th").arg(year).arg(lastDay);
}

void CheckDayOfMonth(AppState& state) {
    TourRecord& tour = state.mytour;
    const int day = DrawChoice(tour, DrawPart::Day);
    const int month = DrawChoice(tour, DrawPart::Month);
    if (month == 0)
        return;
    // The year is read from its text because its index is not the year. The x's of an unset year
    // convert to 0.
    const int year = tour.DrawYear.Trimmed().toInt();
    // Until the year is chosen it is not a leap year.
    const int lastDay = QDate(year == 0 ? FirstYear : year, month, 1).daysInMonth();
    if (day <= lastDay)
        return;
    // The text must match an entry of the day list exactly, or `DrawChoice` would report the day
    // as not set.
    tour.DrawDay = TwoDigits(lastDay);
    state.prompts.Tell(NoSuchDay(day, month, year, lastDay));
}

} // namespace

const QStringList& DrawChoices(DrawPart part) {
    // Built once, on first use. The order must follow the enumerators of `DrawPart`, which serve
    // as the index.
    static const std::array choices{Listed("xx", 1, 31, TwoDigits), Listed("xxxxxxxxx", 1, 12, MonthName),
                                    Listed("xxxx", FirstYear, LastYear, TwoDigits),
                                    Listed("xx:xx xx", 0, 24 * 4 - 1, QuarterHour)};
    return choices[static_cast<int>(part)];
}

int DrawChoice(const TourRecord& tour, DrawPart part) {
    const QString stored = WithField(tour, part, [](const auto& field) { return field.Trimmed(); });
    return std::max(0, static_cast<int>(DrawChoices(part).indexOf(stored)));
}

void ChooseDrawPart(AppState& state, DrawPart part, int choice) {
    // `choice` must be a valid index of the part's list; it is not checked here.
    WithField(state.mytour, part, [&](auto& field) { field = DrawChoices(part)[choice]; });
    // The check reads the record, so it follows the store, and it runs for every part because a
    // new month or year can also invalidate the day. With day 31 stored, choosing April changes
    // the day to 30 before `TourChanged` goes out.
    CheckDayOfMonth(state);
    emit state.TourChanged();
}

bool LacksGameName(const TourRecord& tour) {
    return tour.Game == GameCode::Other && (tour.OtherGame.IsBlank() || tour.OtherGame.Trimmed() == UnnamedGame);
}

void SetGame(TourRecord& tour, GameCode game) {
    // Stored first, since `LacksGameName` reads it. A name given earlier survives a change to a
    // listed game and back.
    tour.Game = game;
    if (LacksGameName(tour))
        tour.OtherGame = UnnamedGame;
}

void NameOtherGame(TourRecord& tour, const QString& typed) {
    const QString name = typed.trimmed();
    tour.OtherGame = name.isEmpty() ? UnnamedGame : name;
}

} // namespace setup
