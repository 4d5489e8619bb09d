#pragma once

#include "toolkit/drags.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QWidget>

/// The end of a drag from the chart: the offscreen platform can't carry one between two widgets.
inline void Drop(QWidget& target, toolkit::Dragged what, int slot, std::optional<QPoint> at = {}) {
    const auto data = toolkit::DragData(what, slot);
    const QPoint where = at.value_or(target.rect().center());
    QDragEnterEvent enter(where, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(where, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    if (enter.isAccepted())
        QCoreApplication::sendEvent(&target, &drop);
    QCoreApplication::processEvents();
}
