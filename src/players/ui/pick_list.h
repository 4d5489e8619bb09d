#pragma once

#include <QListView>

#include <functional>
#include <optional>

namespace players {

/// A list of fixed-pitch lines that never moves its own selection. A click or an arrow key only asks for a row, so its
/// owner can first commit an edit, put a question, or refuse.
class PickList : public QListView {
    Q_OBJECT
public:
    /// `line` is asked only for the rows in sight.
    PickList(std::function<QString(int row)> line, QWidget* parent);

    /// Shows `count` lines anew. The list scrolls only when the selection has moved.
    void ShowLines(int count, std::optional<int> selected);

signals:
    void Picked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Lines;

    Lines* lines_;
    std::optional<int> selected_;
};

} // namespace players
