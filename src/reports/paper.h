#pragma once

#include "base/twips.h"
#include "reports/report_request.h"

namespace reports {

enum class Paper { Letter, LetterLandscape, Tabloid };

Paper PaperOf(ReportId report, bool bracket64);

/// The whole sheet, which a printer reduces to its printable area.
TwipsSize PrintedSize(Paper paper);
TwipsSize PreviewSize(Paper paper);

} // namespace reports
