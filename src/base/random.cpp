#include "base/random.h"

#include "base/numbers.h"

QString UniStr(Random& random) {
    QString id;
    for (int letter = 0; letter < 3; ++letter)
        id += QChar(random.Between('A', 'Z'));
    return id + FormatNumber(random.Between(1, 99999), u"00000");
}
