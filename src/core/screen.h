#pragma once

/// Below this width, in pixels, the main window takes its compact layout.
constexpr int FullLayoutWidth = 1024;
/// Below this width the program does not run.
constexpr int MinimumScreenWidth = 800;
