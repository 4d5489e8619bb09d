#pragma once

#include "base/prompts.h"
#include "core/hall_record.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace hall {

/// The country, and under it a list of its states or provinces, or a box to type one.
class RegionPicker : public QWidget {
    Q_OBJECT
public:
    RegionPicker(const HallRecord& hall, Prompts& prompts, QWidget* parent);

    /// Empty until one is chosen.
    QString Country() const;
    QString State() const;

private:
    void ShowStateBox();

    QComboBox* country_;
    QComboBox* state_;
    QComboBox* province_;
    QLineEdit* otherState_;
};

} // namespace hall
