#pragma once

#include "base/color.h"
#include "base/record.h"
#include "base/text.h"
#include "core/slot_state.h"

#include <array>
#include <cstdint>

/// Banner slots are numbered from 1.
constexpr int BannerSlotCount = 10;

/// The operator's preferences: the one record of "Settings.rnd".
struct SettingsRecord {
    static constexpr std::int16_t Initialised = 999;

    std::int16_t Marker = 0;
    Flag SqueezeBrackets;
    Flag ConfirmWinner;
    SlotColors CustomColors{};
    Flag AutoSave;
    Flag SoundOff;
    Flag OvertimeBuzz;
    Text<120> BoardMessage1;
    Text<120> BoardMessage2;
    std::array<Text<150>, BannerSlotCount + 1> BannerPath{};
    std::array<Color, BannerSlotCount + 1> BannerBackColor{};
    std::array<Flag, BannerSlotCount + 1> BannerKeepRatio{};
    std::int16_t BannerSeconds = 0;
    Flag BannerBlank;
    /// 0 is the light scheme, anything else the dark one.
    std::int16_t Background = 0;
    std::int16_t Spare = 0;
    Flag ShowRaceLines;
    /// 0 to 4 are the built-in presets, `CustomPreset` the operator's own.
    std::int16_t ColorPreset = 0;
    Flag HideCalculator;
    Flag HideBanner;
    Flag HideSearch;
    Flag SavePassword;
    /// Enciphered.
    Text<10> WebPassword;
    Flag NoAutoAnnounce;
    Flag NoWelcome;

    constexpr void Fields(auto&& visit) {
        visit(Marker, SqueezeBrackets, ConfirmWinner, CustomColors, AutoSave, SoundOff, OvertimeBuzz, BoardMessage1,
              BoardMessage2, BannerPath, BannerBackColor, BannerKeepRatio, BannerSeconds, BannerBlank, Background,
              Spare, ShowRaceLines, ColorPreset, HideCalculator, HideBanner, HideSearch, SavePassword, WebPassword,
              NoAutoAnnounce, NoWelcome);
    }
};

SettingsRecord DefaultSettings(int screenWidthPx);

/// What a stored record becomes at start-up: the defaults when it is not initialised, no squeezing or race lines on
/// a narrow screen, and the first preset when its own would make two states look alike.
SettingsRecord PrepareSettings(const SettingsRecord& stored, int screenWidthPx);
