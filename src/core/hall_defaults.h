#pragma once

#include "core/hall_record.h"

#include <QStringList>

enum class PayoutTables { Single, Double, Both };

void ResetPayoutDefaults(PayoutGrid& table, PayoutTables which);

Grid<double, 8, 7> CalcuttaDefaultDouble();
Grid<double, 6, 7> CalcuttaDefaultSingle();

/// The three handicap tables with their texts, and the levels that go with them.
void DefaultHandicapTables(HallRecord& hall);

/// What a stored record becomes when it is read: built anew when it is not initialised, repaired and upgraded
/// otherwise.
HallRecord PrepareHall(HallRecord hall, const QString& publishingSite);

/// The values that the upgrades of `PrepareHall` give their defaults in place of what `stored` holds, named for the
/// operator; empty when they change nothing. A mark that no release wrote is read as the oldest.
QStringList UpgradeChanges(const HallRecord& stored);

/// A stored record holds values that the start puts right, as opposed to what it builds or upgrades: handicap
/// tables under another name, a room level or a pro-fee level that is none of the program's.
bool NeedsRepairs(const HallRecord& stored);
