/*
 * Drives the Calcutta auction window with simulated clicks and keys, and checks what it shows,
 * what it asks and what reaches the tournament. The fixture registers three competitors and saves
 * the event before the window opens. A test that writes wagers straight into the tournament opens
 * the window again to have them shown. Answers to message boxes are queued ahead of the action
 * that raises them, and their texts are collected afterwards. Tour() is the tournament in memory
 * while Saved() decodes its file, so a sale that is only registered can be told from one that was
 * stored.
 */
#include "base/numbers.h"
#include "calcutta/listing.h"
#include "calcutta/receipt.h"
#include "calcutta/ui/calcutta_window.h"
#include "hall/ui/payout_editor.h"
#include "support/gestures.h"
#include "support/playing_hall.h"
#include "support/printouts.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace calcutta {
namespace {

class Manager : public testing::Test, public PlayingHall {
protected:
    Manager() {
        SetUpEvent();
        Tour().Calcutta = YesNoOption::Yes;
        Register({"Ann", "Bob", "Cy"});
        SaveAs();
        Open();
    }

    void Open() {
        // Replaces the window of an earlier call, which is destroyed before the new one is built.
        // The tournament and player records live in the base class and outlast it.
        window.emplace(state, warned, nullptr);
        ShowWindow(*window);
    }

    // The padding and the bracket tie the match to the alias column, as in "Ann     (", so that a
    // full name starting alike cannot be taken for it.
    void Pick(const QString& alias) { Choose(*window, "lstPLR", alias.leftJustified(8) + "("); }

    void TypeWager(const QString& owner, const QString& amount) {
        Type(*window, "txtWager_0", owner);
        Type(*window, "txtWager_4", amount);
    }

    // Registers a sale, with keepOwner as the reply to the offer to keep a new owner as a regular
    // bidder. The texts are thrown away at the end, so a test that calls this sees only the
    // messages of its own later steps.
    void Sell(const QString& alias, const QString& owner, const QString& amount, Answer keepOwner = Answer::No) {
        Pick(alias);
        TypeWager(owner, amount);
        prompts.WillAnswer(keepOwner);
        Click(*window, "Command6");
        prompts.TakeTexts();
    }

    void EnterInCell(hall::PayoutCell cell, const QString& text) {
        // The grid has no child widget per cell, so the click is aimed at the centre of the
        // rectangle that the editor computes for it; the text then goes into the one edit box.
        QTest::mouseClick(&Find(*window, "PicGrid"), Qt::LeftButton, {}, hall::PayoutEditor::CellRect(cell).center());
        Enter(*window, "txtTop", text);
    }

    QString Line(int index) { return Find<QListWidget>(*window, "lstPLR").item(index)->text(); }
    TourRecord Saved() const { return DecodeRecord<TourRecord>(BytesOf(state.TourPath)); }

    // Starts as true to keep the advice on randomizing out of the other tests. Being declared
    // before the window, it is also destroyed after it.
    bool warned = true;
    std::optional<frmCalcutta> window;
};

TEST_F(Manager, ASaleShowsInTheListingAndThePrizesAndIsSavedOnClosing) {
    Pick("Bob");
    EXPECT_EQ(TextOf(*window, "lblAlias"), "Now auctionning: Bob");
    Enter(*window, "txtWager_0", "pat o-neil");
    Type(*window, "txtWager_4", "700");
    Type(*window, "txtWager_3", "pat@example.com, evenings");
    Click(*window, "chkSplit");
    Click(*window, "optPaid_1");
    prompts.WillAnswer(Answer::No);
    Click(*window, "Command6");
    // Retaining 70 percent of the 700.00 pot leaves 490.00, all of it for first place because the
    // table still gives that place 100 percent.
    Enter(*window, "txtRetain", "70");

    EXPECT_EQ(Line(0), "Ann     (M)___ Ann Smith           ------------------  -    0.00");
    EXPECT_EQ(Line(1), "Bob     (M)___ Bob Smith           Pat O-Neil          Y  700.00");
    EXPECT_EQ(TextOf(*window, "lblAlias"), "SOLD: Bob");
    EXPECT_EQ(TextOf(*window, "txtDcent_0"), "490.00");
    // Closing the window is what writes the contact, the paid mark and the allotment to the file,
    // so the disk is read only after it.
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Saved().RosterCalcuttaContact[2].Trimmed(), "pat@example.com, evenings");
    EXPECT_TRUE(Saved().RosterCalcuttaPaid[2]);
    EXPECT_EQ(Saved().CalcuttaAllotment, 70);
}

TEST_F(Manager, HalfAWagerIsRefusedAndKeepsItsCompetitorInHand) {
    Click(*window, "Command6");
    EXPECT_THAT(LastMessage(), BeginsWith("You must first select a competitor"));
    Pick("Ann");
    TypeWager("Pat Lee", "");
    // Marking the wager as paid already demands a complete one, so the missing amount is reported
    // here without a press on the register button.
    Click(*window, "optPaid_1");
    EXPECT_EQ(LastMessage(), "You must supply the wager's AMOUNT.");
    EXPECT_FALSE(Find(*window, "Command8").isEnabled());

    TypeWager("", "50");
    // Yes means going back to finish the wager, so the selection has to return to Ann on row 0.
    // The No further down gives the half wager up and moves on to Bob.
    prompts.WillAnswer(Answer::Yes);
    Pick("Bob");
    EXPECT_THAT(LastMessage(), BeginsWith("You must supply the wager's NAME to register"));
    EXPECT_EQ(Find<QListWidget>(*window, "lstPLR").currentRow(), 0);

    prompts.WillAnswer(Answer::No);
    Pick("Bob");
    EXPECT_EQ(TextOf(*window, "lblWager_1"), "Bob Smith");
    EXPECT_THAT(AuctionedPositions(Tour()), IsEmpty());
}

TEST_F(Manager, ASaleIsUndoneOnlyWhenConfirmed) {
    Sell("Ann", "Pat Lee", "50");
    // Registering with both boxes empty is the request to undo. The refusal comes first, since the
    // second turn needs the sale still there: its message quotes 50.00 again, and only then does
    // the pot fall to 0.00.
    for (const auto& [answer, pot] : {std::pair{Answer::No, "50.00"}, {Answer::Yes, "0.00"}}) {
        TypeWager("", "");
        prompts.WillAnswer(answer);
        Click(*window, "Command6");
        EXPECT_THAT(LastMessage(), BeginsWith("Ann was already auctionned to Pat Lee for the amount of 50.00."));
        EXPECT_EQ(TextOf(*window, "lblCurCalc"), pot);
        EXPECT_EQ(Tour().RosterCalcuttaOwner[1].IsBlank(), answer == Answer::Yes);
    }
}

TEST_F(Manager, ARegularBidderIsKeptPickedAgainAndUpdated) {
    Sell("Ann", "Pat Lee", "50", Answer::Yes);
    // The three competitors hold records 1 to 3, so the bidder becomes number 4. He is not active,
    // which sets him apart from the players.
    ASSERT_EQ(state.players.Count(), 4);
    EXPECT_FALSE(state.players.Read(4)->Active);

    Pick("Bob");
    // Two letters are enough for the list to find Pat Lee. What is typed in the detail boxes then
    // goes to record 4 when the sale is registered.
    Enter(*window, "txtWager_0", "pa");
    Type(*window, "txtWager_4", "20");
    Type(*window, "txtWager_5", "cash");
    Type(*window, "txtWager_6", "DL 123");
    Click(*window, "Command6");
    EXPECT_EQ(state.players.Read(4)->Texts[1].Trimmed(), "cash");
    EXPECT_EQ(state.players.Read(4)->Note.Trimmed(), "DL 123");

    // A player may bid too, but his record is not the Calcutta's to change.
    Pick("Cy");
    Click(*window, "txtWager_0");
    Choose(*window, "cmbPlayer", "Ann Smith");
    Type(*window, "txtWager_4", "30");
    Type(*window, "txtWager_1", "1 Elm Street");
    Click(*window, "Command6");
    EXPECT_EQ(Tour().RosterCalcuttaOwner[3].Trimmed(), "Ann Smith");
    // The street belongs to this sale only. Ann's own record keeps its blank street, and no
    // question is asked about an owner who is already known.
    EXPECT_TRUE(state.players.Read(1)->Street.IsBlank());
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(Manager, ABidderWhoseNameIsOnlyTypedKeepsHisSpellingAndHisDetails) {
    Sell("Ann", "Pat Lee", "50", Answer::Yes);
    // A capital inside the name shows whether the spelling is taken from the record, and the
    // street gives the record something to lose.
    state.ChangePlayer(4, [](PlayerRecord& bidder) {
        bidder.FullName = "Pat McCoy";
        bidder.Street = "1 Elm Street";
    });
    Pick("Bob");
    // The name is typed without being picked from the list, so the untouched street box says
    // nothing about the record. Only the box that was filled in, cash, may change it.
    TypeWager("Pat McCoy", "20");
    Type(*window, "txtWager_5", "cash");
    Click(*window, "Command6");
    EXPECT_EQ(Tour().RosterCalcuttaOwner[2].Trimmed(), "Pat McCoy");
    EXPECT_EQ(state.players.Read(4)->Street.Trimmed(), "1 Elm Street");
    EXPECT_EQ(state.players.Read(4)->Texts[1].Trimmed(), "cash");

    Pick("Cy");
    Enter(*window, "txtWager_0", "pat");
    Type(*window, "txtWager_4", "20");
    // Here the bidder was picked and his details brought in, so emptying the street box is a
    // deliberate change and clears the street in his record.
    Type(*window, "txtWager_1", "");
    Click(*window, "Command6");
    EXPECT_TRUE(state.players.Read(4)->Street.IsBlank());
}

TEST_F(Manager, ANewOwnerIsOfferedAndKeptAsANameIsWritten) {
    Pick("Ann");
    Click(*window, "txtWager_0");
    QTest::keyClicks(&Find(*window, "txtWager_0"), "zed smith");
    // Leaving the box by Tab capitalises the name, and the offer, the box and the new record must
    // all carry that same spelling.
    QTest::keyClick(&Find(*window, "txtWager_0"), Qt::Key_Tab);
    Type(*window, "txtWager_4", "20");
    prompts.WillAnswer(Answer::Yes);
    Click(*window, "Command6");

    EXPECT_THAT(prompts.TakeTexts(), Contains(BeginsWith("Would you like to add Zed Smith as a new regular")));
    EXPECT_EQ(TextOf(*window, "txtWager_0"), "Zed Smith");
    EXPECT_EQ(state.players.Read(4)->FullName.Trimmed(), "Zed Smith");
}

TEST_F(Manager, AClickInTheAmountMakesWayForANewBid) {
    Pick("Ann");
    TypeWager("Pat Lee", "50");
    // The click is made twice because the second must not undo the effect of the first: the new
    // digits replace the amount, giving 75 and not 5075 or 7550.
    Click(*window, "txtWager_4");
    Click(*window, "txtWager_4");
    QTest::keyClicks(&Find(*window, "txtWager_4"), "75");
    EXPECT_EQ(TextOf(*window, "txtWager_4"), "75");
}

TEST_F(Manager, LeavingTheNameWhileTheOwnerListShowsKeepsItAsTyped) {
    Pick("Ann");
    Click(*window, "txtWager_0");
    QTest::keyClicks(&Find(*window, "txtWager_0"), "bo");
    ASSERT_TRUE(Find(*window, "cmbPlayer").isVisible());
    // Tab with the list open must neither complete the name to Bob Smith nor capitalise it to Bo.
    QTest::keyClick(&Find(*window, "txtWager_0"), Qt::Key_Tab);
    EXPECT_EQ(TextOf(*window, "txtWager_0"), "bo");

    // Enter closes the list first, and the name is then left as usual.
    Enter(*window, "txtWager_0", "zed o-neil");
    EXPECT_FALSE(Find(*window, "cmbPlayer").isVisible());
    EXPECT_EQ(TextOf(*window, "txtWager_0"), "Zed O-Neil");
}

TEST_F(Manager, AnOwnerIsSoldToUnderTheSpellingHisBoxShowsHoweverTheNameIsLeft) {
    // The list shows under the name while it is typed; each sale leaves the name another way. The last finds him
    // kept in the database by the one before.
    const std::tuple<const char*, std::function<void()>, Answer> sales[]{
        {"Ann", [this] { QTest::keyClick(&Find(*window, "txtWager_0"), Qt::Key_Return); }, Answer::No},
        {"Bob", [this] { QTest::keyClick(&Find(*window, "txtWager_0"), Qt::Key_Tab); }, Answer::Yes},
        {"Cy", [this] { Click(*window, "txtOrg"); }, Answer::No},
    };
    for (const auto& [alias, leave, keepOwner] : sales) {
        Pick(alias);
        Click(*window, "txtWager_0");
        QTest::keyClicks(&Find(*window, "txtWager_0"), "sam bidder");
        ASSERT_TRUE(Find(*window, "cmbPlayer").isVisible());
        leave();
        Type(*window, "txtWager_4", "20");
        prompts.WillAnswer(keepOwner);
        Click(*window, "Command6");
        // Checked after registering, because a name left while the list is open may still stand as
        // typed until then.
        EXPECT_EQ(TextOf(*window, "txtWager_0"), "Sam Bidder") << alias;
        EXPECT_EQ(Tour().RosterCalcuttaOwner[*PositionOfAlias(Tour(), alias)].Trimmed(), "Sam Bidder") << alias;
    }
    EXPECT_THAT(prompts.TakeTexts(), Contains(BeginsWith("Would you like to add Sam Bidder as a new regular")));
    EXPECT_EQ(state.players.Read(4)->FullName.Trimmed(), "Sam Bidder");
    EXPECT_EQ(Line(0), "Ann     (M)___ Ann Smith           Sam Bidder          N   20.00");

    reports::PrintTarget listing = BlankPaper();
    PrintCalcuttaListing(listing, state);
    const QStringList texts = TextsOf(listing);
    // The listing groups sales under their owner, so one name means one group. A second spelling
    // would give a second heading and split the total of 3 x 20 = 60.00.
    EXPECT_EQ(texts.filter("Bidder", Qt::CaseInsensitive), QStringList{"Sam Bidder"});
    EXPECT_THAT(
        texts.mid(texts.indexOf("Sam Bidder"), 5),
        ElementsAre("Sam Bidder", BeginsWith("Ann "), BeginsWith("Bob "), BeginsWith("Cy "), "--------   60.00 ----"));
    reports::PrintTarget receipt = BlankPaper();
    PrintCalcuttaReceipt(receipt, state, 1);
    EXPECT_THAT(TextsOf(receipt), Contains("Calcutta Registration / Wager: Sam Bidder"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Saved().RosterCalcuttaOwner[1].Trimmed(), "Sam Bidder");
}

TEST_F(Manager, ASaleRegisteredAgainKeepsTheSpellingThatItWasStoredUnder) {
    // Two sales of an older release, under a spelling that a new sale would capitalise.
    for (const int position : {1, 2}) {
        Tour().RosterCalcuttaOwner[position] = "sam bidder";
        Tour().RosterCalcuttaAmount[position] = 25;
    }
    // The wagers were written behind the window's back, so it is opened again to show them.
    Open();
    Pick("Ann");
    // Only a detail changes. If Ann's sale were capitalised on the way, it would part from Bob's
    // in the listing, and two headings would appear for one owner.
    Type(*window, "txtWager_5", "paid at the bar");
    prompts.WillAnswer(Answer::No);
    Click(*window, "Command6");

    EXPECT_EQ(Tour().RosterCalcuttaOwner[1].Trimmed(), "sam bidder");
    EXPECT_EQ(TextOf(*window, "txtWager_0"), "sam bidder");
    reports::PrintTarget listing = BlankPaper();
    PrintCalcuttaListing(listing, state);
    EXPECT_EQ(TextsOf(listing).filter("Bidder", Qt::CaseInsensitive), QStringList{"sam bidder"});
}

TEST_F(Manager, AStoredWagerIsShownAndRegisteredWholeAndOnlyEightDigitsAreTyped) {
    Tour().RosterCalcuttaOwner[1] = "Pat Lee";
    Tour().RosterCalcuttaAmount[1] = 123456.78;
    Tour().RosterCalcuttaOwner[2] = "Sam Jones";
    Tour().RosterCalcuttaAmount[2] = 1000000;
    Open();
    // Both amounts are longer than the eight digits that can be typed. Registering them untouched
    // must not cut them, which would turn 123456.78 into another sum.
    for (const auto& [alias, position, shown] : {std::tuple{"Ann", 1, "123456.78"}, {"Bob", 2, "1000000.00"}}) {
        Pick(alias);
        EXPECT_EQ(TextOf(*window, "txtWager_4"), shown);
        prompts.WillAnswer(Answer::No);
        Click(*window, "Command6");
        prompts.TakeTexts();
        EXPECT_EQ(TextOf(*window, "txtWager_4"), shown);
        EXPECT_EQ(Tour().RosterCalcuttaAmount[position], FixC(shown));
    }

    Click(*window, "txtWager_4");
    // Ten digits are typed and the first eight stay. They also replace the stored 1000000.00,
    // since the click made way for a new amount.
    QTest::keyClicks(&Find(*window, "txtWager_4"), "1234567890");
    EXPECT_EQ(TextOf(*window, "txtWager_4"), "12345678");
    QTest::keyClicks(&Find(*window, "txtWager_4"), "x");
    EXPECT_EQ(LastMessage(), "Only Digits are accepted in this field.");
}

TEST_F(Manager, EveryAmountAWagerCanHoldIsShownWholeInItsNarrowBox) {
    const auto shownWhole = [this](const QString& control = "txtWager_4") {
        const auto& box = Find<QLineEdit>(*window, control);
        // Two pixels at each side and one for the cursor are the box's own.
        return QFontMetrics(box.font()).horizontalAdvance(box.text()) + 5 <= box.contentsRect().width();
    };
    // Read while the box is still empty, as the size to compare with.
    const double usualPoints = Find(*window, "txtWager_4").font().pointSizeF();
    for (const auto& [amount, shown] : {std::pair{50.0, "50.00"},
                                        {123456.78, "123456.78"},
                                        {1000000.0, "1000000.00"},
                                        {99999999.00, "99999999.00"}}) {
        Tour().RosterCalcuttaOwner[1] = "Pat Lee";
        Tour().RosterCalcuttaAmount[1] = amount;
        Open();
        Pick("Ann");
        EXPECT_EQ(TextOf(*window, "txtWager_4"), shown);
        EXPECT_TRUE(shownWhole()) << shown;
        // 50.00 fits at the usual size and must not be shrunk; the longer amounts may use a
        // smaller font to fit.
        if (amount < 1000) {
            EXPECT_EQ(Find(*window, "txtWager_4").font().pointSizeF(), usualPoints);
        }
    }

    Pick("Bob");
    Type(*window, "txtWager_4", "12345678");
    EXPECT_EQ(TextOf(*window, "txtWager_4"), "12345678");
    EXPECT_TRUE(shownWhole());
    // The other boxes are as narrow for the longest text of their fields.
    Type(*window, "txtWager_1", QString(30, u'8'));
    QTest::keyClick(&Find(*window, "txtWager_1"), Qt::Key_Tab);
    EXPECT_TRUE(shownWhole("txtWager_1"));
}

TEST_F(Manager, ALargeWagerKeepsABlankAfterTheSplitFlagAndFitsTheListing) {
    Tour().RosterCalcuttaOwner[1] = "Pat Lee";
    Tour().RosterCalcuttaAmount[1] = 123456.78;
    Tour().RosterCalcuttaOwner[2] = "Sam Jones";
    Tour().RosterCalcuttaSplit[2] = true;
    Tour().RosterCalcuttaAmount[2] = 99999999.00;
    Tour().RosterCalcuttaOwner[3] = "Lou Ray";
    // This amount has exactly eight characters, the width that amounts normally get behind the
    // flag, as in "Y  700.00". Without an added blank it would touch the N.
    Tour().RosterCalcuttaAmount[3] = 12345.67;
    Open();

    EXPECT_EQ(Line(0), "Ann     (M)___ Ann Smith           Pat Lee             N 123456.78");
    EXPECT_EQ(Line(1), "Bob     (M)___ Bob Smith           Sam Jones           Y 99999999.00");
    EXPECT_EQ(Line(2), "Cy      (M)___ Cy Smith            Lou Ray             N 12345.67");
    const auto& listing = Find<QListWidget>(*window, "lstPLR");
    EXPECT_LE(QFontMetrics(listing.font()).horizontalAdvance(Line(1)), listing.viewport()->width());
}

TEST_F(Manager, NoBoxTakesMoreThanItsFieldKeepsAndWhatIsStoredIsWhatWasShown) {
    Pick("Ann");
    Click(*window, "OptRetain_1");
    const std::pair<const char*, int> kept[]{
        {"txtWager_0", 25},   {"txtWager_1", 30},   {"txtWager_2", 30},   {"txtWager_3", 30},
        {"txtWager_5", 35},   {"txtWager_6", 25},   {"txtStamp", 12},     {"txtOrg", 30},
        {"txtCharity_0", 30}, {"txtCharity_1", 30}, {"txtCharity_2", 30},
    };
    // Forty characters exceed the longest limit of 35, so the length that remains is the limit of
    // the box itself.
    for (const auto& [control, length] : kept) {
        Type(*window, control, QString(40, u'w'));
        EXPECT_EQ(TextOf(*window, control).size(), length) << control;
    }

    // A player taken as owner brings more than the tournament keeps of his city and phones.
    state.ChangePlayer(1, [](PlayerRecord& player) {
        // City and state have 20 characters each, against 30 kept for the pair. The two phones and
        // the extension come to 31 before anything is put between them, also against 30.
        player.City = "Saint-Jean-sur-Riche";
        player.State = "Newfoundland Labrado";
        player.PhoneEvening = "(555)555-1234";
        player.PhoneDay = "(555)555-9876";
        player.PhoneExt = "12345";
    });
    Open();
    Pick("Bob");
    Click(*window, "txtWager_0");
    Choose(*window, "cmbPlayer", "Ann Smith");
    Type(*window, "txtWager_4", "30");
    Click(*window, "Command6");
    // The cut has to happen in the box already, so that the user sees what is kept before the sale
    // is registered.
    for (const auto& [control, stored] : {std::pair{"txtWager_2", Tour().RosterCalcuttaCity[2].Trimmed()},
                                          {"txtWager_3", Tour().RosterCalcuttaContact[2].Trimmed()}}) {
        EXPECT_EQ(TextOf(*window, control), stored) << control;
    }
}

TEST_F(Manager, AClickThatPicksNobodyLeavesTheMarkOnTheCompetitorInHand) {
    Pick("Ann");
    auto& listing = Find<QListWidget>(*window, "lstPLR");
    // A press whose release went to a message box.
    const QPointF onBob = listing.visualItemRect(listing.item(1)).center();
    // Only the press is sent, straight to the viewport, which is where a list receives its mouse
    // events. A press alone moves the mark to Bob.
    QMouseEvent press(QEvent::MouseButtonPress, onBob, onBob, Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(listing.viewport(), &press);
    // Lets any queued work run first, so that the mark is judged once the window has settled.
    QCoreApplication::processEvents();
    EXPECT_THAT(listing.selectedItems(), ElementsAre(listing.item(0)));
}

TEST_F(Manager, PrizeWonFollowsTheResultBeforeTheClose) {
    Sell("Ann", "Pat Lee", "50");
    Sell("Bob", "Sam Jones", "20");
    Draw();
    PlayToChampion();
    // The value is set by hand for Bob, who did not win. The window must work the prize out from
    // the result: the pot of 50 + 20 goes whole to Ann's owner, and Bob's stays empty.
    Tour().RosterPrizeWon[2] = 70; // From a report that was printed before the final was corrected.
    Open();
    for (const auto& [alias, prize] : {std::pair{"Ann", "70.00"}, {"Bob", ""}}) {
        Pick(alias);
        EXPECT_EQ(TextOf(*window, "lblWager_2"), prize);
    }
}

TEST_F(Manager, AWagerStaysWithItsLineAndSurvivesAVisitToItsName) {
    // The alias changes after registration, so a wager that was filed by alias instead of by
    // roster position could land on the wrong line.
    state.ChangePlayer(2, [](PlayerRecord& player) { player.Alias = "Rob"; });
    Open();
    Sell("Ann", "Pat Lee", "50");
    Sell("Rob", "Zed Unknown", "20");
    // This owner was not kept as a regular bidder, so the list has no entry for him. Visiting the
    // box must still leave his name alone.
    Click(*window, "txtWager_0");

    EXPECT_EQ(TextOf(*window, "txtWager_0"), "Zed Unknown");
    EXPECT_EQ(Tour().RosterCalcuttaAmount[1], 50);
    EXPECT_EQ(Tour().RosterCalcuttaAmount[2], 20);
}

TEST_F(Manager, TheDrawFixesTheMoneyButNotTheDetails) {
    Sell("Ann", "Pat Lee", "50");
    Tour().State = TournamentState::InProgress;
    Open();
    Pick("Ann");
    for (const char* control : {"txtWager_0", "txtWager_4", "chkSplit", "txtRetain", "Command5"}) {
        Click(*window, control);
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Tournament started, no Calcutta"))) << control;
    }
    // The keyboard can reach the box without a click, so focus by Tab is refused as well: one
    // message, and the focus does not stay, or the message could come up again.
    Find(*window, "txtRetain").setFocus(Qt::TabFocusReason);
    EXPECT_THAT(prompts.TakeTexts(), SizeIs(1));
    EXPECT_FALSE(Find(*window, "txtRetain").hasFocus());

    // The spy has to exist before the click, as it records only signals sent while it is
    // connected.
    const QSignalSpy receipts(&*window, &frmCalcutta::ReceiptRequested);
    Click(*window, "optPaid_1");
    prompts.WillAnswer(Answer::No);
    Click(*window, "Command8");
    EXPECT_EQ(receipts.size(), 1);
    // Asking for the receipt stores the sale at once, with the window still open. The paid mark is
    // a detail and goes through, while the split refused above has left no trace.
    EXPECT_TRUE(Saved().RosterCalcuttaPaid[1]);
    EXPECT_FALSE(Saved().RosterCalcuttaSplit[1]);
}

TEST_F(Manager, OnlyABalancedTableReachesTheTournamentOrTheHall) {
    Click(*window, "Command5");
    // The two shares add up to 82.3, so each of the three ways on is stopped with its own message,
    // and the tournament keeps 100 for first place.
    EnterInCell({0, 0}, "50.1");
    EnterInCell({0, 1}, "32.2");
    Click(*window, "cmdCalcutta");
    Click(*window, "Command1");
    prompts.WillAnswer(Answer::Ok);
    Click(*window, "Command5");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("Please complete"), BeginsWith("Cannot save an unbalanced"),
                                                 BeginsWith("There are errors")));
    EXPECT_EQ(Tour().CalcuttaTableDouble(2, 2), 100);

    // 50.1 + 32.2 + 17.7 makes 100, and the table is accepted. Places are stored from row 2 on, so
    // the third cell is read back from row 4.
    EnterInCell({0, 2}, "17.7");
    prompts.WillAnswer(Answer::Yes);
    Click(*window, "Command1");
    Click(*window, "Command5");
    EXPECT_EQ(state.myhall.CalcuttaTableDouble(4, 2), 17.7);
    EXPECT_EQ(Saved().CalcuttaTableDouble(4, 2), 17.7);
    EXPECT_EQ(TextOf(*window, "lblDcent_2"), "17.7%");

    Click(*window, "Command5");
    prompts.WillAnswer({Answer::Yes, Answer::Yes});
    // Goes back to the table that gives first place everything, and closing the window then stores
    // it in place of the shares above.
    Click(*window, "Command2");
    EXPECT_TRUE(window->close());
    EXPECT_EQ(Saved().CalcuttaTableDouble(2, 2), 100);
}

TEST_F(Manager, AFaultySummaryIsNeverStoredButCanBeAbandoned) {
    // An allotment out of range keeps the window open, and the tournament still holds its former
    // 100.
    Enter(*window, "txtRetain", "150");
    EXPECT_FALSE(window->close());
    EXPECT_EQ(LastMessage(), "The prize allotment percentage must be between 1 and 100.");
    EXPECT_EQ(Tour().CalcuttaAllotment, 100);

    Enter(*window, "txtRetain", "80.25");
    // The remainder is 100 - 80.25 = 19.75, shown rounded to one decimal.
    EXPECT_EQ(TextOf(*window, "lblPer"), "19.8");
    Click(*window, "OptRetain_1");
    // Cancel declines to correct the missing beneficiary and Yes confirms leaving. Although 80.25
    // is valid by itself, it is dropped too, because the summary is stored as a whole or not at
    // all.
    prompts.WillAnswer({Answer::Cancel, Answer::Yes});
    window->close();
    EXPECT_THAT(prompts.TakeTexts(), Contains(Mentions("identify the beneficiary's name")));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Tour().CalcuttaRemainderTo, 0);
    EXPECT_EQ(Saved().CalcuttaAllotment, 100);
}

TEST_F(Manager, TheAdviceComesOnceAndOnlyTheUnsoldHearTheGavel) {
    warned = false;
    Pick("Ann");
    // Reopening the window must not bring the advice back, so both picks together yield one
    // message.
    Open();
    Pick("Ann");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(BeginsWith("You should randomize")));

    Sell("Ann", "Pat Lee", "50");
    // Sound is switched on for the two clicks that follow: Ann is sold and gets the draw sound,
    // Bob is still unsold and gets the gavel.
    state.mysettings.SoundOff = false;
    Click(*window, "Image2");
    Pick("Bob");
    Click(*window, "Image2");
    EXPECT_THAT(speaker.Played, ElementsAre(SoundId::Draw, SoundId::Gavel));
}

} // namespace
} // namespace calcutta
