/*
 * Times the player listing over a full database, once reloading it and once switching its filter.
 * Filling the file and showing the window happen in `FullListing`, outside the timed loops.
 */
#include "full_database.h"
#include "players/ui/listing_view.h"
#include "support/gestures.h"

#include <benchmark/benchmark.h>

namespace {

/// The listing of a full player database, on screen.
struct FullListing {
    FullListing() {
        FillDatabase(hall);
        view.resize(260, 200);
        view.LoadBook();
        ShowWindow(view);
    }

    TestHall hall;
    players::ListingView view{hall.state, nullptr};
};

void FillListingOf9999Players(benchmark::State& timing) {
    FullListing listing;
    for (auto _ : timing) {
        listing.view.LoadBook();
        listing.view.repaint();
    }
}
BENCHMARK(FillListingOf9999Players)->Unit(benchmark::kMillisecond);

void FilterListingOf9999Players(benchmark::State& timing) {
    FullListing listing;
    bool all = true;
    for (auto _ : timing) {
        // Flipped before the click, so the first pass picks "Option1_1" and each later one the
        // other button; clicking the same one twice would change no choice.
        all = !all;
        Click(listing.view, all ? "Option1_0" : "Option1_1");
        listing.view.repaint();
    }
}
BENCHMARK(FilterListingOf9999Players)->Unit(benchmark::kMillisecond);

} // namespace
