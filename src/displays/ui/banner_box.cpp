/*
 * Paints a framed box that holds either the hall's logo or the current banner of a timed rotation.
 * ToggleAdvertising starts or stops the rotation, and Rotate takes the next step and sets the
 * timer for it. They change state and ask for a repaint, while paintEvent chooses the picture from
 * advertising_, slot_ and logo_.
 */
#include "displays/ui/banner_box.h"

#include "hall/ui/hall_logo.h"
#include "toolkit/art.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QPainter>

namespace displays {

using namespace toolkit;

namespace {

constexpr TwipsRect Box{120, 90, BannerBoxSize.Width, BannerBoxSize.Height};

} // namespace

BannerBox::BannerBox(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), pictures_(PreloadBanners(state.mysettings)) {
    setObjectName("picAdd");
    // With this attribute Qt doesn't clear the background, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(ToQSize({4140, 1080}));

    timer_.setObjectName("Timer15");
    connect(&timer_, &QTimer::timeout, this, state.errors.Guarded("Timer15", [this] { Rotate(); }));
    connect(&state, &AppState::HallChanged, this, &BannerBox::ShowHallLogo);
    ShowHallLogo();
}

void BannerBox::ShowHallLogo() {
    logo_ = hall::LoadHallLogo(state_.myhall);
    update();
}

void BannerBox::ToggleAdvertising() {
    if (advertising_) {
        SetAdvertising(false);
    } else if (UsableBannerCount(state_.mysettings) == 0) {
        state_.prompts.Tell("No banner available.  Select 'Edit advertising' to add banners.");
    } else {
        SetAdvertising(true);
        // SetAdvertising stops the timer and clears the slot, so the first step has to come after
        // it.
        Rotate();
    }
}

void BannerBox::SetAdvertising(bool running) {
    advertising_ = running;
    timer_.stop();
    rotation_ = {};
    slot_ = 0;
    update();
    emit AdvertisingChanged(running);
}

void BannerBox::Rotate() {
    timer_.stop();
    SettingsRecord& settings = state_.mysettings;
    std::optional<BannerRotation::Step> step = rotation_.Next(settings);
    // Slot 0 is a blank without a picture, so it is ruled out before the lookup.
    for (; step && step->Slot != 0 && pictures_[step->Slot].isNull(); step = rotation_.Next(settings)) {
        MarkFailed(settings, step->Slot);
        ResetBannerLook(settings, step->Slot);
        state_.SaveSettings();
    }
    if (!step)
        return SetAdvertising(false);
    slot_ = step->Slot;
    // A lone banner gets no timer once it is up, and stands until advertising stops.
    if (slot_ == 0 || UsableBannerCount(settings) > 1)
        timer_.start(step->Duration);
    update(ToQRect(Box));
}

void BannerBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QPen(ToQColor(Charcoal), 6));
    painter.drawRect(rect());
    painter.setPen(ToQColor(Brass).darker(130));
    painter.drawRect(rect().adjusted(3, 3, -4, -4));

    painter.translate(ToQRect(Box).topLeft());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Slot 0 while advertising matches no branch, which leaves the box black.
    if (slot_ != 0)
        PaintBanner(painter, state_.mysettings, pictures_, slot_);
    else if (!advertising_ && logo_.isNull())
        PaintArt(painter, {{}, hall::LogoBoxSize}, state_.presentation.Art("hall-logo"));
    else if (!advertising_)
        painter.drawImage(hall::MainLogoPlace(logo_.size()), logo_);
}

} // namespace displays
