#pragma once

#include "base/record.h"
#include "base/text.h"

#include <array>
#include <cstdint>

/// One tournament result in a player's record.
struct HistoryEntry {
    Flag Used;
    Text<9> Date;
    double Prize = 0;
    Text<13> Place;
    Text<12> Tournament;

    constexpr void Fields(auto&& visit) { visit(Used, Date, Prize, Place, Tournament); }
};

/// History entries and team members are numbered from 1.
constexpr int HistoryLength = 25;
constexpr int MaxTeamMembers = 10;

/// The `Level` of a player who has no rating.
constexpr auto NotRated = "N/A";

/// A player, a team or a Calcutta bidder: one record of "Player.plr", whose number is his Id#.
struct PlayerRecord {
    /// Elements of `TeamFlags`.
    enum { MixedFlag = 1, TeamFlag = 2 };

    /// Off for a removed player and for a bidder.
    Flag Active;
    Text<8> Alias;
    Text<25> FullName;
    Text<30> Street;
    Text<20> City;
    Text<20> State;
    Text<12> Postal;
    Text<13> PhoneDay;
    Text<5> PhoneExt;
    Text<13> PhoneEvening;
    Text<50> Email;
    Flag EmailTour;
    /// His rating, a number in text; blank or `NotRated` when he has none.
    Text<6> Level;
    Text<65> Note;
    std::array<Text<20>, 11> Texts{};
    Flag Male;
    Flag Female;
    std::int16_t MemberCount = 0;
    std::array<std::int16_t, MaxTeamMembers + 1> MemberIds{};
    std::array<Flag, 11> TeamFlags{};
    std::array<std::int32_t, 11> Points{};
    /// Oldest first.
    std::array<HistoryEntry, HistoryLength + 1> History{};
    Flag AliasChanged;
    /// These two have a meaning in record 1 only, and `PlayerFile` keeps them.
    Text<8> DatabaseId;
    std::int16_t RecordCount = 0;

    bool IsTeam() const { return TeamFlags[TeamFlag]; }
    bool IsMixedTeam() const { return TeamFlags[MixedFlag]; }
    bool IsRated() const { return !Level.IsBlank() && Level.Trimmed() != NotRated; }

    constexpr void Fields(auto&& visit) {
        visit(Active, Alias, FullName, Street, City, State, Postal, PhoneDay, PhoneExt, PhoneEvening, Email, EmailTour,
              Level, Note, Texts, Male, Female, MemberCount, MemberIds, TeamFlags, Points, History, AliasChanged,
              DatabaseId, RecordCount);
    }
};
