#pragma once

// Lets a test move a window's timers on without waiting for them.

#include "support/gestures.h"

#include <QCoreApplication>
#include <QTimer>

/// One tick of a timer that must be running.
inline void Tick(const QObject& window, const QString& name) {
    auto& timer = Find<QTimer>(window, name);
    ASSERT_TRUE(timer.isActive()) << name.toStdString() << " is not running";
    QTimerEvent tick(timer.timerId());
    QCoreApplication::sendEvent(&timer, &tick);
}

inline void TickUntilStopped(const QObject& window, const QString& name) {
    constexpr int Endless = 100'000;
    for (int ticks = 0; Find<QTimer>(window, name).isActive(); ++ticks) {
        ASSERT_LT(ticks, Endless) << name.toStdString() << " never stops";
        Tick(window, name);
    }
}
