#pragma once

#include "stats/season.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"

#include <gtest/gtest.h>

/// A hall that has held tournaments, all saved in the data folder.
struct SeasonHall : testing::Test, PlayingHall {
    /// Begins a tournament among the players with these Id#s. The first of them will win it.
    void Enrol(const QString& file, EliminationFormat format, std::initializer_list<int> ids) {
        tournament::LoadTour(state);
        SetUpEvent(format);
        for (int position = 1; const int id : ids) {
            Tour().RosterPlayerId[position] = static_cast<std::int16_t>(id);
            Tour().RosterAlias[position] = state.players.Read(id).value().Alias;
            Tour().RosterSex[position++] = SexCode::Male;
        }
        SaveAs(file);
    }

    void Finish() {
        Draw();
        PlayToClose();
    }

    /// Ann wins the spring's double elimination, Eve the summer's single. Fay plays in neither.
    void PlayTwoTournaments() {
        for (const char* alias : {"Ann", "Bob", "Cy", "Dan", "Eve", "Fay"})
            AddPlayer(alias, "5");
        Enrol("spring.tor", EliminationFormat::Double, {1, 2, 3, 4, 5});
        Tour().BarMatch = BarMatchOn;
        Tour().PrizePercent = 70;
        Finish();
        Enrol("summer.TOR", EliminationFormat::Single, {5, 1});
        Finish();
    }

    /// Rewrites a tournament's file.
    void Edit(const QString& file, const std::function<void(TourRecord&)>& edit) const {
        auto tour = DecodeRecord<TourRecord>(BytesOf(DataPath(file)));
        edit(tour);
        WriteBytes(DataPath(file), EncodeRecord(tour));
    }

    stats::Season OpenSeason() {
        stats::Season season(state);
        season.OpenFolder(state.folders.DataFolder);
        return season;
    }

    int TotalOf(int id) const { return state.players.Read(id).value().Points[10]; }
};

/// The cells under a header, without their padding.
inline QStringList CellsUnder(const stats::Table& table, const QString& header) {
    const auto column = std::ranges::find(table.Columns, header, &stats::Column::Header) - table.Columns.begin();
    QStringList cells;
    for (const stats::Row& row : table.Rows)
        cells << row.Cells.value(column, "no such column").trimmed();
    return cells;
}
