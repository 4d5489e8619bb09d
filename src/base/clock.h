#pragma once

#include <QDateTime>
#include <QElapsedTimer>

#include <chrono>

class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime Now() const = 0;

    /// Time since some fixed moment. Durations are measured with it, since midnight does not disturb it.
    virtual std::chrono::milliseconds Elapsed() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock() { timer_.start(); }

    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    std::chrono::milliseconds Elapsed() const override { return std::chrono::milliseconds(timer_.elapsed()); }

private:
    QElapsedTimer timer_;
};
