/*
 * Builds the explanations behind the question marks of the hall window and puts the marks on their
 * panels. AddHelpMark has HelpText turn a topic into a finished string, then hands that string to
 * the toolkit's control and places it. The topic's number also goes into the control's name.
 * Nothing is kept here between calls; the variable words come from the state as it is at that
 * moment.
 */
#include "hall/ui/hall_help.h"

#include "toolkit/controls.h"
#include "toolkit/placing.h"

namespace hall {
namespace {

// The text is put together once, when the mark is made. A web address or a noun that changes later
// in the state does not reach a mark that is already on its panel.
QString HelpText(const AppState& state, HelpTopic topic) {
    const Presentation& words = state.presentation;
    switch (topic) {
    case HelpTopic::Highlights:
        return "These 5 lines are your default tournament features and highlights.  They will be loaded by default "
               "when a tournament is created.  You may then re-edit the content for each tournament from the "
               "tournament setup window.  Use them to specify local rules and other tournament standards.  For "
               "example : 'BCA rules applies'  'Equipment specs' etc...";
    case HelpTopic::WebLines:
        return "These 4 lines will appear with your listing on the Web at " + state.myhall.WebBaseUrl.Trimmed() +
               ".  Use them to specify location features, hours of operation, special nights, etc.";
    case HelpTopic::PayoutTable:
        // One call to `arg` is enough for all three places, because it replaces every occurrence
        // of the lowest-numbered marker. The percent sign in "100%." has no digit after it, so it
        // stays as it is. Any further sign put right before a digit would be taken for a marker.
        return QString("This local payout table defines how prizes are allocated for all tournaments created with %1.  "
                       "It starts from the %1 defaults and is fully customisable: click a cell to change it.  The "
                       "prize percentage and the money added are set for each tournament in the tournament setup "
                       "window.  All columns must add up to 100%.  %1 warns you of obvious errors; avoid, for "
                       "instance, prizes for the first 8 players in a column whose player range is below 8.")
            .arg(words.AppTitle);
    case HelpTopic::Races:
        return "This race definition will be loaded by default when a tournament is created.  You may then re-edit "
               "the definition for each tournament using the tournament setup window.  The race in progress will "
               "appear within the small triangle near the " +
               words.TableNounLong + " when a " + words.TableNoun + " icon is dropped on the table.";
    case HelpTopic::Exit:
        return "Any updates to your Hall setup are automatically saved when exiting Hall setup.";
    case HelpTopic::Publish:
        return "Your Hall information will be automatically published when uploading your first tournament.  You may "
               "also publish your Hall info separately using this option.  Once the Hall info is published, you can "
               "use the hyperlink at the bottom right to access your listing on the Web.";
    case HelpTopic::HallName:
        return "All tournaments, either new or existing, are linked to this Hall/Tour identity name.  The normal "
               "usage is to enter the name of the Hall where the tournaments are taking place.  If you are managing a "
               "Tour where the location varies, enter the Tour name, with the organizer's address and detail, and use "
               "the \"Manager's Comment\" available from Tournament setup to specify the location of each tournament.";
    case HelpTopic::EmailRegistration:
        return "Check mark this option if you accept tournament registration by email.  It enables the email "
               "registration web form for your published tournaments.  This is a standard of the hall and affects all "
               "tournaments; you must enter a well-formed email address first.\n\n"
               "This option allows email-registration for any customer registered in your database: the web form "
               "takes their alias, name, address, phone and email.  New customers must first call and register.  "
               "Those who use the form will expect a confirmation reply.";
    case HelpTopic::PrizePercent:
        return "This percentage allocated value is a default, and can be adjusted for each tournament from the "
               "\"Tournament setup window\".";
    // Leaves the switch for the text below it, so the function returns a string on every path.
    // There is no `default`, which lets a compiler warn when a new topic has no case.
    case HelpTopic::Logo:
        break;
    }
    return "Note that your Logo will be resized for display purpose, but will appear full size on hard copies.  "
           "(Actually not a bad way to get a custom background on your flyer!!)";
}

} // namespace

void AddHelpMark(AppState& state, QWidget* panel, HelpTopic topic, TwipsPoint place) {
    // The enum's value makes the name, so Exit gives 5 and Logo 10, and 4 is not used. Inserting a
    // topic in the middle would rename the marks after it, and two marks of one topic on the same
    // panel would share a name.
    const QString name = toolkit::Indexed("imaHelp", static_cast<int>(topic));
    // The mark is 240 twips square, which is 16 pixels at 15 twips each.
    toolkit::Place(toolkit::MakeHelpMark(name, panel, state.prompts, HelpText(state, topic)),
                   {place.X, place.Y, 240, 240});
}

} // namespace hall
