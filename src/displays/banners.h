#pragma once

#include "base/twips.h"
#include "core/settings.h"

#include <QRectF>
#include <QSizeF>

#include <chrono>
#include <optional>

namespace displays {

constexpr TwipsSize BannerBoxSize{3900, 900};
constexpr int MinBannerSeconds = 2;
constexpr int MaxBannerSeconds = 30;

/// The slot has a picture that has not failed.
bool IsUsable(const SettingsRecord& settings, int slot);
int UsableBannerCount(const SettingsRecord& settings);

/// Keeps the path in sight, behind "ERROR", so that the operator can tell which picture is missing.
void MarkFailed(SettingsRecord& settings, int slot);
/// Black fill, proportions kept.
void ResetBannerLook(SettingsRecord& settings, int slot);
void SwapBanners(SettingsRecord& settings, int first, int second);

/// Where a picture goes in the banner box, in twips: centred, and shrunk only as far as it must be.
QRectF FitBanner(QSizeF picture, bool keepRatio);

/// The order in which the usable banners take turns, with the optional blank between two.
class BannerRotation {
public:
    struct Step {
        /// 0 for the blank.
        int Slot;
        std::chrono::milliseconds Duration;
    };

    /// The first call gives the first usable slot. Nothing once there is none.
    std::optional<Step> Next(const SettingsRecord& settings);

private:
    int slot_ = 0;
    bool blankIsDue_ = false;
};

} // namespace displays
