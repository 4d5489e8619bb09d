#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// What a file that holds records of any kind may weigh: the largest player file, and some more.
constexpr qint64 AnyRecords = qint64{32} << 20;

/// Keeps a file beside itself under the first free name ("LocHall.hal" as "LocHall-kept-1.hal", then "-kept-2" and so
/// on), for its owner's eyes only, since it may hold a secret. A file of up to twice `recordSize` is copied, and a copy
/// that holds these very bytes already is named instead of making another; a larger one, which is no record whatever
/// it holds, is never read but renamed, so that it leaves its name free. A link is followed, and the file that it
/// points to kept beside that. The copy's path; nothing when none could be made.
std::optional<QString> KeepBeside(const QString& path, qint64 recordSize = AnyRecords);
