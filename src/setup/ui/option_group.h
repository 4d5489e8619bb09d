#pragma once

#include <QButtonGroup>

namespace setup {

/// Option buttons, by their index, of which one or none is chosen.
class OptionGroup : public QButtonGroup {
    Q_OBJECT
public:
    explicit OptionGroup(QObject* parent);

    /// An index that no button has chooses none.
    void Show(int index);

signals:
    /// The operator clicked an option other than the one shown.
    void Chosen(int index);

private:
    int shown_ = -1;
};

} // namespace setup
