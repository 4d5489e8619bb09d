/*
 * Holds for each running table the clock reading at which its match began, and works out the
 * length as the distance from there to now. Saving turns that into whole seconds, and loading
 * turns the seconds back into a start.
 */
#include "tournament/table_clocks.h"

#include "base/money.h"

std::optional<int> TableClocks::Seconds(int table) const {
    if (!starts_[table])
        return std::nullopt;
    return RoundToInt(std::chrono::duration<double>(clock_.Elapsed() - *starts_[table]).count());
}

namespace {

/// 0 means "no match", so a match that has only just begun counts one second.
int StoredSeconds(std::optional<int> seconds) {
    return seconds ? std::max(*seconds, 1) : 0;
}

} // namespace

void TableClocks::SaveData(TourRecord& tour) const {
    for (int table = 0; table < TableCount; ++table)
        tour.TableSeconds[table] = StoredSeconds(Seconds(table));
}

bool TableClocks::MovedOnFrom(const TourRecord& tour) const {
    for (int table = 0; table < TableCount; ++table) {
        if (starts_[table] && StoredSeconds(Seconds(table)) != tour.TableSeconds[table])
            return true;
    }
    return false;
}

void TableClocks::LoadData(const TourRecord& tour) {
    for (int table = 0; table < TableCount; ++table) {
        // With 90 seconds saved and the clock at 500, the start becomes 410, so the match resumes
        // at 90.
        if (tour.TableSeconds[table] > 0)
            starts_[table] = clock_.Elapsed() - std::chrono::seconds(tour.TableSeconds[table]);
        else
            Stop(table);
    }
}
