/*
 * Builds the record of a new tournament in memory, in three passes over one TourRecord. Fixed
 * starting values come first, then the tables, races and highlights taken from the hall, then an
 * emptied roster with its slots, matches and tables. The settings record gives only the two
 * recording flags, set last.
 */
#include "tournament/defaults.h"

#include "core/levels.h"
#include "core/version_mark.h"

namespace tournament {
namespace {

void LeaveEventOpen(TourRecord& tour) {
    // The searches in held_ids compare this id exactly, so a tournament that still has it is
    // passed over for any database with another id.
    tour.DatabaseId = UnboundDatabaseId;
    tour.FileTitle = "Untitled.tor";
    tour.TourName = "Untitled";
    tour.FormatRevision = VersionMark();
    tour.ConfirmWins = true;
    tour.DrawDay = "xx";
    tour.DrawMonth = "xxxxxxxxx";
    tour.DrawYear = "xxxx";
    tour.DrawTime = "xx:xx xx";
    tour.EntryFee = tour.StartingPot = NotSet;
    tour.TicketsToDraw = tour.WebStatus = NotSet;
    tour.BreakWinner = NoBreakWinner;
    tour.MaxEntries = tour.PlayersPerTeam = 1;
    tour.MinEntries = 2;
    tour.MinutesPerGame = DefaultMinutesPerGame;
    tour.WebTourId = NoWebTourId;
    tour.CalcuttaAllotment = 100;

    FillWithBlanks(tour.DrawNote, tour.OtherGame, tour.PublicNote, tour.WebLink, tour.CalcuttaStamp,
                   tour.CalcuttaOrganizer, tour.BeneficiaryName, tour.BeneficiaryAddress, tour.BeneficiaryCity);
}

void TakeHallDefaults(TourRecord& tour, const HallRecord& hall) {
    // A level name that is not recognized becomes 0 instead of failing.
    tour.ProFeeLevel = static_cast<std::int16_t>(ProFeeLevelNamed(hall.ProFeeLevel.Trimmed()).value_or(0));
    tour.SingleFinal = hall.DefaultSingleFinal;
    tour.PrizePercent = hall.PrizePercent;
    tour.PayoutTable = hall.dbltable;
    // Six columns a line: 7 lines copy 42 cells here, 5 lines copy 30 below.
    CopyCalcuttaTable(hall.CalcuttaTableDouble, tour.CalcuttaTableDouble, 7);
    CopyCalcuttaTable(hall.CalcuttaTableSingle, tour.CalcuttaTableSingle, 5);
    // Rounds count from 1 up to and including RaceRounds.
    for (int round = 1; round <= RaceRounds; ++round)
        tour.RaceTable[round] = hall.DefaultRace[round];
    for (int line = 1; line <= HighlightCount; ++line)
        tour.Highlights[line] = hall.Highlights[line].Raw();
}

void EmptyTheRoom(TourRecord& tour) {
    for (int position = 1; position <= MaxPlayers; ++position)
        ClearPosition(tour, position);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        tour.SlotState[slot] = SlotState::NotInUse;
        tour.SlotName[slot] = "";
    }
    for (int match = 1; match <= MatchCount; ++match)
        tour.MatchLoserGames[match] = tour.MatchScores(match, 1) = tour.MatchScores(match, 2) = NotSet;
    // Tables count from 0, unlike positions, slots and matches, and each starts with its own index
    // as its number.
    for (int table = 0; table < TableCount; ++table) {
        tour.TableNumber[table] = static_cast<std::int16_t>(table);
        tour.TablePlayer1[table] = tour.TablePlayer2[table] = "";
    }
}

} // namespace

TourRecord NewTournament(const HallRecord& hall, const SettingsRecord& settings) {
    TourRecord tour;
    LeaveEventOpen(tour);
    TakeHallDefaults(tour, hall);
    EmptyTheRoom(tour);
    tour.RecordScores = tour.RecordGames = settings.ConfirmWinner;
    return tour;
}

} // namespace tournament
