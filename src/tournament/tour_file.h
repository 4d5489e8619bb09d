#pragma once

#include "base/failure.h"
#include "tournament/tour_record.h"

#include <optional>

namespace tournament {

struct TourFile {
    /// As the file holds it; nothing when it could not be read or is no tournament.
    std::optional<TourRecord> Tour;
    /// Why it could not be read.
    std::optional<Failure> Error;
    /// The file is longer or shorter than one record.
    bool WrongLength = false;
};

/// A file that stops after its slot names is still a tournament: the rest reads as zeros. Of a longer one, the record
/// is what its first bytes hold. A file whose first record holds nothing but zeros is none.
TourFile ReadTourFile(const QString& path);

/// Gives every value that is out of its range, or not a number, the value that means "not set", and the payout table
/// what the payout editor holds. After it the record's fields can be used as indexes.
void Normalize(TourRecord& tour);

/// What the operator is told of a file whose payout table holds a share or a bound that the payout editor would not
/// take, which `Normalize` puts right as it puts a hall profile's right; nothing for a table that it leaves as it is.
/// The caller keeps the file beside itself first.
std::optional<QString> PayoutNotice(const TourFile& file, const QString& path);

/// What the operator is told of a file whose name holds a character that the record can't: what the tournament is
/// called instead, in the record and every window. Nothing for a name that it holds as it is.
std::optional<QString> NameNotice(const QString& fileName);

/// The file title up to its ".tor", with a capital: "Spring open" for "spring open.tor".
QString DisplayName(const QString& fileTitle);

} // namespace tournament
