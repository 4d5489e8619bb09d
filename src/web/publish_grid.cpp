/*
 * Lays out a tournament's payout table as a fixed grid of short texts for the web page. LoadEG and
 * LoadPG each hand Fill a way to word a percentage, as a prize or as a percent figure; Fill starts
 * from EmptyGrid and overwrites only the cells that have a label or a positive value.
 */
#include "web/publish_grid.h"

#include "base/numbers.h"
#include "hall/payout_table.h"
#include "setup/prizes.h"

#include <QStringList>

#include <functional>

namespace web {
namespace {

/// The text of a cell, from its percentage and the largest field of its column.
using CellText = std::function<QString(double percent, double players)>;

QStringList PlaceLabels(EliminationFormat format) {
    QStringList labels;
    if (format != EliminationFormat::NotChosen) {
        for (const hall::PlaceGroup& group : hall::StandardShape(format == EliminationFormat::Single).Groups)
            labels << group.Label;
    }
    return labels;
}

PublishGrid EmptyGrid() {
    PublishGrid grid;
    for (int row = 1; row <= GridRows; ++row) {
        for (int column = 1; column <= GridColumns; ++column)
            grid(row, column) = "N/A";
    }
    return grid;
}

PublishGrid Fill(const TourRecord& tour, const QString& boundPrefix, const CellText& cellText) {
    // A single-elimination tournament reads a block that starts SinglePayoutOffset rows further
    // down. In either block the first row holds the field sizes.
    const int offset = tour.IsSingle() ? SinglePayoutOffset : 0;
    const QStringList labels = QStringList{"Players"} + PlaceLabels(tour.Elimination);

    PublishGrid grid = EmptyGrid();
    for (int row = 1; row <= labels.size(); ++row) {
        grid(row, 1) = labels[row - 1];
        for (int column = 2; column <= GridColumns; ++column) {
            const double players = tour.PayoutTable(offset + 1, column);
            // A zero or negative entry leaves "N/A" standing. With a field size of 32 in row 1,
            // LoadPG shows "<=32" and LoadEG "32".
            if (const double value = tour.PayoutTable(offset + row, column); value > 0)
                grid(row, column) = row == 1 ? boundPrefix + FormatNumber(players, u"#0") : cellText(value, players);
        }
    }
    return grid;
}

} // namespace

PublishGrid LoadEG(const TourRecord& tour) {
    return Fill(tour, "", [&](double percent, double players) {
        return FormatMoney(setup::ExamplePrize(tour, percent, players));
    });
}

PublishGrid LoadPG(const TourRecord& tour) {
    return Fill(tour, "<=", [](double percent, double) { return FormatNumber(percent, u"#0.0") + u'%'; });
}

} // namespace web
