#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Copies a file to the first free name beside it ("LocHall.hal" to "LocHall-kept-1.hal", then "-kept-2" and so on),
/// for its owner's eyes only, since it may hold a secret; a copy that holds these very bytes already is named instead
/// of making another. The copy's path; nothing when none could be made.
std::optional<QString> KeepBeside(const QString& path);
