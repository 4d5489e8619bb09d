#pragma once

#include "displays/banners.h"
#include "displays/ui/banner_pictures.h"
#include "tournament/app_state.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace displays {

/// The frame in which the hall's logo stands, and the sponsors' banners take turns while advertising runs.
class BannerBox : public QWidget {
    Q_OBJECT
public:
    BannerBox(AppState& state, QWidget* parent);

    bool IsAdvertising() const { return advertising_; }
    void ToggleAdvertising();

    BannerPictures& Pictures() { return pictures_; }

signals:
    void AdvertisingChanged(bool running);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowHallLogo();
    void SetAdvertising(bool running);
    void Rotate();

    AppState& state_;
    BannerPictures pictures_;
    /// Null when the hall has no logo of its own.
    QImage logo_;
    bool advertising_ = false;
    /// 0 during the blank between two banners.
    int slot_ = 0;
    BannerRotation rotation_;
    QTimer timer_{this};
};

} // namespace displays
