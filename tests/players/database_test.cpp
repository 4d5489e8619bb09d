/*
 * Checks how player records are edited, deleted, put in teams and listed, and how a change of
 * alias reaches the tournaments that show it. Edits take the editor's path: a form is filled from
 * the record, a copy is changed, CheckEdits may refuse it, and SavePlayer writes it. Many tests
 * need a roster line that is kept apart from the record at its Id#. They get one by putting
 * another alias in that record behind the tournament's back and then opening the saved tournament.
 * TakeTexts hands over the prompts and empties them, so each call covers only what was said since
 * the last one.
 */
#include "player_fixtures.h"
#include "players/listing.h"
#include "players/teams.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/tour_file.h"

using namespace players;

namespace {

/// Edits record `id` and saves it; gives the refusal, if there is one.
QString Edit(TestHall& hall, int id, const std::function<void(PlayerForm&)>& change) {
    // Where the database gives no record for the id, the form starts from a blank one.
    const PlayerForm shown = FormOf(hall.state.players.Read(id).value_or(PlayerRecord{}));
    // `shown` stays as it was read, because both the check and the save find out what was edited
    // by comparing the two forms.
    PlayerForm edited = shown;
    change(edited);
    if (const std::optional<Refusal> refusal = CheckEdits(hall.state, id, shown, edited))
        return refusal->Message;
    // An empty result therefore means that the edit was accepted and saved. EXPECT is used because
    // ASSERT can't stand in a function that returns a value.
    EXPECT_TRUE(SavePlayer(hall.state, id, shown, edited));
    return {};
}

// Changes the alias alone, so a refusal can't come from another field that the test touched.
QString Rename(TestHall& hall, int id, const QString& alias) {
    return Edit(hall, id, [&](PlayerForm& form) { form.Texts[PlayerForm::Alias] = alias; });
}

} // namespace

TEST(PlayerEditing, RefusesARecordThatTheBracketCouldNotTellApart) {
    TestHall hall;
    hall.AddPlayer("Ann");
    hall.prompts.WillAnswer(Answer::Yes);
    // The removed record still holds its alias, which is why "gone" is refused below.
    DeletePlayer(hall.state, hall.AddPlayer("Gone"));
    // Everything but the address is valid, so the refusal can only be about the address.
    PlayerForm badMail = FormFor("Cy", Sex::Male);
    badMail.Texts[PlayerForm::Email] = "cy@home";

    // Aliases are compared trimmed and without regard to case: " ANN" meets Ann. The message
    // quotes the alias as typed, less the spaces around it.
    const std::pair<PlayerForm, QString> cases[]{
        {FormFor("  ", Sex::Male), "You must enter an Alias."},
        {FormFor("bYe", Sex::Male), "bYe is a reserved word and cannot be used as an Alias."},
        {FormFor("n/a", Sex::Male), "n/a is a reserved word and cannot be used as an Alias."},
        {FormFor("Al\tCapp", Sex::Male), "An Alias can hold only characters that print."},
        {FormFor(QString("Cy") + QChar(0x1b), Sex::Male), "An Alias can hold only characters that print."},
        {FormFor(" ANN", Sex::Male), "Alias ANN is already in use."},
        {FormFor("gone", Sex::Male), "Alias gone is already in use."},
        {FormFor("Cy", std::nullopt), "You must select the sex."},
        {FormFor("Cy", Sex::Mixed), "You must select the sex."},
        {badMail, "Wrong e-mail format.(Usage; user@example.com with no space)"},
    };
    for (const auto& [typed, refusal] : cases)
        EXPECT_EQ(Edit(hall, NewRecord, [&typed = typed](PlayerForm& form) { form = typed; }), refusal);
    // Ann and the removed Gone: a deleted record still counts, and none of the refused forms was
    // added.
    EXPECT_EQ(hall.state.players.Count(), 2);
}

TEST(PlayerEditing, RefusesAnAliasThatALostPlayersLineKeepsInTheOpenTournament) {
    TestHall hall;
    hall.Register({"Ann", "Guest11"});
    // The database lost Guest11's record; his roster line keeps the alias, which no record holds now.
    const QString path = hall.state.players.Path();
    // Records lie one after another from the start of the file, so the record of Id# 2 begins one
    // record size in. It is overwritten with a blank record of the same length, which leaves the
    // other Id#s where they were.
    WriteBytes(path,
               BytesOf(path).replace(RecordSize<PlayerRecord>, RecordSize<PlayerRecord>, EncodeRecord(PlayerRecord{})));
    hall.KeepApart(2);
    const int cy = hall.AddPlayer("Cy");

    // The edits are stored as functions so that they run in the loop, one after another, and not
    // while the table is built. The last one shows that a player may change the case of his own
    // alias.
    const std::pair<std::function<QString()>, QString> cases[]{
        {[&] { return Edit(hall, NewRecord, [](PlayerForm& form) { form = FormFor("guest11", Sex::Male); }); },
         "Alias guest11 is already in use."},
        {[&] { return Rename(hall, cy, "Guest11"); }, "Alias Guest11 is already in use."},
        {[&] { return Rename(hall, 1, "GUEST11"); }, "Alias GUEST11 is already in use."},
        {[&] { return Rename(hall, 1, "ANN"); }, ""},
    };
    for (const auto& [edit, refusal] : cases)
        EXPECT_EQ(edit(), refusal);
    // Ann, the blank record and Cy; the refused newcomer was not appended.
    EXPECT_EQ(hall.state.players.Count(), 3);
    EXPECT_THAT(RosterOf(hall), ElementsAre("ANN", "Guest11"));
}

// A line kept apart belongs to somebody other than the record at its Id#. Renaming that record
// must leave the line alone and tell the operator so, while the rename of a bound line's player
// goes on to the roster.
TEST(PlayerEditing, ARenameOfARecordThatALineIsKeptApartFromIsToldAndNeverFollowed) {
    TestHall hall;
    hall.SetUpEvent();
    hall.Register({"Ann", "Bob", "Cy"});
    const QString cup = hall.SaveAs();
    // Another copy of the database holds Zed, never renamed, at Bob's Id#.
    ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    // Bob's line finds Zed at its Id#. The record isn't marked as renamed, so the opening can't
    // take Zed for Bob under a new alias and keeps the line apart.
    ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
    const auto toldBobApart = ElementsAre(Mentions("no longer holds the record of Bob."));
    EXPECT_THAT(hall.prompts.TakeTexts(), toldBobApart);

    EXPECT_EQ(Rename(hall, 2, "Zack"), "");
    EXPECT_THAT(hall.prompts.TakeTexts(),
                ElementsAre("The open tournament keeps its roster line Bob apart from this record, which is not that "
                            "player's.  Zed becomes Zack in the player database only: the tournament goes on with "
                            "Bob, still apart from this record."));
    EXPECT_EQ(ReadPlayer(hall.state.players, 2).Alias.Trimmed(), "Zack");
    EXPECT_EQ(Rename(hall, 3, "Cyrus"), "");
    EXPECT_THAT(hall.prompts.TakeTexts(), IsEmpty()) << "a rename of a line's own player says nothing";
    EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob", "Cyrus"));

    // Saved and opened again, Zack is not taken for Bob renamed, and Cyrus still is Cy renamed.
    tournament::SaveTour(hall.state);
    // The second opening shows that the first one left the decision as it was. By now record 2 has
    // been renamed through the editor, which makes it look most like a renamed Bob.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
        EXPECT_THAT(hall.prompts.TakeTexts(), toldBobApart);
        EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Bob", "Cyrus"));
        // An Id# of 0 means that the line leads to no record.
        EXPECT_EQ(hall.state.PlayerIdAt(2), 0);
        EXPECT_EQ(hall.state.PlayerIdAt(3), 3);
    }
}

// Whatever is in front, an opening of cup.tor would refuse a rename to an alias that its roster shows for somebody
// else, and keep the renamed player apart from his own record for good.
TEST(PlayerEditing, ARenameWhileAnotherTournamentIsInFrontIsCheckedAndToldAgainstEveryTournamentOfTheDatabase) {
    // What is in hand when the renames are made: nothing, or a tournament whose only player is
    // Dan. Neither shows Ann, Bob or Cy, so a refusal must come from reading the cup's file.
    const struct {
        const char* InFront;
        std::function<void(TestHall&)> Open;
    } fronts[] = {
        {"none", [](TestHall& hall) { tournament::LoadTour(hall.state); }},
        {"another tournament",
         [](TestHall& hall) {
             tournament::LoadTour(hall.state);
             hall.SetUpEvent();
             hall.Register({"Dan"});
             hall.SaveAs("league.tor");
         }},
    };
    for (const auto& [inFront, open] : fronts) {
        SCOPED_TRACE(inFront);
        TestHall hall;
        hall.SetUpEvent();
        hall.Register({"Ann", "Bob", "Cy"});
        const QString cup = hall.SaveAs();
        // Taken while the path is at hand, because the notice names a tournament that isn't in
        // front by its display name.
        const QString name = tournament::DisplayName(QFileInfo(cup).fileName());
        ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
        ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
        // Drops what the opening said, so that the list checked after the renames holds only their
        // messages.
        hall.prompts.TakeTexts();
        open(hall);

        // The order matters, since an alias can be changed only once. Records 1 and 2 are each
        // refused first and renamed afterwards, which also shows that a refused rename doesn't use
        // up that one change.
        const struct {
            int Id;
            QString Alias, Refusal;
        } renames[] = {
            // The very alias of the line kept apart from Zed, which no roster in front holds.
            {2, "Bob", "Alias Bob is already in use."},
            {1, "bob", "Alias bob is already in use."},
            {NewRecord, "BOB", "Alias BOB is already in use."},
            {1, "ANN", ""},
            {2, "Zack", ""},
        };
        for (const auto& [id, alias, refusal] : renames) {
            SCOPED_TRACE(alias.toStdString());
            if (id == NewRecord)
                EXPECT_EQ(Edit(hall, NewRecord, [&](PlayerForm& form) { form = FormFor(alias, Sex::Male); }), refusal);
            else
                EXPECT_EQ(Rename(hall, id, alias), refusal);
        }
        // A single notice for five edits: the refusals come back as results, and the rename of
        // Ann, whose line is bound to her record, needs no notice.
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre("The tournament " + name +
                                " keeps its roster line Bob apart from this record, which is not that player's.  Zed "
                                "becomes Zack in the player database only: " +
                                name + " goes on with Bob, still apart from this record."));
        // The cup was not in hand during the renames, so it learns of them only now: it follows
        // Ann to ANN and still keeps Bob's line apart from Zack.
        ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    ElementsAre(Mentions("no longer holds the record of Bob."),
                                BeginsWith("Please take note that Alias Ann has been changed to ANN")));
        EXPECT_THAT(RosterOf(hall), ElementsAre("ANN", "Bob", "Cy"));
        EXPECT_EQ(hall.state.PlayerIdAt(1), 1);
        EXPECT_EQ(hall.state.PlayerIdAt(2), 0);
    }
}

// A tournament's file that can't be read may show any alias: a rename can't be checked against it, and is refused
// until it can be read.
TEST(PlayerEditing, ANewAliasIsRefusedWhileATournamentOfTheDataFolderCantBeRead) {
    // A write-only file of the kernel's, which even root can't open to read.
    const QString unreadable = "/sys/bus/pci/rescan";
    // Skips the test where the path is missing or can be opened after all, since the refusals
    // below need a file that fails to open.
    if (QFile file(unreadable); !QFileInfo(unreadable).isFile() || file.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no file here that can't be read";
    TestHall hall;
    hall.SetUpEvent();
    hall.Register({"Ann", "Bob", "Cy"});
    const QString cup = hall.SaveAs();
    ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
    ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
    // With nothing in hand, the roster can be known only from the file.
    tournament::LoadTour(hall.state);
    hall.prompts.TakeTexts();
    // Kept so that the real tournament can be put back at the end.
    const QByteArray bytes = BytesOf(cup);
    // The file has to go first, because QFile::link doesn't replace an existing one. After that,
    // the cup's name leads to a file that can't be read.
    ASSERT_TRUE(QFile::remove(cup));
    ASSERT_TRUE(QFile::link(unreadable, cup));

    const QString refusal = ", which could not be read.  Please try again once it can be read, or moved out of its "
                            "folder.";
    // The cup does show Bob, but with its roster out of reach the answer is that the alias can't
    // be checked, not that it is in use. Dan, which no roster shows, gets the same answer.
    EXPECT_EQ(Rename(hall, 2, "Bob"),
              "Alias Bob can't be checked against the roster of " + QDir::toNativeSeparators(cup) + refusal);
    EXPECT_EQ(Rename(hall, 1, "Dan"),
              "Alias Dan can't be checked against the roster of " + QDir::toNativeSeparators(cup) + refusal);
    EXPECT_EQ(hall.state.players.Read(2)->Alias.Trimmed(), "Zed");
    // A newcomer's Id# is on no roster: no line of that file can be his.
    EXPECT_EQ(Edit(hall, NewRecord, [&](PlayerForm& form) { form = FormFor("Eve", Sex::Male); }), "");

    // Removes the link and not its target. Without this step the bytes would be written through
    // the link instead of into a new file.
    ASSERT_TRUE(QFile::remove(cup));
    WriteBytes(cup, bytes);
    // With the roster readable again, each alias gets its proper answer: Bob is taken and Dan is
    // free.
    EXPECT_EQ(Rename(hall, 2, "Bob"), "Alias Bob is already in use.");
    EXPECT_EQ(Rename(hall, 1, "Dan"), "");
}

// The editor says that a line stays apart where the tournament in hand or a file holds that decision, and the one in
// hand where it is its file: that file may not hold the decision yet, or may still hold one undone since.
TEST(PlayerEditing, ARenameIsToldOfALineStillApartOnlyWhereTheDecisionIsHeld) {
    // Each case sets the decision in the tournament in hand against the one in its file.
    // BoundAgain makes the file hold a decision that the tournament in hand has undone, LeftAfter
    // closes the tournament before the rename, and Told lists the messages that the rename may
    // bring.
    const struct {
        const char* What;
        bool BoundAgain;
        bool LeftAfter;
        QStringList Told;
    } cases[] = {
        {"kept apart in hand, which its file could not take",
         false,
         false,
         {"The open tournament keeps its roster line Bob apart from this record, which is not that player's.  Zed "
          "becomes Zack in the player database only: the tournament goes on with Bob, still apart from this record."}},
        {"kept apart in a tournament left since, which its file could not take", false, true, {}},
        {"bound again in hand, which its file, opened under another name of its folder, could not take",
         true,
         false,
         {}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.What);
        TestHall hall;
        hall.SetUpEvent();
        hall.Register({"Ann", "Bob", "Cy"});
        const QString cup = hall.SaveAs();
        // A copy of the true record, with which one case undoes the swap.
        const PlayerRecord bob = ReadPlayer(hall.state.players, 2);
        ASSERT_TRUE(hall.state.ChangePlayer(2, [](PlayerRecord& zed) { zed.Alias = "Zed"; }));
        QString opened = cup;
        // This first opening happens while the disk works, so the file records that Bob's line is
        // apart. Putting his record back then lets the next opening bind the line again.
        if (expected.BoundAgain) {
            ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);
            ASSERT_TRUE(hall.state.ChangePlayer(2, [&](PlayerRecord& back) { back = bob; }));
            // A link beside the data folder gives the same file a second path. The rename has to
            // see that the tournament opened through it is still the cup.
            const QString hallFolder = QFileInfo(hall.state.folders.DataRoot).dir().filePath("Hall");
            ASSERT_TRUE(QFile::link(QDir(hall.state.folders.DataFolder).absolutePath(), hallFolder));
            opened = hallFolder + "/" + QFileInfo(cup).fileName();
        }
        // The disk fails only during the opening, so the decision made there stays in memory and
        // the file keeps its earlier one. It is mended before the rename, which has to be saved.
        hall.BreakDisk();
        ASSERT_EQ(tournament::OpenTour(hall.state, opened), tournament::Opening::Opened);
        hall.MendDisk();
        EXPECT_THAT(hall.prompts.TakeTexts(),
                    Contains(Mentions(QDir::toNativeSeparators(opened) + " can't be written, so it doesn't hold yet")));
        // Read straight from the file. It lacks the decision in the first two cases and still
        // holds the undone one in the third, just the opposite of what the opening decided.
        EXPECT_EQ(IsKeptApart(*tournament::ReadTourFile(cup).Tour, 2), expected.BoundAgain);
        if (expected.LeftAfter)
            tournament::LoadTour(hall.state);

        // In the third case record 2 is Bob's own again, so he is the one renamed.
        EXPECT_EQ(Rename(hall, 2, expected.BoundAgain ? "Robert" : "Zack"), "");

        // Compared whole, so an unexpected message fails too. The third case must stay silent
        // although the file still says "apart", because the tournament in hand speaks for its
        // file.
        EXPECT_EQ(hall.prompts.TakeTexts(), expected.Told);
    }
}

// The form may be older than the record. Only fields that differ between `shown` and `edited` may
// be written, or a save would undo changes made elsewhere in the meantime.
TEST(PlayerEditing, WritesOnlyWhatWasEdited) {
    TestHall hall;
    const int id = hall.AddPlayer("Ann", "3");
    const PlayerForm shown = FormOf(ReadPlayer(hall.state.players, id));
    // Changes the level after the form was read: `shown` still has 3 and must not bring it back.
    hall.state.ChangePlayer(id, [](PlayerRecord& player) { player.Level = "6"; });

    PlayerForm edited = shown;
    // Typed with a leading space and in small letters; it is saved trimmed and capitalized.
    edited.Texts[PlayerForm::City] = " new york";
    SavePlayer(hall.state, id, shown, edited);

    const PlayerRecord saved = ReadPlayer(hall.state.players, id);
    EXPECT_EQ(saved.City.Trimmed(), "New York");
    EXPECT_EQ(saved.Level.Trimmed(), "6");
    // The alias wasn't edited, so the player keeps his one change of alias.
    EXPECT_FALSE(saved.AliasChanged);
}

TEST(PlayerEditing, AnAliasChangesOnceAndAtOnceInTheOpenTournament) {
    ReadyHall hall;
    hall.Register({"Ann", "Bob"});
    // Bob's alias is put by hand in a bracket slot, at a table and, below, in the break prize,
    // because the rename has to reach every one of these copies as well as the roster.
    hall.Tour().SlotName[65] = hall.Tour().TablePlayer2[3] = QString("Bob");
    hall.Tour().BreakWinner = "0002 - Bob";

    EXPECT_EQ(Rename(hall, 2, "Rob"), "");
    EXPECT_EQ(hall.Tour().BreakWinner.Trimmed(), "0002 - Rob");
    EXPECT_THAT(RosterOf(hall), ElementsAre("Ann", "Rob"));
    EXPECT_EQ(hall.Tour().SlotName[65].Trimmed(), "Rob");
    EXPECT_EQ(hall.Tour().TablePlayer2[3].Trimmed(), "Rob");
    EXPECT_EQ(Rename(hall, 2, "Bert"), "An Alias can be modified only once.");
}

TEST(PlayerEditing, SexAndTeamMustSuitTheTournamentAndTheTeams) {
    ReadyHall hall;
    hall.Register({"Al"});
    const auto makeFemale = [](PlayerForm& form) { form.Sex = Sex::Female; };
    hall.Tour().OpenToWomen = false;
    // Al is registered, so the open tournament's own limits apply to his record.
    EXPECT_EQ(Edit(hall, 1, makeFemale), "This tournament is not open to women.");
    EXPECT_EQ(Edit(hall, 1, [](PlayerForm& form) { form.Team = true; }), "This tournament is not open to teams.");

    // Women are let in from here on, so that the next refusal can only come from the team.
    hall.Tour().OpenToWomen = true;
    const int team = AddRecord(hall, "Sharks", Sex::Male, true);
    AddMember(hall.state, team, 1);
    // Refused from both sides: neither the member nor the men's team may change sex while he
    // belongs to it.
    for (const int id : {1, team})
        EXPECT_EQ(Edit(hall, id, makeFemale), "Remove Al from Sharks before making this change.");

    RemoveMember(hall.state, team, 1);
    EXPECT_EQ(Edit(hall, 1, makeFemale), "");
    // Once he has left the team, the edit passes and the roster line takes the new sex too.
    EXPECT_EQ(hall.Tour().RosterSex[1], SexCode::Female);
}

TEST(PlayerEditing, DeletingKeepsTheAliasAndLeavesTheTeams) {
    ReadyHall hall;
    hall.Register({"Al"});
    const int bob = hall.AddPlayer("Bob");
    const int team = AddRecord(hall, "Sharks", Sex::Male, true);
    // Bob joins first, so Al holds the second place until Bob is deleted.
    AddMember(hall.state, team, bob);
    AddMember(hall.state, team, 1);

    // A registered player is refused outright. The answers are queued only afterwards, for Bob,
    // whose deletion is first declined and then confirmed.
    EXPECT_FALSE(DeletePlayer(hall.state, 1));
    EXPECT_THAT(hall.LastMessage(), Mentions("is registered"));

    hall.prompts.WillAnswer({Answer::No, Answer::Yes});
    EXPECT_FALSE(DeletePlayer(hall.state, bob));
    EXPECT_TRUE(DeletePlayer(hall.state, bob));
    const PlayerRecord removed = ReadPlayer(hall.state.players, bob);
    // The record stays in place as inactive and keeps its alias, so later Id#s don't shift and the
    // alias stays taken.
    EXPECT_FALSE(removed.Active);
    EXPECT_EQ(removed.Alias.Trimmed() + ": " + removed.FullName.Trimmed(), "Bob: Removed by manager");
    // Al moves up from second place to first; the list of members keeps no gap.
    EXPECT_EQ(ReadPlayer(hall.state.players, team).MemberIds[1], 1);
    EXPECT_EQ(ReadPlayer(hall.state.players, team).MemberCount, 1);
}

TEST(Teams, TakeTenIndividualsOfTheirSexOnceEach) {
    TestHall hall;
    const int men = AddRecord(hall, "Men", Sex::Male, true);
    const int mixed = AddRecord(hall, "Both", Sex::Mixed, true);
    const int eve = AddRecord(hall, "Eve", Sex::Female);

    EXPECT_FALSE(AddMember(hall.state, men, eve));
    EXPECT_FALSE(AddMember(hall.state, mixed, men));
    EXPECT_TRUE(AddMember(hall.state, mixed, eve));
    EXPECT_FALSE(AddMember(hall.state, mixed, eve));
    // Eve is already one member, so P2 to P10 bring the team to ten and P11 is turned away.
    for (int member = 2; member <= 11; ++member)
        EXPECT_EQ(AddMember(hall.state, mixed, hall.AddPlayer("P" + QString::number(member))), member <= 10);

    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre("Eve cannot join a men's team.", Mentions("individual"),
                                                      Mentions("already"), Mentions("more than 10")));
    // The refused attempt to join the men's team left no trace.
    EXPECT_THAT(TeamsOf(hall.state.players, eve), ElementsAre(mixed));
}

TEST(Listing, SortsFiltersAndSearches) {
    TestHall hall;
    hall.AddPlayer("zed");
    AddRecord(hall, "Eve", Sex::Female);
    AddRecord(hall, "belles", Sex::Female, true);
    AddRecord(hall, "Lads", Sex::Male, true);
    AddRecord(hall, "Mix", Sex::Mixed, true);
    // A blank record, which must not show up in any of the lists below.
    hall.state.AppendPlayer({});
    Listing listing;
    ASSERT_TRUE(listing.LoadBook(hall.state.players));

    // Rows count from 0 and are sorted without regard to case: belles, Eve, Lads, Mix, zed. The
    // last is row 4, though it was added first and has Id# 1.
    EXPECT_EQ(listing.Line(4), " zed     0001 zed Smith");
    // The search starts after the given row and matches inside a word: after Eve in row 1 comes
    // zed in row 4. From row 4 it goes round to belles in row 0.
    EXPECT_EQ(listing.FindNext("E", 1), 4);
    EXPECT_EQ(listing.FindNext("E", 4), 0);
    EXPECT_EQ(listing.FindNext("nobody", -1), std::nullopt);

    // The place in this array is the number of the filter. The first entry is the whole book, and
    // the last holds the two individuals, Eve before zed, so a filtered list stays sorted.
    const std::vector<int> idsByFilter[]{{3, 2, 4, 5, 1}, {2}, {1}, {3}, {4}, {5}, {2, 1}};
    for (int filter = 0; filter < std::ssize(idsByFilter); ++filter) {
        listing.SetFilter(ListingFilter{filter});
        std::vector<int> ids;
        for (int row = 0; row < listing.Count(); ++row)
            ids.push_back(listing.IdAt(row));
        EXPECT_EQ(ids, idsByFilter[filter]) << "filter " << filter;
    }
}
