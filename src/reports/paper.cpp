/*
 * Chooses a report's paper and gives its sheet size in twips for printing and for the preview.
 */
#include "reports/paper.h"

#include <array>

namespace reports {
namespace {

// At 1440 twips to the inch, 12240 by 15840 is 8.5 by 11 inches.
struct PaperSizes {
    TwipsSize Printed;
    TwipsSize Preview;
};

/// By `Paper`.
constexpr std::array<PaperSizes, 3> Sizes{{
    {{12240, 15840}, {12240, 15581}},
    {{15840, 12240}, {15581, 12240}},
    {{24480, 15840}, {24161, 15581}},
}};

} // namespace

Paper PaperOf(ReportId report, bool bracket64) {
    if (report == ReportId::LargeTourSheet)
        return Paper::Tabloid;
    // Only a chart without the 64 bracket is turned to landscape.
    return report == ReportId::Chart && !bracket64 ? Paper::LetterLandscape : Paper::Letter;
}

TwipsSize PrintedSize(Paper paper) {
    return Sizes.at(static_cast<int>(paper)).Printed;
}

TwipsSize PreviewSize(Paper paper) {
    return Sizes.at(static_cast<int>(paper)).Preview;
}

} // namespace reports
