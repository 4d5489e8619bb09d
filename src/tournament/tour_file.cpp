#include "tournament/tour_file.h"

#include "base/files.h"
#include "base/money.h"
#include "base/numbers.h"
#include "core/hall_ranges.h"
#include "core/levels.h"
#include "core/player_record.h"
#include "tournament/defaults.h"

#include <QDir>

#include <algorithm>

namespace tournament {
namespace {

constexpr qsizetype EndOfSlotNames = 8641;
constexpr double MaxAmount = 1e12;

template <typename T>
bool IsWithin(T value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest) {
    return value >= lowest && value <= highest;
}

template <typename T>
void Limit(T& value, std::type_identity_t<T> lowest, std::type_identity_t<T> highest, std::type_identity_t<T> unset) {
    if (!IsWithin(value, lowest, highest))
        value = unset;
}

/// For a choice whose first value means "not chosen".
template <typename T>
void LimitChoice(T& value, std::type_identity_t<T> last) {
    Limit(value, T{}, last, T{});
}

/// What the set-up's boxes let an amount be, and what it becomes when a file holds anything else.
struct AmountRange {
    double TourRecord::*Field;
    double Lowest, Highest, Otherwise;
};

constexpr double MaxFee = 9999;
/// A matched bar holds the registrations, entry and pro fees of a full field; unticking it keeps that amount.
constexpr double MaxAddedMoney = MaxPlayers * (MaxFee + MaxFee);

constexpr AmountRange AmountRanges[] = {
    {&TourRecord::EntryFee, 0, MaxFee, NotSet},    {&TourRecord::GreenFee, 0, MaxFee, 0},
    {&TourRecord::ProExtraFee, 0, MaxFee, 0},      {&TourRecord::PrizePercent, 0, 100, 100},
    {&TourRecord::TicketCost, 0, 1000, 0},         {&TourRecord::StartingPot, 0, 100000, NotSet},
    {&TourRecord::CalcuttaAllotment, 1, 100, 100}, {&TourRecord::AddedMoney, 0, MaxAddedMoney, 0},
};

/// A wager is typed in whole digits, eight of them.
constexpr double MaxWager = 99999999;

void NormalizeAmounts(TourRecord& tour) {
    // Every prize is paid from the table: it is read as the hall's would be.
    BringPayoutsIntoRange(tour.PayoutTable);
    for (const AmountRange& range : AmountRanges)
        Limit(tour.*range.Field, range.Lowest, range.Highest, range.Otherwise);
    for (int position = 1; position <= MaxPlayers; ++position)
        Limit(tour.RosterCalcuttaAmount[position], 0, MaxWager, 0);
    ForEachReal(tour, [](double& amount) { Limit(amount, -MaxAmount, MaxAmount, 0); });
}

void NormalizeChoices(TourRecord& tour) {
    LimitChoice(tour.Game, GameCode::Other);
    LimitChoice(tour.Calcutta, YesNoOption::No);
    LimitChoice(tour.BreakPool, YesNoOption::No);
    LimitChoice(tour.Handicap, HandicapMode::NotHandicapped);
    LimitChoice(tour.LineUpMode, LineUpMode::Manually);
    LimitChoice(tour.MixedSwitch, 4);
    LimitChoice(tour.ProFeeLevel, ProFeeLevelCount - 1);
    Limit(tour.MaxEntries, 2, MaxPlayers, 1);
    Limit(tour.MinEntries, 2, MaxPlayers, 2);
    Limit(tour.PlayersPerTeam, 1, MaxTeamMembers, 1);
    Limit(tour.WebStatus, 0, 4, NotSet);
    // The box stores 1 for a count below 1.
    if (tour.TicketsToDraw != NotSet && tour.TicketsToDraw < 1)
        tour.TicketsToDraw = 1;
    Limit(tour.TicketsToDraw, 1, 99, NotSet);
    Limit(tour.MinutesPerGame, 0, 999, DefaultMinutesPerGame);
}

void NormalizeRaces(TourRecord& tour) {
    LimitChoice(tour.RaceTable[0], static_cast<int>(RaceMode::ByHandicap));
    for (int round = 1; round <= RaceRounds; ++round)
        tour.RaceTable[round] = std::clamp<std::int16_t>(tour.RaceTable[round], 1, MaxRace);

    if (tour.Handicap == HandicapMode::NotChosen)
        tour.HandicapTable = 0;
    else
        Limit(tour.HandicapTable, 1, NoHandicapTable, NoHandicapTable);
    if (tour.HandicapTable == NoHandicapTable && tour.Racing() == RaceMode::ByHandicap)
        tour.SetRacing(RaceMode::ByRound);
}

void NormalizeRoster(TourRecord& tour) {
    const int highestNumber = tour.LineUpMode == LineUpMode::Manually ? MaxPlayers : 0;
    for (int position = 1; position <= MaxPlayers; ++position) {
        LimitChoice(tour.RosterSex[position], SexCode::Team);
        LimitChoice(tour.RosterTickets[position], MaxTickets);
        LimitChoice(tour.RosterNumbers(TourRecord::LineUpNumber, position), highestNumber);
        LimitChoice(tour.RosterNumbers(TourRecord::FinalPlace, position), 12);
        auto& level = tour.RosterLevel[position];
        if (!IsWithin(level, ProMarker, ProMarker + UnratedLevel + 1))
            Limit(level, 0, UnratedLevel + 1, UnratedLevel);
    }
}

/// A negative Id# keeps a roster line apart from the record at its Id#, in the roster, the break-pool tickets and the
/// break-pool winner, which then lost the last letter of a long alias. Each is read as the line's own Id#, and the
/// line stays kept apart by its mark, which is where the decision is saved.
void TakeBackNegativeIds(TourRecord& tour) {
    const auto own = [](std::int16_t id) -> std::int16_t { return id >= 0 ? id : id == INT16_MIN ? 0 : -id; };
    constexpr int WinnerPrefix = 7;
    const QString winner = tour.BreakWinner.Raw();
    if (winner.startsWith('-') && winner.size() > WinnerPrefix && winner.at(1).isDigit()) {
        const int id = RoundToInt(LeadingNumber(winner.mid(1, WinnerPrefix - 1)));
        const std::vector<int> positions = RosterPositions(tour);
        const auto line =
            std::ranges::find_if(positions, [&](int position) { return own(tour.RosterPlayerId[position]) == id; });
        tour.BreakWinner =
            FormatNumber(id, u"0000") + " - " +
            (line != positions.end() ? tour.RosterAlias[*line].Trimmed() : TrimBlanks(winner.mid(WinnerPrefix + 1)));
    }
    for (int position = 0; position <= MaxPlayers; ++position) {
        auto& id = tour.RosterPlayerId[position];
        const bool apart = id < 0;
        id = own(id);
        if (apart && position > 0)
            SetKeptApart(tour, position, true);
    }
    for (auto& id : tour.BreakSequence)
        id = own(id);
}

void NormalizeBracket(TourRecord& tour) {
    for (int slot = 1; slot <= SlotCount; ++slot)
        Limit(tour.SlotState[slot], SlotState::NotInUse, SlotState::ByePosition, SlotState::NotInUse);
    for (int table = 0; table < TableCount; ++table)
        LimitChoice(tour.TableRace[table], 99);
    if (tour.Elimination != EliminationFormat::Mixed)
        std::fill(tour.KnockOutShown.begin() + 1, tour.KnockOutShown.end(), false);
}

} // namespace

TourFile ReadTourFile(const QString& path) {
    // A byte more, so that a file that is too long shows.
    const FileContents contents = ReadFile(path, RecordSize<TourRecord> + 1);
    // Every release fills a record's text with blanks and marks it: nothing but zeros is a hole, not a tournament.
    const bool allZeros = std::ranges::all_of(contents.Bytes, [](char byte) { return byte == 0; });
    if (contents.Error || contents.Bytes.size() < EndOfSlotNames || allZeros)
        return {.Error = contents.Error};
    TourFile file{.Tour = DecodeRecord<TourRecord>(contents.Bytes.left(RecordSize<TourRecord>))};
    file.WrongLength = contents.Bytes.size() != RecordSize<TourRecord>;
    if (!IsWithin(file.Tour->State, TournamentState::Setup, TournamentState::Completed) ||
        !IsWithin(file.Tour->Elimination, EliminationFormat::NotChosen, EliminationFormat::Mixed))
        file.Tour.reset();
    return file;
}

void Normalize(TourRecord& tour) {
    NormalizeAmounts(tour);
    NormalizeChoices(tour);
    NormalizeRaces(tour);
    NormalizeRoster(tour);
    TakeBackNegativeIds(tour);
    NormalizeBracket(tour);
}

std::optional<QString> PayoutNotice(const TourFile& file, const QString& path) {
    PayoutGrid mended = file.Tour->PayoutTable;
    if (!BringPayoutsIntoRange(mended))
        return std::nullopt;
    return "The tournament file " + QDir::toNativeSeparators(path) +
           " is damaged: its payout table holds shares or player ranges that no payout table takes.  They are put "
           "right as a hall profile's would be, and first place takes whatever the table then leaves unpaid.";
}

std::optional<QString> NameNotice(const QString& fileName) {
    const QString refused = FirstOutsideCodePage(fileName);
    if (refused.isEmpty())
        return std::nullopt;
    // As Save as refuses the character, the opening tells what the record makes of it.
    const QString kept = DisplayName(FromCodePage(ToCodePage(fileName))).left(decltype(TourRecord::TourName)::Capacity);
    return "The name of the file " + fileName + " holds the character " + refused +
           ", which can't be stored: the tournament is shown and kept as \"" + kept.trimmed() + "\".";
}

QString DisplayName(const QString& fileTitle) {
    const QString name = (fileTitle.endsWith(".tor", Qt::CaseInsensitive) ? fileTitle.chopped(4) : fileTitle).trimmed();
    return name.left(1).toUpper() + name.mid(1);
}

} // namespace tournament
