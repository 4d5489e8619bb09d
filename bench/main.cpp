/*
 * Runs the registered benchmarks inside one offscreen application, which their widgets need to
 * exist.
 */
#include "support/offscreen_application.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OffscreenApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
