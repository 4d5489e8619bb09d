/*
 * Gathers from the program's state what a layout depends on, and finds a slot's drop-in label for
 * that form.
 */
#include "sheets/drawing.h"

#include "bracket/drop_in_labels.h"
#include "bracket/second_final.h"

namespace sheets {

SheetForm FormOf(const AppState& state) {
    return {state.Bracket64(), bracket::ShowsSecondFinal(state.mytour), state.loserOrder};
}

QString DropInText(BracketSlot slot, const SheetForm& form) {
    return bracket::DropInLabel(bracket::DropInLabelNumber(slot, form.Bracket64, form.Order), form.Bracket64);
}

} // namespace sheets
