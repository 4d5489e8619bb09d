#pragma once

#include "displays/board_pages.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace displays {

/// The board that faces the room: each page rolls up into its frame, stands for ten seconds and gives way to the next.
/// It runs only while it is in view, and starts again at its first page whenever it comes back.
class ScrollingBoard : public QWidget {
    Q_OBJECT
public:
    ScrollingBoard(AppState& state, QWidget* parent);

    void StartScroll(BoardPage page = BoardPage::Payouts);
    void StopScroll();

    /// The page's title, which stands beside the board and so belongs to the board's parent.
    QLabel* Title() const { return title_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Refresh();
    void ShowNextPage();
    void Tick();
    void MoveText(int top);

    AppState& state_;
    BoardPage nextPage_ = BoardPage::Payouts;
    /// In twips, within the frame.
    int textTop_ = 0;
    QLabel* text_;
    QLabel* title_;
    QTimer timer_{this};
};

} // namespace displays
