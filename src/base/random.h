#pragma once

#include <QRandomGenerator>
#include <QString>

#include <algorithm>

/// The program's one source of chance: seeded from the clock at start-up, and with a constant in tests.
class Random {
public:
    explicit Random(quint32 seed) : generator_(seed) {}

    /// Both ends included.
    int Between(int lowest, int highest) { return generator_.bounded(lowest, highest + 1); }

    /// From 0 up to, but not including, 1.
    double Fraction() { return generator_.generateDouble(); }

    /// Every order is equally likely.
    void Shuffle(auto&& range) { std::shuffle(std::begin(range), std::end(range), generator_); }

private:
    QRandomGenerator generator_;
};

/// A new identifier: three capitals and five digits, never "00000".
QString UniStr(Random& random);
