#include "bracket/byes.h"
#include "bracket/moves.h"
#include "bracket/places.h"
#include "bracket/statuses.h"
#include "setup/elimination.h"
#include "support/playing_hall.h"
#include "tournament/loading.h"
#include "tournament/saving.h"
#include "tournament/upgrades.h"

#include <map>

using namespace bracket;

namespace {

/// Plays one tournament with random results, some of which it corrects or takes back.
class RandomTournament {
public:
    RandomTournament(AppState& state, int players)
        : random_(state.random), tour_(state.mytour), live_(state), shape_(live_.Shape()), players_(players) {}

    void Play() {
        while (!HasChampion(tour_) && !testing::Test::HasFailure()) {
            const std::vector<BracketSlot> ready = SlotsIn(SlotState::InProgress);
            ASSERT_THAT(ready, testing::Not(IsEmpty()));
            MoveWinner(tour_, shape_, AnyOf(ready));
            if (random_.Between(0, 2) == 0)
                HaveSecondThoughts();
            ExpectEverybodyOnceOrOut();
            ExpectReadAsItsOwnMark();
        }
        EXPECT_EQ(tour_.State, TournamentState::Completed);
        EXPECT_THAT(tour_.RackShown, testing::Each(false));
        ExpectFullPlaceGroups();
    }

private:
    std::vector<BracketSlot> SlotsIn(SlotState state) const {
        std::vector<BracketSlot> found;
        for (BracketSlot slot = 1; slot < ChampionSlot(tour_); ++slot) {
            if (tour_.SlotState[slot] == state)
                found.push_back(slot);
        }
        return found;
    }

    BracketSlot AnyOf(const std::vector<BracketSlot>& some) { return some[random_.Between(0, std::ssize(some) - 1)]; }

    void HaveSecondThoughts() {
        const BracketSlot slot = AnyOf(SlotsIn(SlotState::Finished));
        if (random_.Between(0, 1) == 0 && !CheckCorrection(tour_, shape_, slot))
            CorrectWinner(tour_, shape_, slot);
        else if (!IsFinalSlot(slot) && !CheckTakeBack(tour_, shape_, slot))
            TakeBack(tour_, shape_, slot);
    }

    /// A player stands in one live slot until he has lost twice, or once where one loss is the end.
    void ExpectEverybodyOnceOrOut() const {
        QHash<QString, int> livesLost;
        QHash<QString, int> liveSlots{{Champion(tour_), 1}};
        for (const BracketSlot slot : SlotsIn(SlotState::Finished)) {
            const bool suddenDeath =
                shape_.Single || IsAboveCutoff(slot, shape_) || (slot == WinnersChampion && !shape_.HasSecondFinal());
            if (live_.WinnerOf(slot) != slot)
                livesLost[live_.Name(slot)] += suddenDeath ? 2 : 1;
        }
        for (const SlotState state : {SlotState::InProgress, SlotState::Waiting}) {
            for (const BracketSlot slot : SlotsIn(state)) {
                ++liveSlots[live_.Name(slot)];
                ASSERT_EQ(live_.WaitsForTable(slot), state == SlotState::InProgress) << slot;
            }
        }
        for (int position = 1; position <= players_; ++position) {
            const QString alias = tour_.RosterAlias[position].Trimmed();
            ASSERT_LE(livesLost[alias], 2) << position;
            ASSERT_EQ(liveSlots[alias], livesLost[alias] < 2 ? 1 : 0) << position;
        }
    }

    /// Its chart and losers' order fit where its players and byes stand, so its file opens under its own mark.
    void ExpectReadAsItsOwnMark() const {
        TourRecord opened = tour_;
        tournament::Upgrade(opened);
        ASSERT_EQ(opened.FormatRevision, tour_.FormatRevision);
    }

    void ExpectFullPlaceGroups() const {
        const std::vector<Placing> placings = Placings(tour_);
        ASSERT_EQ(std::ssize(placings), players_);
        EXPECT_EQ(placings[0].Alias, Champion(tour_));
        // Past its switch, a mixed knock-out has no losers' rounds to tell the middle groups apart.
        const std::vector sizes = shape_.Single                    ? std::vector{1, 1, 2, 4, 8, 16, 32}
                                  : shape_.MixedCutoff == NoCutoff ? std::vector{1, 1, 1, 1, 2, 2, 4, 4, 8, 8, 16, 16}
                                                                   : std::vector{1, 1, 1, 1, 2, 2};
        int left = players_;
        for (int group = 0; const int size : sizes) {
            EXPECT_EQ(std::ranges::count(placings, ++group, &Placing::Group), std::min(size, left)) << group;
            left -= std::min(size, left);
        }
    }

    Random& random_;
    TourRecord& tour_;
    const LiveBracket live_;
    const BracketShape shape_;
    int players_;
};

struct Format {
    EliminationFormat Elimination;
    bool SingleFinal = false;
    std::int16_t MixedSwitch = 0;
};

} // namespace

TEST(Bracket, RandomTournamentsOfEverySizeAndFormatEndSoundly) {
    using enum EliminationFormat;
    constexpr std::array<Format, 7> Formats{{{Single},
                                             {Double},
                                             {Double, true},
                                             {Mixed, false, 1},
                                             {Mixed, false, 2},
                                             {Mixed, false, 3},
                                             {Mixed, false, 4}}};
    // Every size plays in this release's files, and in turn in those of an older release that gave it another chart or
    // losers' order.
    using Release = std::pair<const char*, LoserOrder>;
    constexpr Release Today{".V", LoserOrder::RevO};
    constexpr std::array<Release, 3> Older{
        {{".N", LoserOrder::RevL}, {".K", LoserOrder::Oldest}, {".J", LoserOrder::Oldest}}};
    TestHall hall;
    TourRecord& tour = hall.Tour();
    hall.Register(1);
    for (int players = 2; players <= MaxPlayers; ++players) {
        hall.Register(1);
        for (const auto& [mark, order] : {Today, Older[players % Older.size()]}) {
            tour.FormatRevision = mark;
            hall.state.loserOrder = order;
            for (const Format& format : Formats) {
                if (format.MixedSwitch > 0 && !setup::SwitchOffered(format.MixedSwitch - 1, players))
                    continue;
                SCOPED_TRACE(testing::Message()
                             << players << " players, format " << &format - Formats.data() << ", " << mark);
                tour.Elimination = format.Elimination;
                tour.SingleFinal = format.SingleFinal;
                tour.MixedSwitch = format.MixedSwitch;
                tour.State = TournamentState::InProgress;
                PlaceRoster(hall.state);
                SettleByes(tour, ShapeOf(hall.state));
                RandomTournament(hall.state, players).Play();
                ASSERT_FALSE(HasFailure());
            }
        }
    }
}

TEST(Bracket, ADrawOfFiveFillsTheStatusBoard) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, 5);

    EXPECT_THAT(StatusLines(hall.state), ElementsAre("0 in progress", "2 waiting table", "0 terminated",
                                                     "6+ not paired", "Total matchs: 8+", "1 awaiting rival"));
    EXPECT_EQ(UpdateStatus(hall.Tour()).NextCall, 115);
    EXPECT_TRUE(hall.Tour().SetupLocked);
    EXPECT_TRUE(IsLateEntryOpen(hall.state));
    hall.Play(1);
    EXPECT_FALSE(IsLateEntryOpen(hall.state));
}

TEST(Bracket, TheLosersSideIsCalledBeforeTheWinnersRunAheadAndASecondFinalNever) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, 32);
    hall.Play(16);
    EXPECT_EQ(UpdateStatus(hall.Tour()).NextCall, 193);

    hall.Play(2 * 32 - 3 - 16);
    hall.Win(hall.Bracket().Name(LosersChampion));
    const MatchStatus status = UpdateStatus(hall.Tour());
    EXPECT_EQ(status.NextCall, std::nullopt);
    EXPECT_EQ(status.InProgress, 1);
}

TEST(Bracket, ALateEntryLeavesReadyPairsTogetherAndAtTheirTables) {
    PlayingHall hall;
    hall.Draw(EliminationFormat::Double, 2);
    for (int players = 2; players < MaxPlayers; ++players) {
        hall.Draw();
        std::map<QString, QString> rivals;
        for (BracketSlot slot = 1; slot < WinnersChampion; slot += 2) {
            if (std::exchange(hall.Tour().RackShown[slot], false))
                rivals[hall.Bracket().Name(slot)] = hall.Bracket().Name(slot + 1);
        }
        // As if the operator had swapped everybody's starting position.
        hall.random.Shuffle(std::span(hall.Tour().RosterAlias).subspan(1, players));
        hall.Register(1);

        ReassignStartLineUp(hall.state);

        for (const auto& [player, rival] : rivals) {
            ASSERT_EQ(hall.SlotOf(rival), Opponent(hall.SlotOf(player))) << players;
            EXPECT_FALSE(hall.Bracket().WaitsForTable(hall.SlotOf(player)));
        }
        EXPECT_EQ(std::ssize(Placings(hall.Tour())), players + 1);
    }
}

TEST(Correction, FollowsTheWinnerThroughByesToTheMatchHeHasSinceFinished) {
    PlayingHall hall;
    hall.Tour().MixedSwitch = 4;
    hall.Draw(EliminationFormat::Mixed, 4);
    hall.PlayToChampion();

    const auto refusal = CheckCorrection(hall.Tour(), ShapeOf(hall.state), 250);

    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Obstacle, LosersChampion);
    EXPECT_THAT(refusal->Text, BeginsWith(hall.Bracket().Name(253) + " has already completed a subsequent game.  You"));
}

namespace {

/// A tournament drawn in a file of `mark`, which decides its chart and where its losers drop; a mixed knock-out from
/// its switch point on, where one is given.
void DrawUnder(PlayingHall& hall, const QString& mark, LoserOrder order, int players, std::int16_t mixedSwitch = 0) {
    hall.SetUpEvent(mixedSwitch > 0 ? EliminationFormat::Mixed : EliminationFormat::Double);
    hall.Tour().MixedSwitch = mixedSwitch;
    hall.Register(players);
    hall.Tour().FormatRevision = mark;
    hall.state.loserOrder = order;
    hall.Draw();
}

struct Marked {
    const char* Mark;
    LoserOrder Order;
};

/// The place and prize that each player's history holds, by alias.
std::map<QString, std::pair<QString, double>> PlacesAndPrizes(PlayingHall& hall) {
    std::map<QString, std::pair<QString, double>> found;
    for (const int position : RosterPositions(hall.Tour())) {
        const QString alias = hall.Tour().RosterAlias[position].Trimmed();
        for (const HistoryEntry& entry : hall.HistoryOf(alias))
            found[alias] = {entry.Place.Trimmed(), entry.Prize};
    }
    return found;
}

} // namespace

TEST(Bracket, ADrawnTournamentWhoseMarkIsDamagedPlaysOnAsItWasDrawnToItsClose) {
    constexpr int MarkAt = 25467;
    const std::string NoMark("\0\0", 2);
    constexpr Marked V{".V", LoserOrder::RevO}, N{".N", LoserOrder::RevL}, K{".K", LoserOrder::Oldest},
        J{".J", LoserOrder::Oldest}, F{".F", LoserOrder::Oldest};
    constexpr auto Newest = "Where its players stand doesn't show how it was drawn, and this release can't have drawn "
                            "it, so it plays on as the newest release that can have drawn it: on the ";
    const std::string ShownAsToday = "Where its players stand shows how it was drawn, and it plays on so: on the "
                                     "32-player chart, with losers dropping as this release drops them.";
    const std::string SaysN = "\".N\", which would put it on the 32-player chart, with losers dropping as files marked "
                              "\".L\" to \".N\" drop them, but its players and byes don't stand so.  ";
    const std::string SaysJ = "\".J\", which would put it on the 64-player chart, with losers dropping as files marked "
                              "before \".L\" drop them, but its players and byes don't stand so.  ";
    const std::string SaysV = "\".V\", which would put it on the 32-player chart, with losers dropping as this release "
                              "drops them, but its players and byes don't stand so.  ";
    const std::string AsToday = "Where its players stand doesn't show how it was drawn, so it plays on as this release "
                                "draws: on the 32-player chart, with losers dropping as this release drops them.";
    // The bye that the walkover at 65 and 66 of a 16-player draw leaves on the losers' side, gone.
    constexpr int LostBye = 161;
    // Where its players and byes stand shows how it was drawn, it plays on exactly so; where they don't, it plays on
    // as the mark that it is read as, and every mark that fits them takes it to its close. A mark that names another
    // release whose chart or losers' order they don't fit is damaged too; one that they fit is read as it says.
    const struct {
        Marked DrawnUnder;
        int Players, Played;
        Marked ReadAs;
        bool Bracket64;
        std::string Told;
        /// Another release's mark, in place of the marks that no release wrote.
        const char* Written = nullptr;
        std::int16_t MixedSwitch = 0;
        /// A slot emptied after the results, as damage to the slots would leave it.
        int Emptied = 0;
    } cases[] = {
        {V, 16, 12, V, false,
         "Where its players stand shows how it was drawn, and it plays on so: on the 32-player chart, with losers "
         "dropping as this release drops them."},
        {N, 16, 24, N, false,
         "on the 32-player chart, with losers dropping as files marked \".L\" to \".N\" drop them."},
        {K, 16, 24, K, false,
         Newest + std::string("32-player chart, with losers dropping as files marked before \".L\" drop them.")},
        {J, 20, 12, J, true, "shows how it was drawn, and it plays on so: on the 64-player chart"},
        {V, 16, 0, V, false, AsToday},
        // The byes that the draw carried to the losers' side show the chart and the order.
        {J, 20, 0, J, true,
         "Where its players stand shows how it was drawn, and it plays on so: on the 64-player chart, with losers "
         "dropping as files marked before \".L\" drop them."},
        {F, 20, 0, J, true, "shows how it was drawn, and it plays on so: on the 64-player chart"},
        {N, 5, 0, N, false,
         Newest + std::string("32-player chart, with losers dropping as files marked \".L\" to \".N\" drop them.")},
        // Where the marks that fit differ in a loser still to drop, or in the chart, nothing shows how it was drawn.
        {K, 16, 8, N, false, Newest},
        {J, 6, 0, N, false, Newest},
        {J, 9, 12, K, false, Newest + std::string("32-player chart")},
        {J, 16, 12, N, false, Newest},
        // Another release's mark on a tournament that this release drew, double and mixed, results in or none.
        {V, 16, 12, V, false, SaysN + ShownAsToday, ".N"},
        {V, 32, 40, V, false, SaysJ + ShownAsToday, ".J"},
        {V, 20, 0, V, false, SaysJ + "Where its players stand doesn't show how it was drawn, so it plays on as this",
         ".J"},
        {V, 16, 10, V, false, SaysN + ShownAsToday, ".N", 2},
        {V, 32, 20, V, false, SaysJ + ShownAsToday, ".J", 1},
        {N, 32, 40, N, false,
         SaysV + Newest + "32-player chart, with losers dropping as files marked \".L\" to \".N\" drop them.", ".V"},
        // Where the slots fit no release's order, another release's mark, or today's, is read as a damaged one.
        {V, 16, 3, V, false, AsToday, nullptr, 0, LostBye},
        {V, 16, 3, V, false, SaysN + AsToday, ".N", 0, LostBye},
        {V, 16, 3, V, false, SaysV + AsToday, ".V", 0, LostBye},
        // Another release's mark that they fit is read as it says, and nothing is told.
        {N, 16, 24, N, false, "", ".N"},
        {J, 20, 12, J, true, "", ".G"},
    };
    for (const auto& expected : cases) {
        PlayingHall undamaged;
        DrawUnder(undamaged, expected.DrawnUnder.Mark, expected.DrawnUnder.Order, expected.Players,
                  expected.MixedSwitch);
        undamaged.PlayToClose();
        PlayingHall readAs;
        DrawUnder(readAs, expected.DrawnUnder.Mark, expected.DrawnUnder.Order, expected.Players, expected.MixedSwitch);
        const auto damageSlots = [&](TourRecord& tour) {
            if (expected.Emptied > 0) {
                tour.SlotName[expected.Emptied] = "";
                tour.SlotState[expected.Emptied] = SlotState::MatchToCome;
            }
        };
        readAs.Play(expected.Played);
        damageSlots(readAs.Tour());
        readAs.Tour().FormatRevision = expected.ReadAs.Mark;
        readAs.state.loserOrder = expected.ReadAs.Order;
        readAs.PlayToClose();
        const bool shown = expected.Told.empty() || expected.Told.find("shows how") != std::string::npos;
        std::vector<std::string> marks{NoMark, "xN", " V", " J"};
        if (expected.Written)
            marks = {expected.Written};
        for (const std::string& damaged : marks) {
            SCOPED_TRACE(testing::Message()
                         << expected.DrawnUnder.Mark << " with " << expected.Players << " after " << expected.Played
                         << " results, switch " << expected.MixedSwitch << ", slot " << expected.Emptied
                         << " emptied, read " << QByteArray::fromStdString(damaged).toHex().toStdString());
            PlayingHall hall;
            DrawUnder(hall, expected.DrawnUnder.Mark, expected.DrawnUnder.Order, expected.Players,
                      expected.MixedSwitch);
            hall.Play(expected.Played);
            damageSlots(hall.Tour());
            ASSERT_TRUE(tournament::SaveTour(hall.state));
            const QString cup = hall.state.TourPath;
            WriteBytes(cup, BytesOf(cup).replace(MarkAt, 2, QByteArray::fromStdString(damaged)));
            tournament::LoadTour(hall.state);
            hall.prompts.TakeTexts();

            ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);

            if (expected.Told.empty()) {
                EXPECT_THAT(hall.prompts.TakeTexts(), Each(Not(Mentions("revision mark"))));
                EXPECT_TRUE(hall.state.TourIsOnDisk());
            } else {
                EXPECT_THAT(hall.prompts.TakeTexts(), Contains(AllOf(Mentions("is damaged: its revision mark reads"),
                                                                     Mentions(QString::fromStdString(expected.Told)),
                                                                     Mentions("The file as it was is kept as"))));
                EXPECT_FALSE(hall.state.TourIsOnDisk())
                    << "the next save, or leaving it, writes the mark that it plays on";
            }
            EXPECT_EQ(hall.state.Bracket64(), expected.Bracket64);
            EXPECT_EQ(hall.state.loserOrder, expected.ReadAs.Order);
            hall.PlayToClose();
            EXPECT_TRUE(hall.Tour().Closed);
            EXPECT_EQ(hall.Tour().SlotName, readAs.Tour().SlotName) << "every match as under the mark it is read as";
            EXPECT_EQ(PlacesAndPrizes(hall), PlacesAndPrizes(readAs));
            if (shown) {
                EXPECT_EQ(hall.Tour().SlotName, undamaged.Tour().SlotName)
                    << "every match as in the file never damaged";
                EXPECT_EQ(PlacesAndPrizes(hall), PlacesAndPrizes(undamaged)) << "every place and prize as drawn";
            }
            for (const int position : RosterPositions(hall.Tour()))
                EXPECT_THAT(hall.HistoryOf(hall.Tour().RosterAlias[position].Trimmed()), SizeIs(1)) << position;
            const char* savedAs = expected.Told.empty() && expected.Written ? expected.Written : expected.ReadAs.Mark;
            EXPECT_EQ(BytesOf(cup).mid(MarkAt, 2), savedAs) << "saved with a sound mark";
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST(Bracket, AnEarlierReleasesFileReadByItsSlotsClearsWhatThatReleaseDidNotKeep) {
    constexpr int MarkAt = 25467;
    // Drawn by this release and marked by a release that kept no green fee. Where its slots are damaged so that no
    // release's order fits them, the mark is sound as to who wrote the fee: it holds nothing that release wrote. Where
    // they fit this release's order and not the mark's, that release can't have written the file, and the fee stays.
    const struct {
        int Emptied;
        double GreenFee;
        const char* Told;
    } cases[] = {
        {161, 0, "Files of that release do not keep the green fee"},
        {0, 5, "Where its players stand shows how it was drawn, and it plays on so"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Emptied);
        PlayingHall hall;
        DrawUnder(hall, ".V", LoserOrder::RevO, 16, 0);
        hall.Play(3);
        if (expected.Emptied > 0) {
            hall.Tour().SlotName[expected.Emptied] = "";
            hall.Tour().SlotState[expected.Emptied] = SlotState::MatchToCome;
        }
        hall.Tour().GreenFee = 5;
        ASSERT_TRUE(tournament::SaveTour(hall.state));
        const QString cup = hall.state.TourPath;
        WriteBytes(cup, BytesOf(cup).replace(MarkAt, 2, ".D"));
        tournament::LoadTour(hall.state);
        hall.prompts.TakeTexts();

        ASSERT_EQ(tournament::OpenTour(hall.state, cup), tournament::Opening::Opened);

        const QStringList told = hall.prompts.TakeTexts();
        EXPECT_THAT(told, Contains(AllOf(Mentions("its revision mark reads \".D\""), Mentions(expected.Told))));
        if (expected.GreenFee > 0) {
            EXPECT_THAT(told, Each(Not(Mentions("do not keep"))));
        }
        EXPECT_EQ(hall.Tour().GreenFee, expected.GreenFee);
        EXPECT_EQ(hall.state.loserOrder, LoserOrder::RevO);
        EXPECT_EQ(hall.Tour().FormatRevision.Raw(), ".V");
    }
}
