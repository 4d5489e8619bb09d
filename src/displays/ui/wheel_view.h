#pragma once

#include "displays/wheel.h"

#include <QWidget>

namespace displays {

/// Paints the wheel as it stands, with its pointer.
class WheelView : public QWidget {
    Q_OBJECT
public:
    WheelView(const Wheel& wheel, QWidget* parent);

    /// The part of the widget that changes when the wheel turns.
    QRect WheelArea() const;

    /// The colour of the segment of `Candidates()[index]`.
    static Color SegmentColor(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintSegments(QPainter& painter) const;
    void PaintNumbers(QPainter& painter) const;

    const Wheel& wheel_;
};

} // namespace displays
