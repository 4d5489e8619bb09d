#pragma once

#include "sheets/drawing.h"

namespace sheets {

struct SlotText {
    QString Text;
    bool Bold = false;

    bool operator==(const SlotText&) const = default;
};

/// The slot's name, bold while its match is on or waits for a table; "KnockOut" on a drop-in that is closed.
SlotText SlotTextOf(const TourRecord& tour, BracketSlot slot);

struct Titles {
    QString Event;
    QString Draw;
};

/// `caption` goes before a draw date that has been set.
Titles TitlesOf(const TourRecord& tour, const QString& caption = {});

/// The same, unless the tournament is a simulation, which the titles then say.
Titles TitlesOrSimulation(const AppState& state, const QString& caption = {});

/// Over the list of the letter sheet.
QString RankingHeading(const AppState& state);

} // namespace sheets
