/*
 * Runs the tests with GoogleMock set up and one Qt application alive.
 */
#include "support/offscreen_application.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    OffscreenApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
