#pragma once

class QWidget;

// The two notices that lie over the roster.

namespace setup {

/// For a tournament that has no name yet.
QWidget* MakeInstructions(QWidget* parent);

/// Shown for a moment after a change that registered players should hear of.
QWidget* MakeAdvice(QWidget* parent);

} // namespace setup
