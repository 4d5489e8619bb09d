#pragma once

#include "core/player_record.h"

#include <QTreeWidget>

namespace players {

/// A player's last results, newest first.
class HistoryList : public QTreeWidget {
public:
    explicit HistoryList(QWidget* parent);

    void Show(const PlayerRecord& player);
};

} // namespace players
