#pragma once

#include "bracket/places.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace bracket {

/// The paid places with their prizes, one to a line, in columns for a fixed-width font.
QString PayoutLines(const AppState& state);

/// The heading of the ranking, on paper and on screen; empty before the draw.
QString RankingTitle(const AppState& state);

/// One place group of the ranking.
struct ResultGroup {
    int Group = 0;
    QString Label;
    /// What each of its players wins.
    double Prize = 0;
    QStringList Aliases;
    /// The same players, by their full names.
    QStringList Names;

    /// "126.00", or dashes when the place pays nothing.
    QString PrizeText() const;
    /// The names with dashes between them, on as many lines as `fits` demands, and on at least one.
    QStringList Lines(const std::function<bool(const QString& line)>& fits) const;
};

/// Every place group of the format, including those that nobody has reached.
std::vector<ResultGroup> ListResults(const AppState& state);

} // namespace bracket
