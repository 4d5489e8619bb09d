#pragma once

#include "core/hall_record.h"
#include "core/settings.h"
#include "tournament/tour_record.h"

namespace tournament {

constexpr int DefaultMinutesPerGame = 15;

/// An untitled tournament in set-up, with the hall's tables, races and highlights.
TourRecord NewTournament(const HallRecord& hall, const SettingsRecord& settings);

/// Copies lines 1..`lines` of a Calcutta table. The hall's and the tournament's single tables differ in size.
void CopyCalcuttaTable(const auto& from, auto& to, int lines) {
    for (int line = 1; line <= lines; ++line) {
        for (int column = 1; column <= 6; ++column)
            to(line, column) = from(line, column);
    }
}

} // namespace tournament
