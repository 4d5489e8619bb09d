#pragma once

#include "base/clock.h"
#include "tournament/tour_record.h"

#include <array>
#include <chrono>
#include <optional>

/// How long the match on each table has lasted.
class TableClocks {
public:
    explicit TableClocks(const Clock& clock) : clock_(clock) {}

    void Start(int table) { starts_[table] = clock_.Elapsed(); }
    void Stop(int table) { starts_[table].reset(); }

    /// Nothing while the table's clock is stopped.
    std::optional<int> Seconds(int table) const;

    void SaveData(TourRecord& tour) const;
    /// A running clock shows other seconds than `tour` holds for its table, as a save would fold them in.
    bool MovedOnFrom(const TourRecord& tour) const;
    /// The clocks go on from where they were saved: the time in between does not count.
    void LoadData(const TourRecord& tour);

private:
    const Clock& clock_;
    std::array<std::optional<std::chrono::milliseconds>, TableCount> starts_;
};
