#pragma once

namespace toolkit {

/// A window keeps its keyboard on the box that last had it, even while another window is in front or when nothing
/// else in it can take the keyboard, and hidden, that box would still take the next key. From this call on, whatever
/// hides a part of a window takes the keyboard off the part.
void KeepTheKeyboardOffHiddenWidgets();

} // namespace toolkit
