#pragma once

#include "tournament/app_state.h"

#include <QStringList>

namespace setup {

enum class DrawPart { Day, Month, Year, Time };

/// The values that a part of the draw's date can take. The first, all x's, means that it is not set.
const QStringList& DrawChoices(DrawPart part);

/// The index of the stored value among `DrawChoices`; 0 when it is none of them.
int DrawChoice(const TourRecord& tour, DrawPart part);

/// Stores a choice. A day that its month does not have becomes the month's last, and the operator is told.
void ChooseDrawPart(AppState& state, DrawPart part, int choice);

/// What `TourRecord::OtherGame` holds while another game is chosen but not named.
constexpr auto UnnamedGame = "Not set";

bool LacksGameName(const TourRecord& tour);
void SetGame(TourRecord& tour, GameCode game);
void NameOtherGame(TourRecord& tour, const QString& typed);

} // namespace setup
