#pragma once

#include <QWidget>

class QScrollBar;

namespace window {

/// The frame through which the chart is seen. On a narrow screen it has scroll bars.
class Viewport : public QWidget {
    Q_OBJECT
public:
    Viewport(bool compact, QWidget* parent);

    void SetChart(QWidget* chart);

    /// On a narrow screen the tables take their room from the viewport.
    void MakeRoomForTables(bool tablesShown);

    /// Moves the chart to the left by `twips`.
    void ScrollAcross(int twips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool compact_;
    bool tablesShown_ = false;
    QWidget* chart_ = nullptr;
    QScrollBar* across_;
    QScrollBar* down_;
};

} // namespace window
