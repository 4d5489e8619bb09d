/*
 * Declares the chart widget, which keeps the results derived from the tournament state and reports
 * the operator's actions by signals. Its owner chooses the squeezed form and the race display, and
 * listeners carry out what a press or drop asks for.
 */
#pragma once

#include "tournament/app_state.h"
#include "window/chart_layout.h"
#include "window/chart_marks.h"
#include "window/ui/blinker.h"

#include <QWidget>

namespace window {

/// The bracket, painted from the record. It tells where the operator pressed or dropped, and changes nothing.
class Chart : public QWidget {
    Q_OBJECT
public:
    Chart(AppState& state, const Blinker& blinker, QWidget* parent = nullptr);

    void SetSqueezed(bool squeezed);
    void SetRacesShown(bool shown);
    bool RacesShown() const { return racesShown_; }

    const ChartLayout& Layout() const { return layout_; }

signals:
    // Sent only when no mark, trophies aside, lies at the pressed point.
    void SlotPressed(int slot, Qt::MouseButton button);
    void RackPressed(int slot);
    void PlayerDropped(int from, int to);
    void RackDropped();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Refresh();
    void RepaintSlot(int slot);
    const ChartMark* MarkAt(QPointF position) const;
    std::optional<int> SlotAt(QPointF position) const;

    AppState& state_;
    // Held by reference, as is the state, so both must outlive the chart.
    const Blinker& blinker_;
    // Declared after the state and replaced by Refresh only when the form changes.
    ChartLayout layout_;
    std::vector<ChartMark> marks_;
    std::vector<LoserLabel> loserLabels_;
    bool squeezed_ = false;
    bool racesShown_ = false;
};

} // namespace window
