/*
 * Supplies the preferences in force at start-up: a stored record whose marker is valid is kept,
 * defaults replace any other, and both then pass through the same corrections.
 */
#include "core/settings.h"

#include "core/color_presets.h"
#include "core/screen.h"

// A field added or resized stops the build here, since stored records of 2030 bytes would no
// longer match.
static_assert(RecordSize<SettingsRecord> == 2030);

SettingsRecord DefaultSettings(int screenWidthPx) {
    SettingsRecord settings;
    settings.Marker = SettingsRecord::Initialised;
    settings.SqueezeBrackets = settings.ShowRaceLines = screenWidthPx >= FullLayoutWidth;
    settings.ConfirmWinner = true;
    settings.CustomColors = PresetColors(settings, 0);
    settings.AutoSave = true;
    settings.SoundOff = true;
    settings.BoardMessage1 = settings.BoardMessage2 = "";
    settings.BannerSeconds = 5;
    settings.Background = 1;
    settings.WebPassword = "";
    for (int slot = 1; slot <= BannerSlotCount; ++slot) {
        settings.BannerPath[slot] = "";
        settings.BannerKeepRatio[slot] = true;
    }
    return settings;
}

SettingsRecord PrepareSettings(const SettingsRecord& stored, int screenWidthPx) {
    SettingsRecord settings = stored.Marker == SettingsRecord::Initialised ? stored : DefaultSettings(screenWidthPx);
    if (screenWidthPx < FullLayoutWidth)
        settings.SqueezeBrackets = settings.ShowRaceLines = false;
    // The range is tested first, so `StatusColors` is never asked for a preset outside 0 to
    // `CustomPreset`.
    if (settings.ColorPreset < 0 || settings.ColorPreset > CustomPreset || !AreDistinct(StatusColors(settings)))
        settings.ColorPreset = 0;
    if (settings.Background != 0)
        settings.Background = 1;
    return settings;
}
