/*
 * Builds a fully registered and drawn tournament in its constructor. The order matters: the roster
 * loop reads player ids, so Register comes before it, and Draw runs once every position up to the
 * player count is filled in.
 */
#pragma once

#include "support/playing_hall.h"

/// A hall whose tournament fills every field that a report prints with as long a text as it holds.
class BusyHall : public PlayingHall {
public:
    explicit BusyHall(int players) {
        HallRecord& hall = state.myhall;
        hall.HallName = "Wellington Billiards & Snooker";
        hall.Email = "tournaments@wellington-billiards.example.com";
        hall.Manager = "Bartholomew Higginbotham-Smyth";
        hall.PhoneExt = "12345";
        hall.Published = true;

        SetUpEvent();
        Register(players);
        // This reference is used again after Draw, so nothing in between may move the record.
        TourRecord& tour = Tour();
        tour.Game = GameCode::Other;
        tour.OtherGame = "One Pocket Bank";
        tour.DrawMonth = "September";
        tour.DrawNote = "Doors open an hour before the draw; bring your cue";
        tour.PublicNote = QString("House rules apply to every match. ").repeated(8);
        tour.WebLink = "https://tournaments.example.com/index.php?tournament=ABC12345";
        // The phrase has exactly 40 characters, the size given to Text.
        tour.Highlights.fill(Text<40>() = "A new cue for the longest run of the day");
        tour.ProExtraFee = tour.GreenFee = tour.TicketCost = tour.StartingPot = 5;
        tour.AddedMoney = 1000;
        tour.RecordGames = tour.RecordScores = true;
        tour.Calcutta = tour.BreakPool = YesNoOption::Yes;
        tour.TicketsToDraw = 3;
        tour.BreakDrawCount = 1;
        for (int position = 1; position <= players; ++position)
            FillIn(position);
        Draw();
        tour.TourName = "Western Midwinter Championship";
    }

private:
    void FillIn(int position) {
        TourRecord& tour = Tour();
        const std::int16_t id = tour.RosterPlayerId[position];
        state.ChangePlayer(
            id, [](PlayerRecord& player) { player.FullName = player.Alias.Trimmed() + " Montgomery-Wolverhampton"; });
        tour.RosterCalcuttaAmount[position] = 25 * position;
        tour.RosterCalcuttaOwner[position] = "Maximilian Featherstonhaw";
        tour.RosterTickets[position] = MaxTickets;
        // Each position owns a block of MaxTickets slots, counted from 1: position 1 starts at
        // slot 1, position 2 at MaxTickets + 1. Slot 0 is not written, and the array must reach
        // players * MaxTickets.
        std::fill_n(&tour.BreakSequence[1 + (position - 1) * MaxTickets], MaxTickets, id);
    }
};
