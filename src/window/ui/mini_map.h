#pragma once

#include <QWidget>

namespace window {

/// The strip under the tables, whose marker brings the part of the chart that they hide into view.
class MiniMap : public QWidget {
    Q_OBJECT
public:
    explicit MiniMap(QWidget* parent);

    void Rewind();

signals:
    /// How far the chart should be moved to the left.
    void Moved(int twips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveMarker(int left);

    QWidget* marker_;
    int grip_ = 0;
};

} // namespace window
