#pragma once

#include "base/record.h"
#include "base/text.h"

#include <array>
#include <cstdint>

/// Two payout tables, one above the other: rows 1 to 9 for double and mixed elimination, 11 to 16 for single. The
/// first row of each holds, in columns 2 to 8, the largest field that the column serves; the rows below hold the
/// percentage paid to each player of a place group.
using PayoutGrid = Grid<double, 17, 9>;
/// The row before the first of the single-elimination table.
constexpr int SinglePayoutOffset = 10;

/// The highlights of a hall or a tournament are numbered from 1.
constexpr int HighlightCount = 5;

/// The cells of handicap tables 1 to 3: columns 1 to 3, rating rows 1 to 15.
class HandicapGrid {
public:
    enum Column { Label = 1, Rating = 2, Spot = 3 };
    static constexpr int RatingRows = 15;
    /// Its `Label` cell holds the table's name.
    static constexpr int NameRow = 16;

    Text<12>& operator()(int table, int column, int row) { return rows_[row](table, column); }
    const Text<12>& operator()(int table, int column, int row) const { return rows_[row](table, column); }

    bool operator==(const HandicapGrid&) const = default;

    constexpr void Fields(auto&& visit) { visit(rows_); }

private:
    std::array<Grid<Text<12>, 4, 4>, NameRow + 1> rows_{};
};

/// The hall's profile and its defaults for new tournaments: the one record of "LocHall.hal".
struct HallRecord {
    static constexpr std::int16_t Initialised = 99;

    std::int16_t Signature = 0;
    Flag Published;
    Text<30> HallName;
    Text<30> Street;
    Text<20> City;
    Text<20> State;
    Text<8> Postal;
    Text<3> AreaCode;
    Text<12> Phone;
    Text<5> PhoneExt;
    Text<50> Email;
    Text<12> Fax;
    Text<50> WebSite;
    Text<50> WebBaseUrl;
    Text<100> LogoPath;
    Text<30> Manager;
    std::array<char, 8> SpareA{};
    std::array<char, 48> SpareB{};
    PayoutGrid dbltable;
    double PrizePercent = 0;
    /// Rounds 1 to 6, from the 32th of final to the final.
    std::array<std::int16_t, 8> DefaultRace{};
    /// 1 when registrations by e-mail are accepted.
    std::int16_t EmailRegistration = 0;
    std::array<Text<60>, HighlightCount + 1> Highlights{};
    Text<20> Country;
    std::array<char, 8> SpareC{};
    Text<60> WebLine1;
    Text<60> WebLine2;
    Text<60> WebLine3;
    Text<60> WebLine4;
    Text<15> WebUser;
    /// Laid out like a payout table, with ranges in columns 2 to 6.
    Grid<double, 8, 7> CalcuttaTableDouble;
    Grid<double, 6, 7> CalcuttaTableSingle;
    HandicapGrid HandicapCells;
    std::int16_t HandicapSpare = 0;
    Flag Table2Valid;
    Text<800> HandicapText1;
    Text<800> HandicapText3;
    Flag DefaultSingleFinal;
    Flag FreeRating;
    Text<2> Version;
    Text<3> ProFeeLevel;
    /// 0 to 2: rating row r stands for level RoomLevel + r.
    std::int16_t RoomLevel = 0;
    /// Season points by place group.
    std::array<std::int16_t, 13> DoubleKoPoints{};
    std::array<std::int16_t, 13> SingleElimPoints{};

    constexpr void Fields(auto&& visit) {
        visit(Signature, Published, HallName, Street, City, State, Postal, AreaCode, Phone, PhoneExt, Email, Fax,
              WebSite, WebBaseUrl, LogoPath, Manager, SpareA, SpareB, dbltable, PrizePercent, DefaultRace,
              EmailRegistration, Highlights, Country, SpareC, WebLine1, WebLine2, WebLine3, WebLine4, WebUser,
              CalcuttaTableDouble, CalcuttaTableSingle, HandicapCells, HandicapSpare, Table2Valid, HandicapText1,
              HandicapText3, DefaultSingleFinal, FreeRating, Version, ProFeeLevel, RoomLevel, DoubleKoPoints,
              SingleElimPoints);
    }
};

/// Name, address and phone are filled in. No tournament is saved without them.
bool HasIdentity(const HallRecord& hall);

/// Name, street, city and state, phone, e-mail: the lines that the main window shows.
std::array<QString, 5> IdentityLines(const HallRecord& hall);
