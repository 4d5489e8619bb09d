/*
 * Checks the money of a tournament: the purse, its division among the places, added money, fees
 * and what a player owes. The fixture's seven players at 15.00 bring in 105.00, of which 75 % is
 * 78.75, and many expected figures below start from there. Prizes are worked out afresh from the
 * state at each PrizesOf call. Changes that touch money already agreed on pass through queued
 * answers, which are used up in order.
 */
#include "setup/fees.h"
#include "setup/prize_fund.h"
#include "setup/prizes.h"
#include "support/test_hall.h"

namespace setup {
namespace {

QStringList Amounts(const std::vector<PayoutLine>& lines) {
    QStringList amounts;
    for (const PayoutLine& line : lines)
        amounts << line.AmountText();
    return amounts;
}

/// Seven players at 15.00, of which 75 % go to prizes.
struct PrizeFund : testing::Test, TestHall {
    PrizeFund() {
        SetUpEvent();
        Register(7);
        Tour().EntryFee = 15;
        Tour().PrizePercent = 75;
    }
};

TEST_F(PrizeFund, PurseDropsTheCentsOfTheExactShareOnly) {
    Tour().AddedMoney = 50.25;
    // The share of 78.75 is cut to 78 before the 50.25 is added, so the added money keeps its
    // cents.
    EXPECT_EQ(PrizesOf(state).Purse, 128.25);

    Tour().AddedMoney = 0;
    Tour().PrizePercent = 70;
    // 70 % of 180 is exactly 126, but 0.7 x 180 in binary falls just short of it. Cutting that
    // product would give 125.
    EXPECT_EQ(Purse(Tour(), 180), 126);
}

TEST_F(PrizeFund, PrizesAddUpToThePurseForEveryField) {
    for (const auto format : {EliminationFormat::Single, EliminationFormat::Double}) {
        Tour().Elimination = format;
        for (int players = 0; players <= MaxPlayers; ++players) {
            // The half is exact in binary, so sums can be compared without a tolerance. With no
            // players the purse is still 0.50 and has to be paid out.
            const double purse = 13 * players + 0.5;
            double paid = 0;
            for (const PayoutLine& line : PayoutLines(Tour(), players, purse))
                paid += line.Amount * line.Players;
            EXPECT_EQ(paid, purse) << players << " players";
        }
    }
}

TEST_F(PrizeFund, SingleEliminationHasItsOwnPlaces) {
    Tour().Elimination = EliminationFormat::Single;
    const std::vector<PayoutLine> lines = PayoutLines(Tour(), 20, 1000);

    EXPECT_THAT(Amounts(lines), ElementsAre("600.00", "200.00", "50.00", "25.00", "N/A"));
    EXPECT_EQ(lines[2].Place, "3rd - 4th");
    EXPECT_EQ(lines[3].PercentText(), "2.5%");
}

TEST_F(PrizeFund, FirstPlaceTakesAllWhenNoRangeServesTheField) {
    for (int column = 2; column <= 8; ++column)
        Tour().PayoutTable(1, column) = 6;

    TourStat(state);

    EXPECT_THAT(LastMessage(), BeginsWith("Could not match a player range"));
    EXPECT_THAT(Amounts(PrizesOf(state).Lines).first(2), ElementsAre("78.00", "N/A"));
}

TEST_F(PrizeFund, BarMatchLeavesItsLastAmountAsAddedMoney) {
    SetBarMatch(state, true);
    EXPECT_EQ(Tour().AddedMoney, 105);
    // During a bar match the added 105 is shared like the fees: 75 % of 210 is 157.50, cut to 157.
    // Once it is off, the 105 stays as ordinary added money, and 78 + 105 gives 183.
    EXPECT_EQ(PrizesOf(state).Purse, 157);

    SetBarMatch(state, false);
    EXPECT_EQ(PrizesOf(state).Purse, 183);
}

TEST_F(PrizeFund, AddedMoneyIsConfirmedAndLimited) {
    state.mysettings.SoundOff = false;
    prompts.WillAnswer({Answer::No, Answer::Yes, Answer::Yes});
    EXPECT_FALSE(WrapAdded(state, "150"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(FinishesWith("money added to 150.00?")));

    // An amount over the limit is lowered to 99999.00 first, and the question then names the
    // lowered figure.
    EXPECT_TRUE(WrapAdded(state, "99999.01"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Money added cannot exceed $99999.00", FinishesWith("99999.00?")));

    Tour().State = TournamentState::InProgress;
    EXPECT_TRUE(WrapAdded(state, "99979"));
    EXPECT_THAT(LastMessage(), AllOf(BeginsWith("You are deducting an amount of 20.00"),
                                     FinishesWith("previously: 99999.00\nNew total money added amount: 99979.00")));
    EXPECT_THAT(speaker.Played, ElementsAre(SoundId::MoneyAdded));
}

TEST_F(PrizeFund, ReloadTakesTheHallsTableAndPercentage) {
    state.myhall.PrizePercent = 100;
    state.myhall.dbltable(2, 3) = 80;
    state.myhall.dbltable(3, 3) = 20;
    prompts.WillAnswer(Answer::Yes);

    ReloadHallTable(state);

    // Row 2 is first place and row 3 second. At 100 % the purse is 105, so 80 % is 84 and 20 % is
    // 21.
    EXPECT_THAT(Amounts(PrizesOf(state).Lines).first(2), ElementsAre("84.00", "21.00"));
}

TEST_F(PrizeFund, FeesOfRegisteredPlayersChangeOnlyWhenConfirmed) {
    prompts.WillAnswer({Answer::No, Answer::No, Answer::Yes});
    // This equals the present fee and asks nothing, which is why four calls show three prompts. An
    // empty text later sets the fee to 0.
    WrapFee(state, Fee::Entry, "15.00");
    WrapFee(state, Fee::Entry, "25");
    ChooseProFeeLevel(state, 1);
    EXPECT_EQ(Tour().EntryFee, 15);
    EXPECT_NE(Tour().ProFeeLevel, 1);

    WrapFee(state, Fee::Entry, "");
    EXPECT_EQ(Tour().EntryFee, 0);
    EXPECT_THAT(prompts.Shown, SizeIs(3));
}

TEST_F(PrizeFund, BalanceCountsGreenFeeAndTicketsButNoUnsetEntryFee) {
    Tour().EntryFee = NotSet;
    Tour().GreenFee = 5;
    Tour().TicketCost = 2;
    Tour().RosterTickets[1] = 3;
    Tour().RosterPaid[1] = 4;
    Tour().RosterPaid[2] = 10;

    // The green fee of 5 and three tickets at 2 make 11, less 4 paid. The unset entry fee counts
    // as zero, not as its marker value.
    EXPECT_EQ(BalanceOwing(state, 1), 7);
    EXPECT_EQ(BalanceOwing(state, 2), -5);
    EXPECT_EQ(PrizesOf(state).Registrations, 0);
}

} // namespace
} // namespace setup
