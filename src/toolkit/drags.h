#pragma once

#include <QMimeData>

#include <memory>
#include <optional>

// What the operator drags from the chart, and from which slot.

namespace toolkit {

enum class Dragged {
    Rack,   ///< a match that waits for a table, by the odd slot of its pair
    Player, ///< a name of the starting line-up
};

inline QString MimeType(Dragged what) {
    return what == Dragged::Rack ? "application/x-kordavex-rack" : "application/x-kordavex-player";
}

inline std::unique_ptr<QMimeData> DragData(Dragged what, int slot) {
    auto data = std::make_unique<QMimeData>();
    data->setData(MimeType(what), QByteArray::number(slot));
    return data;
}

/// Nothing when something else is being dragged.
inline std::optional<int> DraggedSlot(const QMimeData* data, Dragged what) {
    if (!data->hasFormat(MimeType(what)))
        return std::nullopt;
    return data->data(MimeType(what)).toInt();
}

} // namespace toolkit
