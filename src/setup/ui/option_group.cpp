#include "setup/ui/option_group.h"

#include <QAbstractButton>

namespace setup {

OptionGroup::OptionGroup(QObject* parent) : QButtonGroup(parent) {
    connect(this, &QButtonGroup::idClicked, this, [this](int index) {
        if (index != shown_)
            emit Chosen(index);
    });
}

void OptionGroup::Show(int index) {
    shown_ = index;
    // An exclusive group would not let go of its last choice.
    setExclusive(false);
    for (QAbstractButton* option : buttons())
        option->setChecked(id(option) == index);
    setExclusive(true);
}

} // namespace setup
