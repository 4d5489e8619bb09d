/*
 * Builds the data folder and the program that the random tests act on, and answers the program's
 * prompts at random. The RandomHall constructor plays one event through on disk, saving it at
 * three stages, and then starts the program on an AppState of its own that uses the same folders,
 * clock, speaker and shell.
 */
#include "endurance/random_hall.h"

#include "core/names.h"
#include "play/tables.h"
#include "tournament/saving.h"
#include "tournament/start_up.h"

namespace {

void PlanEvent(PlayingHall& hall, int players) {
    hall.SetUpEvent(EliminationFormat::Mixed);
    hall.Register(players);
    TourRecord& tour = hall.Tour();
    tour.MixedSwitch = 4;
    tour.Handicap = HandicapMode::Handicapped;
    tour.HandicapTable = 2;
    tour.SetRacing(RaceMode::ByHandicap);
    tour.Calcutta = tour.BreakPool = YesNoOption::Yes;
    tour.TicketCost = 2;
    tour.StartingPot = 20;
    tour.TicketsToDraw = 3;
    // The remainders make the players differ: position 8 gets level 1, 2 tickets, the owner
    // FirstName(MaxPlayers - 3) and an amount of 40.
    for (int position = 1; position <= players; ++position) {
        hall.state.ChangePlayer(position, [&](PlayerRecord& player) { player.Level = QString::number(position % 7); });
        tour.RosterPaid[position] = 10;
        tour.RosterTickets[position] = static_cast<std::int16_t>(position % 3);
        tour.RosterCalcuttaOwner[position] = FirstName(MaxPlayers - position % 5);
        tour.RosterCalcuttaAmount[position] = 5 * position;
    }
}

} // namespace

int Rounds(int byDefault) {
    // A variable that is set but isn't a number counts as 0, which means no rounds at all.
    return qEnvironmentVariableIsSet("KORDAVEX_ROUNDS") ? qEnvironmentVariableIntValue("KORDAVEX_ROUNDS") : byDefault;
}

quint32 Seed() {
    return qEnvironmentVariableIntValue("KORDAVEX_SEED");
}

std::optional<QString> RandomPrompts::ChooseFile(const FileRequest& request) {
    const int choice = random_.Between(0, 3);
    // One draw in four cancels; the other three double as indexes into Tournaments.
    if (choice == 3)
        return std::nullopt;
    return folder_ +
           (request.For == FileRequest::Open ? RandomHall::Tournaments[choice] : "cup" + QString::number(choice));
}

std::optional<Color> RandomPrompts::ChooseColor(Color) {
    return Color{random_.Between(0, 0xFFFFFF)};
}

Answer RandomPrompts::Show(const Message& message) {
    Told << message.Text;
    // Agrees two times in three, but declines to exit whatever was drawn, since a yes would end
    // the run.
    const bool agrees = random_.Between(0, 2) > 0 && !message.Text.contains("exit Kordavex", Qt::CaseInsensitive);
    switch (message.Choices) {
    case Buttons::YesNo:
        return agrees ? Answer::Yes : Answer::No;
    case Buttons::YesNoCancel:
        return agrees ? Answer::Yes : random_.Between(0, 1) == 0 ? Answer::No : Answer::Cancel;
    case Buttons::OkCancel:
        return agrees ? Answer::Ok : Answer::Cancel;
    case Buttons::RetryCancel:
        return agrees ? Answer::Retry : Answer::Cancel;
    case Buttons::Ok:
        break;
    }
    return Answer::Ok;
}

RandomHall::RandomHall(quint32 seed, int players)
    : random(seed), prompts(random, disk.DataPath("")),
      state({prompts, disk.clock, random, disk.speaker, disk.shell, disk.state.folders}) {
    PlanEvent(disk, players);
    disk.SaveAs(Tournaments[0]);
    disk.SaveAs(Tournaments[1]);
    disk.Draw();
    disk.Play(players / 2);
    play::TableOn(disk.Tour(), 0, true);
    play::TableOn(disk.Tour(), 1, true);
    // The match goes on table 0 just for the save, so that the stored event has one in play; the
    // table is freed again before play goes on.
    play::PutOnTable(disk.state, 0, *disk.NextMatch());
    tournament::SaveTour(disk.state);
    play::FreeTable(disk.state, 0);
    // The new name must come before PlayToClose, or the finished event would replace the one in
    // play.
    disk.SaveAs(Tournaments[2]);
    disk.PlayToClose();

    // Set before OpenData, so that errors at the start are collected too. The lambda holds this,
    // so the hall must stay where it was built.
    state.errors.SetDisplay([this](const QString& detail) { errors << detail; });
    tournament::OpenData(state);
    program.emplace(state);
}
