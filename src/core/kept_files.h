#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Files whose contents must outlive a write: those that hold a secret, and those about to be written over.

/// Replaces a file atomically, as `ReplaceFile` does, and closes it to other users before a byte of it is written.
[[nodiscard]] std::optional<Failure> ReplaceOwnersFile(const QString& path, const QByteArray& bytes);

/// Copies a file to the first free name beside it ("LocHall.hal" to "LocHall-kept-1.hal", then "-kept-2" and so on),
/// for its owner's eyes only, since it may hold a secret. The copy's path; nothing when none could be made.
std::optional<QString> KeepBeside(const QString& path);
