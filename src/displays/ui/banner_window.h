#pragma once

#include "displays/banners.h"
#include "displays/ui/banner_pictures.h"
#include "toolkit/dialog.h"
#include "tournament/app_state.h"

#include <QTimer>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace displays {

/// The banner rotation editor. Every change goes into the preferences at once; they are saved when it closes.
class frmBanner : public toolkit::Dialog {
    Q_OBJECT
public:
    frmBanner(AppState& state, BannerPictures& pictures, QWidget* parent);

protected:
    bool MayClose() override;
    /// Drags one path onto another.
    bool eventFilter(QObject* pathLabel, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Row {
        QLabel* Path;
        QLabel* Swatch;
        QCheckBox* Ratio;
    };
    enum class Preview { Logo, Blank, Slot };

    void AddRow(int slot);
    void AddPreview();
    void AddRotationControls();
    void Refresh();
    void RefreshPreview();

    /// A command of a row: it stops the rotation, marks the row, and shows the result.
    std::function<void()> RowCommand(int slot, void (frmBanner::*command)(int));
    void PickBannerImage(int slot);
    void ViewBannerSlot(int slot);
    void ViewIfFilled(int slot);
    void ClearBannerSlot(int slot);
    void PickFill(int slot);
    void ToggleRatio(int slot);
    void Swap(int source, int target);

    void ToggleRun();
    void StepRun();

    AppState& state_;
    SettingsRecord& settings_;
    BannerPictures& pictures_;
    std::array<Row, BannerSlotCount + 1> rows_{};
    QLabel* problem_ = nullptr;
    QLabel* imageSize_ = nullptr;
    QLabel* resizedTo_ = nullptr;
    QPushButton* runButton_ = nullptr;
    /// Follows the pointer while a path is dragged.
    QFrame* dragOutline_ = nullptr;
    /// Where the pointer took hold of the dragged path, in its own coordinates.
    QPoint dragHold_;

    int markedSlot_ = 0;
    Preview preview_ = Preview::Logo;
    int previewSlot_ = 0;
    BannerRotation rotation_;
    QTimer runTimer_{this};
};

} // namespace displays
