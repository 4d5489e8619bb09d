#include "sheets/drawing.h"

#include "bracket/drop_in_labels.h"

namespace sheets {

SheetForm FormOf(const AppState& state) {
    const TourRecord& tour = state.mytour;
    return {state.Bracket64(), tour.IsSingle() || tour.MixedSwitch != 0 || !tour.SingleFinal, state.loserOrder};
}

QString DropInText(BracketSlot slot, const SheetForm& form) {
    return bracket::DropInLabel(bracket::DropInLabelNumber(slot, form.Bracket64, form.Order), form.Bracket64);
}

} // namespace sheets
