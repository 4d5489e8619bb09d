#pragma once

#include "base/numbers.h"
#include "setup/entries.h"

#include <QStringList>

namespace setup {

/// The numbers from `first` to `last` in two digits, with "xx" for `CountNotChosen`.
inline QStringList CountList(int first, int last) {
    QStringList items;
    for (int count = first; count <= last; ++count)
        items << (count == CountNotChosen ? QString("xx") : TwoDigits(count));
    return items;
}

} // namespace setup
