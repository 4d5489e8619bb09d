/*
 * Builds the SQL text that writes the open tournament to the web database. TournamentRow joins the
 * columns of event, races, highlights, payouts, results and hall into one list, and Mquery turns
 * that list into an INSERT or an UPDATE. Since names and values come from the same list, they stay
 * in step, and a column added to one of the parts reaches both statements.
 */
#include "web/tournament_statement.h"

#include "base/dates.h"
#include "base/numbers.h"
#include "setup/event_texts.h"
#include "web/listing_texts.h"
#include "web/publish_grid.h"
#include "web/result_lists.h"

namespace web {
namespace {

// Names the row: the UPDATE leaves it out of its assignments and matches on it instead.
constexpr auto Key = "Tid";

QString OrNotApplicable(const QString& text) {
    return text.isEmpty() ? "N/A" : TrimBlanks(text);
}

PublishedRow EventColumns(const TourRecord& tour, setup::WebStatusCode webStatus) {
    return {
        {"Tour", tour.TourName.Trimmed()},   {"Time", setup::DrawDate(tour) + " at " + tour.DrawTime.Raw()},
        {"Format", setup::FormatLine(tour)}, {"Open", EligibilityText(tour)},
        {"Feeprize", FeeAndPrizeText(tour)}, {"Max", TwoDigits(tour.MaxEntries)},
        {"Min", TwoDigits(tour.MinEntries)}, {"Calc", tour.HasCalcutta() ? "Yes" : "No"},
        {"Break", BreakPoolText(tour)},      {"Stat", StatusText(tour, webStatus)},
    };
}

/// The first race doubles as the sign that the races do not go by round.
PublishedRow RaceColumns(const TourRecord& tour, setup::WebStatusCode webStatus) {
    PublishedRow row;
    for (int round = 1; round <= RaceRounds; ++round)
        row.push_back({QString("Def%1").arg(round), QString::number(tour.RaceTable[round])});
    // Both special modes overwrite Def1 alone: with racing by side it goes out as 99 whatever
    // RaceTable[1] holds, while later rounds keep their numbers.
    if (tour.Racing() == RaceMode::BySide)
        row.front().Value = "99";
    if (tour.Racing() == RaceMode::ByHandicap)
        row.front().Value = "98";
    // Carries the status as a number, beside the wording that EventColumns sends as Stat. The name
    // is free only while RaceRounds stays below 7.
    row.push_back({"Def7", QString::number(static_cast<int>(webStatus))});
    return row;
}

PublishedRow HighlightColumns(const TourRecord& tour) {
    PublishedRow row;
    for (int line = 1; line <= HighlightCount; ++line)
        row.push_back({QString("Rule%1").arg(line), OrX(tour.Highlights[line])});
    return row;
}

// The name is the prefix, the row digit and the column digit: row 2, column 6 of "Grid" is Grid26.
// This stays unambiguous because both counts are below 10.
PublishedRow GridCells(const QString& prefix, const PublishGrid& grid) {
    PublishedRow cells;
    for (int row = 1; row <= GridRows; ++row) {
        for (int column = 1; column <= GridColumns; ++column)
            cells.push_back({prefix + QString::number(row) + QString::number(column), grid(row, column).Trimmed()});
    }
    return cells;
}

// Every line is sent, filled or not, so the twelve lines give Prize1 to Player12, 36 columns.
PublishedRow ResultColumns(const AppState& state) {
    PublishedRow row;
    for (int number = 1; const ResultLine& line : VarResult(state)) {
        row.push_back({QString("Prize%1").arg(number), OrNotApplicable(line.ResultPrize)});
        row.push_back({QString("Place%1").arg(number), OrNotApplicable(line.ResultPlace)});
        row.push_back({QString("Player%1").arg(number), OrNotApplicable(line.ResultPlayer)});
        ++number;
    }
    return row;
}

// Optional fields go through OrX and arrive as "X" when blank. The hall's name, street, state,
// phone and country are only trimmed, and the city is put in lower case as well.
PublishedRow HallColumns(const HallRecord& hall) {
    return {
        {"Hall", hall.HallName.Trimmed()}, {"Street", hall.Street.Trimmed()}, {"City", hall.City.Trimmed().toLower()},
        {"State", hall.State.Trimmed()},   {"Postal", OrX(hall.Postal)},      {"Fax", OrX(hall.Fax)},
        {"Line1", OrX(hall.WebLine1)},     {"Line2", OrX(hall.WebLine2)},     {"Line3", OrX(hall.WebLine3)},
        {"Line4", OrX(hall.WebLine4)},     {"Inqu", OrX(hall.Manager)},       {"Emai", OrX(hall.Email)},
        {"Web", OrX(hall.WebSite)},        {"Phone", hall.Phone.Trimmed()},   {"Country", hall.Country.Trimmed()},
    };
}

PublishedRow ClosingColumns(const TourRecord& tour, const QString& useName, const QDateTime& now) {
    return {
        {"User1", useName},
        {"User2", tour.DrawYear.Raw() + u'-' + MonthNumber(tour.DrawMonth.Trimmed()) + u'-' + tour.DrawDay.Raw()},
        {"User3", "CC"},
        {"Udate", MonthName(now.date().month()) + FormatDate(now, " dd/yyyy @ hh:mm")},
        {"Public", tour.PublicNote.IsBlank() ? "N/A" : tour.PublicNote.Raw()},
        {Key, tour.WebTourId.IsBlank() ? "aaaxxxx" : tour.WebTourId.Trimmed()},
    };
}

PublishedRow TournamentRow(const AppState& state, setup::WebStatusCode webStatus, const QString& useName) {
    const TourRecord& tour = state.mytour;
    PublishedRow row;
    // The order of the parts is the order of the columns in the statement. SeparatorBefore goes by
    // name, so moving a part moves its spacing along.
    for (const PublishedRow& part :
         {EventColumns(tour, webStatus), RaceColumns(tour, webStatus), HighlightColumns(tour),
          GridCells("Grid", LoadEG(tour)), ResultColumns(state), HallColumns(state.myhall),
          GridCells("Pay", LoadPG(tour)), ClosingColumns(tour, useName, state.clock.Now())})
        row.insert(row.end(), part.begin(), part.end());
    return row;
}

/// The uneven spacing means nothing to the server; it is kept so that the statement keeps its shape.
QString SeparatorBefore(const QString& column) {
    static const QStringList tight{"Rule1",    "Grid26", "Grid48", "Grid72", "Grid94", "Prize5",
                                   "Player10", "Web",    "Pay26",  "Pay48",  "Pay72",  "Pay94"};
    if (column == u"Pay95")
        return " , ";
    return tight.contains(column) ? "," : ", ";
}

QString ColumnList(const PublishedRow& row) {
    QString list;
    // The first name gets no separator. After it, Rule1 follows a bare comma, Rule2 a comma and a
    // blank, and Pay95 a comma with a blank on both sides.
    for (const QString& name : ColumnNames(row))
        list += list.isEmpty() ? name : SeparatorBefore(name) + name;
    return list;
}

} // namespace

QString Mquery(const mysql::MYSQL_CONNECTION& connection, const AppState& state, setup::WebStatusCode webStatus,
               const QString& useName, Statement statement) {
    const PublishedRow row = TournamentRow(state, webStatus, useName);
    if (statement == Statement::Insert)
        return "INSERT INTO  tournament (" + ColumnList(row) + ") VALUES (" + ValueList(connection, row) + ");";
    return "UPDATE tournament SET " + Assignments(connection, row, Key, "=") +
           " WHERE Tid = " + Quoted(connection, state.mytour.WebTourId.Trimmed()) + ";";
}

} // namespace web
