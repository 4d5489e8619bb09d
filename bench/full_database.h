/*
 * Fills the player file by appending encoded records in memory and writing them in one go, then
 * reopens it so that the hall's state reads the new contents.
 */
#pragma once

#include "support/test_hall.h"

/// Adds players with random aliases until the database is full.
inline void FillDatabase(TestHall& hall) {
    PlayerFile& players = hall.state.players;
    if (players.Count() == 0)
        hall.AddPlayer("First");
    QByteArray bytes = BytesOf(players.Path());
    for (int id = players.Count() + 1; id <= PlayerFile::Capacity; ++id) {
        PlayerRecord player;
        player.Active = true;
        player.Alias = UniStr(hall.random);
        player.FullName = player.Alias.Trimmed() + " Smith";
        player.Male = id % 2 == 0;
        player.Female = !player.Male;
        bytes += EncodeRecord(player);
    }
    auto first = DecodeRecord<PlayerRecord>(bytes);
    // The count lives in the first record, so that record alone is decoded, changed and put back
    // over its own bytes.
    first.RecordCount = PlayerFile::Capacity;
    WriteBytes(players.Path(), bytes.replace(0, RecordSize<PlayerRecord>, EncodeRecord(first)));
    players.Open(hall.state.folders.PlayerPath());
}
