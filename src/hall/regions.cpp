/*
 * Reads the country, state and province names from the program's resources, one per line, and
 * finds the full name behind a stored one. A list is read again at each call, and one that can't
 * be opened comes back empty.
 */
#include "hall/regions.h"

#include "core/hall_record.h"

#include <QFile>

namespace hall {
namespace {

QStringList ReadNames(const QString& list) {
    QFile file(":/data/" + list + ".txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

QStringList Countries() {
    return ReadNames("countries");
}

QStringList States() {
    return ReadNames("states");
}

QStringList Provinces() {
    return ReadNames("provinces");
}

std::optional<QString> FindRegion(const QStringList& names, const QString& stored) {
    for (const QString& name : names) {
        // Names are cut to the Country field's capacity, for states as well, and trimmed because a
        // cut can leave a space at the end. If two names share that beginning, the first wins.
        if (name.left(decltype(HallRecord::Country)::Capacity).trimmed() == stored)
            return name;
    }
    return std::nullopt;
}

} // namespace hall
