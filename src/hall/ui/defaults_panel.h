#pragma once

#include "tournament/app_state.h"

#include <QWidget>

class QComboBox;

namespace toolkit {
class EntryField;
}

namespace hall {

/// What a new tournament starts with: the final, the pro-fee level, the races and the highlights.
class DefaultsPanel : public QWidget {
    Q_OBJECT
public:
    DefaultsPanel(AppState& state, QWidget* parent);

    /// Copies the highlights into the record; the rest went there as it was changed.
    void Store();

private:
    void AddOptions();
    void AddRaces();
    void AddHighlights();
    void ShowLevel();
    void ApplyRace(int round, toolkit::EntryField* box);

    AppState& state_;
    QComboBox* level_ = nullptr;
    std::vector<toolkit::EntryField*> highlights_;
};

} // namespace hall
