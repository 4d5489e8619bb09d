#pragma once

#include "base/record.h"
#include "base/text.h"
#include "core/hall_record.h"
#include "core/slot_state.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

/// Roster positions, bracket slots, matches and drop-ins are numbered from 1; tables from 0.
constexpr int MaxPlayers = 64;
constexpr int SlotCount = 255;
constexpr int MatchCount = 127;
constexpr int DropInCount = 16;
constexpr int TableCount = 32;
constexpr int RaceRounds = 6;
constexpr int MaxRace = 25;
constexpr int MaxTickets = 10;

/// An amount or a count that has not been entered.
constexpr int NotSet = -1;
constexpr int NoRating = 999;
constexpr int ProMarker = 100;
constexpr int BarMatchOn = 999;
constexpr int NoHandicapTable = 4;
constexpr int PlacesRecorded = 888;
constexpr auto NoBreakWinner = "0000 - <Not Won>";
constexpr auto UnboundDatabaseId = "NEWTOURN";
constexpr auto NoWebTourId = "XXXXXXXX";

enum class TournamentState : std::int16_t { Setup, InProgress, Completed };
enum class EliminationFormat : std::int16_t { NotChosen, Single, Double, Mixed };
enum class GameCode : std::int16_t { NotChosen, NineBall, StraightPool, EightBall, Other };
enum class YesNoOption : std::int16_t { NotChosen, Yes, No };
enum class HandicapMode : std::int16_t { NotChosen, Handicapped, NotHandicapped };
enum class LineUpMode : std::int16_t { NotChosen, AtRandom, Manually };
enum class SexCode : std::int16_t { Empty, Male, Female, Team };
enum class RaceMode : std::int16_t { ByRound, BySide, ByHandicap };

inline constexpr std::array<const char*, RaceRounds> RaceRoundNames{"32th of final", "16th of final", "8th of final",
                                                                    "4th of final",  "Semi final",    "Final"};

/// By `SexCode`.
inline constexpr std::array SexLabels{"", "M", "F", "T"};

template <typename T>
using PerPosition = std::array<T, MaxPlayers + 1>;
template <typename T>
using PerSlot = std::array<T, SlotCount + 1>;
template <typename T>
using PerTable = std::array<T, TableCount + 1>;

/// The whole state of one tournament: the one record of a ".tor" file.
struct TourRecord {
    /// The rows of `RosterNumbers`.
    enum { KeptApart = 0, LineUpNumber = 1, FinalPlace = 2 };

    /// The player database that the roster's Id#s belong to.
    Text<8> DatabaseId;
    Text<30> FileTitle;
    Text<30> TourName;
    Flag ConfirmWins;
    /// Cut to the field; `AppState::TourPath` holds the whole path.
    Text<100> FilePath;
    /// The draw's date and time hold x's until they are set.
    Text<2> DrawDay;
    Text<9> DrawMonth;
    Text<4> DrawYear;
    Text<8> DrawTime;
    EliminationFormat Elimination{};
    GameCode Game{};
    Text<15> OtherGame;
    /// `NotSet` until it is entered.
    double EntryFee = 0;
    PayoutGrid PayoutTable;
    /// `NoRating` for a player who has none.
    PerPosition<std::int16_t> RosterRating{};
    /// (`LineUpNumber`, position) and (`FinalPlace`, position); (`FinalPlace`, 0) is `PlacesRecorded` once those are
    /// in. (`KeptApart`, position) repeats the line's Id# while the line is kept apart from the record at it.
    Grid<std::int16_t, 3, 65> RosterNumbers;
    PerPosition<Flag> RosterCalcuttaSplit{};
    PerPosition<Flag> RosterEmailReg{};
    PerPosition<Text<8>> RosterAlias{};
    PerPosition<std::int16_t> RosterPlayerId{};
    PerPosition<SexCode> RosterSex{};
    /// An index into `LevelNames`, plus `ProMarker` for a player who pays the pro extra fee.
    PerPosition<std::int16_t> RosterLevel{};
    PerPosition<double> RosterPaid{};
    PerPosition<Text<25>> RosterCalcuttaOwner{};
    PerPosition<double> RosterCalcuttaAmount{};
    PerPosition<std::int16_t> RosterTickets{};
    PerPosition<Flag> RosterSeeded{};
    YesNoOption Calcutta{};
    YesNoOption BreakPool{};
    double TicketCost = 0;
    /// `NotSet` until it is entered.
    double StartingPot = 0;
    TournamentState State{};
    PerSlot<::SlotState> SlotState{};
    /// An alias, "Bye", "N/A", or blank while nobody has reached the slot.
    PerSlot<Text<8>> SlotName{};
    PerSlot<std::int16_t> SlotSpareA{};
    PerSlot<std::int16_t> SlotSpareB{};
    /// By the odd slot of a pair: its match is ready and has no table yet.
    std::array<Flag, 252> RackShown{};
    PerTable<Flag> TableOpen{};
    PerTable<std::int16_t> TableNumber{};
    PerTable<Text<8>> TablePlayer1{};
    PerTable<Text<8>> TablePlayer2{};
    /// How long the match had lasted at the last save; `AppState::clocks` has the running time.
    PerTable<std::int32_t> TableSeconds{};
    PerTable<std::int16_t> TableRace{};
    double PrizePercent = 0;
    std::int16_t MinutesPerGame = 0;
    /// 0 the `RaceMode`; 1 to 6 the races by round (by side: 5 losers, 6 winners); 7 the last published status.
    std::array<std::int16_t, 8> RaceTable{};
    Flag OpenToMen;
    Flag OpenToWomen;
    Flag OpenToPro;
    Flag OpenToAmateur;
    /// 1 until it is chosen.
    std::int16_t MaxEntries = 0;
    Flag SetupLocked;
    HandicapMode Handicap{};
    std::int16_t RandomizeCount = 0;
    /// The champion is confirmed: nothing may change any more.
    Flag Closed;
    double AddedMoney = 0;
    std::int16_t MinEntries = 0;
    /// `BarMatchOn` when the bar matches the registrations.
    std::int16_t BarMatch = 0;
    Text<8> WebTourId;
    Text<70> WebLink;
    /// 0 to 4 as last published, or `NotSet`.
    std::int16_t WebStatus = 0;
    Text<16> WebPublishDate;
    std::array<Text<40>, 6> Highlights{};
    std::int16_t BreakDrawCount = 0;
    /// The Id# of the owner of each ticket, in drawing order.
    std::array<std::int16_t, 641> BreakSequence{};
    std::int16_t TicketsToDraw = 0;
    Grid<double, 8, 7> CalcuttaTableDouble;
    Grid<double, 8, 7> CalcuttaTableSingle;
    /// By match number; `NotSet` when not recorded.
    std::array<std::int16_t, 128> MatchLoserGames{};
    /// (match, 1) the winner's score, (match, 2) the loser's; `NotSet` when not recorded.
    Grid<std::int16_t, 128, 3> MatchScores;
    Text<12> CalcuttaStamp;
    Text<30> CalcuttaOrganizer;
    double CalcuttaAllotment = 0;
    /// 0 when the hall keeps what is not paid out, else the beneficiary does.
    std::int16_t CalcuttaRemainderTo = 0;
    Text<30> BeneficiaryName;
    Text<30> BeneficiaryAddress;
    Text<30> BeneficiaryCity;
    PerPosition<Text<30>> RosterCalcuttaAddress{};
    PerPosition<Text<30>> RosterCalcuttaCity{};
    PerPosition<Text<30>> RosterCalcuttaContact{};
    std::int16_t CalcuttaShuffles = 0;
    PerPosition<Text<35>> RosterCalcuttaMemo{};
    PerPosition<Flag> RosterCalcuttaPaid{};
    PerPosition<Text<25>> RosterCalcuttaIdCard{};
    Flag RecordScores;
    Flag RecordGames;
    /// The Calcutta prize of each competitor.
    PerPosition<double> RosterPrizeWon{};
    Text<250> PublicNote;
    Flag TeamEvent;
    /// 1 until it is chosen.
    std::int16_t PlayersPerTeam = 0;
    /// Where mixed knock-out turns single: 0 nowhere, then 1 "8th" to 4 "Fin".
    std::int16_t MixedSwitch = 0;
    /// By drop-in number: the slot is closed by the switch to single elimination.
    std::array<Flag, 17> KnockOutShown{};
    /// 0 none selected, 1 to 3, or `NoHandicapTable`.
    std::int16_t HandicapTable = 0;
    Flag SingleFinal;
    Text<2> FormatRevision;
    std::array<std::int16_t, 6> Spare{};
    double GreenFee = 0;
    double ProExtraFee = 0;
    std::int16_t ProFeeLevel = 0;
    Text<50> DrawNote;
    ::LineUpMode LineUpMode{};
    /// The Id# in four digits, " - " and the alias.
    Text<15> BreakWinner;
    PerPosition<Flag> WheelWon{};

    bool IsSingle() const { return Elimination == EliminationFormat::Single; }
    bool IsDrawn() const { return State != TournamentState::Setup; }
    bool HasCalcutta() const { return Calcutta == YesNoOption::Yes; }
    bool HasBreakPool() const { return BreakPool == YesNoOption::Yes; }
    QString NameAt(int slot) const { return SlotName[slot].Trimmed(); }
    RaceMode Racing() const { return RaceMode{RaceTable[0]}; }
    void SetRacing(RaceMode mode) { RaceTable[0] = static_cast<std::int16_t>(mode); }

    constexpr void Fields(auto&& visit) {
        visit(DatabaseId, FileTitle, TourName, ConfirmWins, FilePath, DrawDay, DrawMonth, DrawYear, DrawTime,
              Elimination, Game, OtherGame, EntryFee, PayoutTable, RosterRating, RosterNumbers, RosterCalcuttaSplit,
              RosterEmailReg, RosterAlias, RosterPlayerId, RosterSex, RosterLevel, RosterPaid, RosterCalcuttaOwner,
              RosterCalcuttaAmount, RosterTickets, RosterSeeded, Calcutta, BreakPool, TicketCost, StartingPot, State,
              SlotState, SlotName, SlotSpareA, SlotSpareB, RackShown, TableOpen, TableNumber, TablePlayer1,
              TablePlayer2, TableSeconds, TableRace, PrizePercent, MinutesPerGame, RaceTable, OpenToMen, OpenToWomen,
              OpenToPro, OpenToAmateur, MaxEntries, SetupLocked, Handicap, RandomizeCount, Closed, AddedMoney,
              MinEntries, BarMatch, WebTourId, WebLink, WebStatus, WebPublishDate, Highlights, BreakDrawCount,
              BreakSequence, TicketsToDraw, CalcuttaTableDouble, CalcuttaTableSingle, MatchLoserGames, MatchScores,
              CalcuttaStamp, CalcuttaOrganizer, CalcuttaAllotment, CalcuttaRemainderTo, BeneficiaryName,
              BeneficiaryAddress, BeneficiaryCity, RosterCalcuttaAddress, RosterCalcuttaCity, RosterCalcuttaContact,
              CalcuttaShuffles, RosterCalcuttaMemo, RosterCalcuttaPaid, RosterCalcuttaIdCard, RecordScores, RecordGames,
              RosterPrizeWon, PublicNote, TeamEvent, PlayersPerTeam, MixedSwitch, KnockOutShown, HandicapTable,
              SingleFinal, FormatRevision, Spare, GreenFee, ProExtraFee, ProFeeLevel, DrawNote, LineUpMode, BreakWinner,
              WheelWon);
    }
};

/// The number of registered players: the positions up to the first empty one. The simulator registers nobody.
int RosterCount(const TourRecord& tour);

/// 1 to the number of registered players.
std::vector<int> RosterPositions(const TourRecord& tour);

/// Where the roster holds a player; nothing when he is not registered.
std::optional<int> PositionOfId(const TourRecord& tour, int id);
std::optional<int> PositionOfAlias(const TourRecord& tour, const QString& alias);

/// Never saved under a name of its own.
bool IsUntitled(const TourRecord& tour);
/// A name that a tournament saved under would count as never saved under a name of its own.
bool IsUntitledName(const QString& title);

/// "Mar 13/10", as history entries show it.
QString ShortDrawDate(const TourRecord& tour);

/// Whether the roster line at `position` is kept apart from the record at its Id#, as decided when the tournament was
/// opened. The decision stays with the line wherever the roster moves it, and in the file.
bool IsKeptApart(const TourRecord& tour, int position);
void SetKeptApart(TourRecord& tour, int position, bool apart);

/// Makes a roster position empty, with all its payments and wagers.
void ClearPosition(TourRecord& tour, int position);

/// Copies everything that belongs to a roster position.
void CopyPosition(const TourRecord& from, int fromPosition, TourRecord& to, int toPosition);
