#pragma once

#include "toolkit/drags.h"
#include "tournament/app_state.h"

#include <QWidget>

#include <array>

namespace toolkit {
class Label;
}

namespace play {

/// One table of the tables panel, with its number and, while it is busy, its players, race and clock.
class TableView : public QWidget {
    Q_OBJECT
public:
    TableView(AppState& state, int table, QWidget* parent);

    void Refresh();
    /// Brings the clock up to date. True when the match has just gone over its time.
    bool RefreshClock();

signals:
    void Clicked();
    void RackDropped(int slot);
    void PlayerDropped();
    void PlayerPressed(const QString& alias, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddHelp();
    /// What a drop at `position` would bring: nothing on the number, the race or the clock.
    std::optional<toolkit::Dragged> DropAt(QPoint position, const QMimeData* data) const;
    QString PlayerAt(int seat) const;

    AppState& state_;
    int table_;
    bool lit_ = false;
    bool overtime_ = false;
    toolkit::Label* number_;
    toolkit::Label* clock_;
    toolkit::Label* race_;
    std::array<toolkit::Label*, 2> players_{};
};

} // namespace play
