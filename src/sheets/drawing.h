#pragma once

#include "base/twips.h"
#include "bracket/slots.h"

#include <variant>
#include <vector>

namespace sheets {

using bracket::BracketSlot;

/// All that a bracket's place on the page depends on.
struct SheetForm {
    bool Bracket64 = true;
    /// The bracket window shows the two slots of the second final.
    bool SecondFinal = true;
    LoserOrder Order = LoserOrder::RevO;
};

SheetForm FormOf(const AppState& state);

struct SlotBox {
    BracketSlot Slot;
    TwipsRect Frame;
};

struct Connector {
    TwipsPoint From;
    TwipsPoint To;

    bool operator==(const Connector&) const = default;
};

/// Where a slot's name begins.
struct NamePlace {
    BracketSlot Slot;
    TwipsPoint At;
};

struct DropInMark {
    BracketSlot Slot;
    QString Text;
    TwipsPoint At;
};

using Stroke = std::variant<SlotBox, Connector, NamePlace, DropInMark>;

/// A bracket in page twips. The order matters: boxes are filled, so a later one covers an earlier connector.
using Drawing = std::vector<Stroke>;

/// Empty for a slot that has no drop-in label.
QString DropInText(BracketSlot slot, const SheetForm& form);

} // namespace sheets
