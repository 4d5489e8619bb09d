#pragma once

#include "base/prompts.h"
#include "base/shell.h"
#include "base/unconfirmed_writes.h"
#include "core/folders.h"
#include "core/player_file.h"

/// "Copy Database File...": writes a copy of the player database into a folder of its own, and opens that folder.
void CopyDatabaseFile(const PlayerFile& players, const Folders& folders, Prompts& prompts, Shell& shell,
                      UnconfirmedWrites& unconfirmed);
