/*
 * Declares the confirmation window, whose constructor builds it for one case and whose handlers
 * keep boxes, ticks and tour record in step until Agree accepts it.
 */
#pragma once

#include "play/confirmation.h"
#include "toolkit/dialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace play {

class ScoreKeypad;

/// Has a result or the champion confirmed. It is accepted once a match's games and scores have been stored.
class frmWinConf : public toolkit::Dialog {
    Q_OBJECT
public:
    frmWinConf(AppState& state, const Confirmation& confirmation, QWidget* parent = nullptr);

signals:
    void PrintConfirmedResults();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddWinner();
    void AddLoser();
    void AddRecordingOptions();
    void AddStrip();
    QLineEdit* AddBox(QWidget* strip, const QString& name, const TwipsRect& place);
    void AddScoreBox(QWidget* strip, ScoreBox box);
    void AddButtons();

    void RecordGames(bool record);
    void RecordScores(bool record);
    void Refresh();
    void EnterBox(ScoreBox box);
    void Agree();

    bool IsChampion() const { return confirmation_.For == Confirmation::Champion; }

    AppState& state_;
    // The window's own copy, so the case cannot change while it is open.
    const Confirmation confirmation_;
    QCheckBox* gamesOption_ = nullptr;
    QCheckBox* scoresOption_ = nullptr;
    // Null for a champion, as are the options and the boxes.
    ScoreKeypad* keypad_ = nullptr;
    /// By `ScoreBox`.
    std::array<QLineEdit*, 3> boxes_{};
    // Shown and hidden together by Refresh, as the tour records games.
    QList<QWidget*> gamesControls_;
    QList<QWidget*> scoreControls_;
};

} // namespace play
