#pragma once

#include "tournament/app_state.h"

#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;

namespace calcutta {

/// The competitors in auction order, which is the roster's, beside the history of the one in hand.
class CompetitorLists : public QWidget {
    Q_OBJECT
public:
    CompetitorLists(AppState& state, QWidget* parent);

    /// Marks the line of a roster position and shows that competitor's history.
    void ShowCompetitor(int position);
    QString FullName(int position) const { return players_[position - 1].FullName.Trimmed(); }
    void SetLocked(bool locked);

signals:
    /// The operator picked a line. Whoever listens answers with `ShowCompetitor`, of this one or the last.
    void Picked(int position);

private:
    QListWidget* AddList(const QString& name, const QString& headerName, const QString& header, int left, int width);
    int SelectedPosition() const;
    /// Takes the mark back to the competitor in hand after a click that picked nobody.
    void MarkShownWhenReleased();
    void Refresh();

    AppState& state_;
    std::vector<PlayerRecord> players_;
    int shown_ = 0;
    QListWidget* listing_;
    QLabel* historyTitle_;
    QListWidget* history_;
};

} // namespace calcutta
