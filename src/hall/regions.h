#pragma once

#include <QStringList>

#include <optional>

// Profiles store these names and are matched on them, so their spelling must never be corrected.

namespace hall {

constexpr auto UnitedStates = "United States";
constexpr auto Canada = "Canada";

QStringList Countries();
QStringList States();
QStringList Provinces();

/// The name that a profile's country or state stands for: a long one is stored cut.
std::optional<QString> FindRegion(const QStringList& names, const QString& stored);

} // namespace hall
