#pragma once

#include "tournament/app_state.h"

#include <QWidget>

#include <vector>

namespace toolkit {
class Label;
}

namespace players {

/// The 64 numbers of the pot, shown while the line-up is manual. A number that has been drawn is yellow.
class NumberPad : public QWidget {
    Q_OBJECT
public:
    explicit NumberPad(AppState& state, QWidget* parent = nullptr);

signals:
    void Picked(int number);

private:
    void Refresh();

    AppState& state_;
    std::vector<toolkit::Label*> numbers_;
};

} // namespace players
