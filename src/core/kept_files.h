#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The record size to give for a file of many records, such as the player file: the largest of them is still copied.
constexpr qint64 AnyRecords = qint64{32} << 20;

/// Keeps a file beside itself under the first free name ("LocHall.hal" as "LocHall-kept-1.hal", then "-kept-2" and so
/// on), for its owner's eyes only, since it may hold a secret. A file of up to twice `recordSize` is copied, and a copy
/// that holds these very bytes already is named instead of making another; a larger one, which is no record whatever
/// it holds, is never read but renamed, so that it leaves its name free; of a link, the file that it points to is
/// renamed, beside itself, and the link stays. The copy's path; nothing when none could be made.
std::optional<QString> KeepBeside(const QString& path, qint64 recordSize = AnyRecords);
