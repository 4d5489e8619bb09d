#pragma once

#include <QString>

#include <array>
#include <optional>

/// The player levels, strongest first.
inline constexpr std::array LevelNames{"Pro", "A++", "A+", "A",  "A-", "B+", "B",  "B-", "C+",  "C",
                                       "C-",  "D+",  "D",  "D-", "E+", "E",  "E-", "F",  "WS?", ""};
constexpr int UnratedLevel = 18;
/// The pro extra fee can begin at any of the first four levels.
constexpr int ProFeeLevelCount = 4;

/// Empty for an index outside the table.
inline QString LevelName(int index) {
    return index >= 0 && index < std::ssize(LevelNames) ? LevelNames[index] : "";
}

inline std::optional<int> ProFeeLevelNamed(const QString& name) {
    for (int level = 0; level < ProFeeLevelCount; ++level) {
        if (name == LevelNames[level])
            return level;
    }
    return std::nullopt;
}
