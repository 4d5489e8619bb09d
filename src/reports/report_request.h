#pragma once

#include <QString>

#include <array>
#include <optional>

namespace reports {

enum class ReportId {
    TourSheet,
    LargeTourSheet,
    Chart,
    Roster,
    Flyer,
    Ranking,
    BreakPool,
    CalcuttaReport,
    CalcuttaReceipt,
    MatchResults,
    HandicapTable1,
    HandicapTable2,
    HandicapTable3,
    CalcuttaListing,
    ScorecardFull,
    ScorecardShort,
};

/// The report of handicap table 1, 2 or 3.
constexpr ReportId HandicapReport(int table) {
    return ReportId{static_cast<int>(ReportId::HandicapTable1) + table - 1};
}

/// What the room is told of a match, and what its scorecard shows.
struct MatchCall {
    std::array<QString, 2> Aliases;
    /// Full names, with the levels in a handicapped tournament.
    std::array<QString, 2> Identities;
    /// "Table #4 / Race to 7"
    QString TableLine;
    /// "Spot: +2/6"
    QString SpotLine;
    /// 0 when it is not defined.
    int Race = 0;
};

/// A report, with what only its caller knows.
struct ReportRequest {
    ReportId Id = ReportId::TourSheet;
    /// The roster position of the competitor on a Calcutta receipt.
    int ReceiptIndex = 0;
    /// The match of a scorecard.
    MatchCall Match;
    /// The match on the other call panel, while both are showing.
    std::optional<MatchCall> OtherMatch;
    /// Set by the dispatcher for the second short scorecard of a sheet.
    bool OnLowerHalf = false;
};

} // namespace reports
