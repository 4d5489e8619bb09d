#pragma once

namespace toolkit {

/// A desktop may offer to minimise a modal window, and with it the windows it blocks, which would leave the program
/// waiting behind nothing on screen. From this call on, such a window comes straight back with its owners.
void KeepModalWindowsInView();

} // namespace toolkit
