/*
 * Prints a laid-out bracket by handing its strokes, in their order, to one printer object with an
 * overload for each kind. Boxes leave their right edges in that object, and names read them to
 * learn how much room they have, so a drawing must give a slot's box before its name.
 */
#include "sheets/bracket_printing.h"

#include "reports/page_text.h"

namespace sheets {
namespace {

using reports::PagePoint;

PagePoint OnPage(TwipsPoint point) {
    return {static_cast<double>(point.X), static_cast<double>(point.Y)};
}

bool IsKnockedOut(const TourRecord& tour, BracketSlot slot) {
    // Only a positive index may reach `KnockOutShown`, so that test precedes the lookup.
    const int dropIn = bracket::DropInIndex(slot);
    return tour.MixedSwitch > 0 && dropIn > 0 && tour.KnockOutShown[dropIn];
}

class StrokePrinter {
public:
    StrokePrinter(reports::PrintTarget& target, const TourRecord& tour, const BracketType& type)
        : target_(target), tour_(tour), type_(type) {}

    void operator()(const SlotBox& box) {
        const TwipsRect& frame = box.Frame;
        rightEdges_[box.Slot] = frame.Right();
        target_.Box(OnPage({frame.Left, frame.Top}), OnPage({frame.Right(), frame.Bottom()}));
    }

    void operator()(const Connector& line) { target_.Line(OnPage(line.From), OnPage(line.To)); }

    /// Bold while the match is on or waits for a table. A name of wide letters is set smaller, to stay in its box.
    void operator()(const NamePlace& name) {
        constexpr int Padding = 15;
        const bool closed = IsKnockedOut(tour_, name.Slot);
        const SlotState state = tour_.SlotState[name.Slot];
        const bool bold = closed || state == SlotState::InProgress || state == SlotState::Waiting;
        // The room is what the box leaves to the right of the name's start: for slot 1 of
        // `LetterTour64`, 7445 - 15 - 6710 = 720 twips.
        reports::PrintFitted(target_, closed ? "KnockOut" : tour_.NameAt(name.Slot), name.At.X, type_.NamePoints,
                             reports::Weight{bold}, name.At.Y, rightEdges_[name.Slot] - Padding - name.At.X);
    }

    void operator()(const DropInMark& label) {
        reports::PF(target_, label.Text, label.At.X, type_.LabelPoints, reports::Regular, label.At.Y);
    }

private:
    reports::PrintTarget& target_;
    const TourRecord& tour_;
    BracketType type_;
    /// Of the boxes drawn so far. A name always comes after its box.
    PerSlot<int> rightEdges_{};
};

} // namespace

void PrintBracket(reports::PrintTarget& target, const TourRecord& tour, const Drawing& drawing,
                  const BracketType& type) {
    target.ForeColor = Black;
    target.Font = {type.Family, type.NamePoints};
    StrokePrinter printer(target, tour, type);
    // Passed as an lvalue, `printer` isn't copied, so the edges stored for one stroke are still
    // there for the next.
    for (const Stroke& stroke : drawing)
        std::visit(printer, stroke);
}

} // namespace sheets
