/*
 * Chooses the banner to show next and fits its picture into the box. A slot's path alone decides
 * whether it takes part: blank, or marked as failed, it is passed over. The rotation keeps its
 * place between calls but reads the settings anew, so an edit counts from the next step.
 */
#include "displays/banners.h"

#include <algorithm>
#include <ranges>

namespace displays {
namespace {

constexpr auto FailedMark = "ERROR";
constexpr std::chrono::milliseconds BlankDuration{500};

} // namespace

bool IsUsable(const SettingsRecord& settings, int slot) {
    const QString path = settings.BannerPath[slot].Trimmed();
    return !path.isEmpty() && !path.startsWith(FailedMark);
}

int UsableBannerCount(const SettingsRecord& settings) {
    return static_cast<int>(std::ranges::count_if(std::views::iota(1, BannerSlotCount + 1),
                                                  [&](int slot) { return IsUsable(settings, slot); }));
}

void MarkFailed(SettingsRecord& settings, int slot) {
    settings.BannerPath[slot] = FailedMark + settings.BannerPath[slot].Trimmed();
}

void ResetBannerLook(SettingsRecord& settings, int slot) {
    settings.BannerBackColor[slot] = Black;
    settings.BannerKeepRatio[slot] = true;
}

void SwapBanners(SettingsRecord& settings, int first, int second) {
    std::swap(settings.BannerPath[first], settings.BannerPath[second]);
    std::swap(settings.BannerBackColor[first], settings.BannerBackColor[second]);
    std::swap(settings.BannerKeepRatio[first], settings.BannerKeepRatio[second]);
}

QRectF FitBanner(QSizeF picture, bool keepRatio) {
    const QSizeF box(BannerBoxSize.Width, BannerBoxSize.Height);
    const bool fits = picture.boundedTo(box) == picture;
    // A 7800 by 900 picture becomes 3900 by 450, 225 from the top, when its ratio is kept;
    // otherwise each side is cut to the box by itself, giving 3900 by 900.
    const QSizeF size = keepRatio && !fits ? picture.scaled(box, Qt::KeepAspectRatio) : picture.boundedTo(box);
    return {QPointF(box.width() - size.width(), box.height() - size.height()) / 2, size};
}

std::optional<BannerRotation::Step> BannerRotation::Next(const SettingsRecord& settings) {
    for (int ahead = 0; ahead < BannerSlotCount; ++ahead) {
        // After slot 10 this gives 1. The slot shown last is tried last, so a lone banner follows
        // itself.
        const int slot = (slot_ + ahead) % BannerSlotCount + 1;
        if (!IsUsable(settings, slot))
            continue;
        // `slot_` stays put for a blank, and the cleared flag lets the next call show the banner.
        if (std::exchange(blankIsDue_, false) && settings.BannerBlank)
            return Step{0, BlankDuration};
        slot_ = slot;
        blankIsDue_ = true;
        return Step{slot,
                    std::chrono::seconds(std::clamp<int>(settings.BannerSeconds, MinBannerSeconds, MaxBannerSeconds))};
    }
    return std::nullopt;
}

} // namespace displays
