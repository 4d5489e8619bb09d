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

/// Gives every value that is out of its range, or not a number, the value that means "not set". After it the
/// record's fields can be used as indexes.
void Normalize(TourRecord& tour);

/// The file title up to its ".tor", with a capital: "Spring open" for "spring open.tor".
QString DisplayName(const QString& fileTitle);

} // namespace tournament
