#pragma once

#include "displays/calculator.h"
#include "tournament/app_state.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace displays {

/// The calculator of the main window. It listens to every key typed in that window, and swallows none.
class CalculatorPanel : public QWidget {
    Q_OBJECT
public:
    /// While `keysAreText` holds, the keyboard belongs to the fields of another panel.
    CalculatorPanel(AppState& state, std::function<bool()> keysAreText, QWidget* parent);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsListening() const;
    void Show(bool overflowed);

    AppState& state_;
    std::function<bool()> keysAreText_;
    Calculator calculator_;
    QLabel* output_;
    QLabel* input_;
    QLabel* sign_;
};

} // namespace displays
