#pragma once

#include "play/score_calculator.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace play {

/// The small calculator that opens under a score box and keeps its running total in it.
class ScoreKeypad : public QWidget {
    Q_OBJECT
public:
    ScoreKeypad(Prompts& prompts, QWidget* parent);

    /// The operation that a typed key stands for, or a null character.
    static QChar OperationOf(const QKeyEvent& key);

    /// Opens on `box` with `operation` pending, or closes if it is open on that box.
    void PicCalcOn(QLineEdit* box, QChar operation);
    /// Hands the keyboard back to the score box.
    void CloseCalc();

    /// Takes a key that was typed while it is open.
    void TakeKey(const QKeyEvent& key);

protected:
    /// While the keypad is open the keyboard is its own, so Tab leads nowhere.
    bool focusNextPrevChild(bool) override { return true; }

private:
    void Press(QChar key);
    void Refresh();

    ScoreCalculator calculator_;
    QLineEdit* box_ = nullptr;
    QLabel* sign_;
    QLabel* input_;
    QPushButton* equals_;
};

} // namespace play
