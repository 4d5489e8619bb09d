/*
 * Calls UploadCommand while its obstacles are cleared one after another: missing event details, no
 * web status, a disk that fails. Each call is judged by the message the operator gets.
 */
#include "support/test_hall.h"
#include "tournament/tour_file.h"
#include "web/upload_command.h"

namespace web::test {
namespace {

TEST(UploadCommand, SaysThatItSavedOnlyWhenItDid) {
    TestHall hall;
    const QString path = hall.SaveAs();
    UploadCommand(hall.state, setup::WebStatusCode::NewEvent);
    EXPECT_THAT(hall.prompts.TakeTexts(), ElementsAre(Mentions("Draw day")));

    hall.SetUpEvent();
    UploadCommand(hall.state, std::nullopt);
    EXPECT_THAT(hall.LastMessage(), BeginsWith("You must indicate"));

    hall.BreakDisk();
    UploadCommand(hall.state, setup::WebStatusCode::NewEvent);
    EXPECT_THAT(hall.LastMessage(), BeginsWith("Not able to save Tournament"));

    hall.MendDisk();
    hall.prompts.WillAnswer(Answer::Yes);
    UploadCommand(hall.state, setup::WebStatusCode::NewEvent);
    EXPECT_THAT(hall.LastMessage(), AllOf(Mentions("has been saved"), Mentions("does not upload")));
    // Reading the file back shows that the lock was really saved and not just set in memory.
    EXPECT_TRUE(tournament::ReadTourFile(path).Tour->SetupLocked);
}

} // namespace
} // namespace web::test
