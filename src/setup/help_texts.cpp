/*
 * Supplies the help texts of the set-up window from one constant table and one lookup. A topic's
 * number picks a literal, the literal becomes a QString, and placeholders in braces are filled
 * from the presentation that the caller passes in. Table and enumeration are tied by position
 * alone, so an entry added, removed or moved in one needs the same change at the same place in the
 * other. Nothing is kept between calls, so a text follows the presentation given at that moment.
 */
#include "setup/help_texts.h"

#include <array>

namespace setup {
namespace {

/// By `HelpTopic`.
constexpr std::array Texts{
    "The tournament payout table is initially loaded according to the current Hall setup.  Changing the Hall table "
    "does not affect existing tournaments, unless hitting the reload button.  Prizes & places will adjust dynamically "
    "as registrations are entered to the tournament.  \n\n"
    "To change the payout values for this tournament, adjust the local Hall setup and hit 'Update to Hall standards'.  "
    "You may access Hall setup from the tournament's main window 'Setup' menu, or hit 'Hall setup' from section 9 "
    "(Finalize).  The percentage allocated to prizes can be adjusted for each individual tournament using the 'Prize "
    "%' box.  'Added money' is not part of any Hall standards, and is entered per individual tournaments.",

    "Default races are inserted on new tournaments according to the local Hall setup.  Races can be adjusted for each "
    "individual tournament using this section.  Once the tournament is in progress, each race is identified in the "
    "small triangle within the {spot long} where the player's {spot} icon has been dragged.  To change the default "
    "local Hall setup, select 'Local Hall setup' from the main window's 'Setup' menu, or hit 'Hall setup' from section "
    "9 (Finalize).",

    "Main tournament player's database.  In order to participate in any tournament, a new player must first be entered "
    "in this main database.  The minimum information required is an Alias and sex.  Note that once a new record is "
    "entered, the Alias will be allowed to be modified only once.  The Database is shared and accessible for all "
    "tournaments.",

    "These are tournament-specific highlights and features.  They will first default to the Hall setup, and may then "
    "be modified or adjusted for each tournament.  They appear on the flyer & the Web. ",

    "Upload this tournament to the Web.  Pick one of the available 5 options and have your Username and Password "
    "ready.\n\n"
    "New event:\t'Planned', taking registration.\n"
    "Regs. status:\t'Planned', showing current number of registree, taking registration.\n"
    "Cancelled:\t'Tournament cancelled'.\n"
    "In progress:\t'Tournament started', with current ranking of all players.\n"
    "Completed:\t'Tournament ended', with final ranking results of all players.",

    "Open the manager's comment.  This tournament-specific comment (Max. 250 characters) appears on the flyer & on the "
    "Web.  Use it to specify any other event-relevant details, or the tournament location if using a generic Tour ID.",

    "Mixed Knockout...\n\n"
    "The mixed Knockout is a combination of single and double elimination format.  This format ensures a minimum of 2 "
    "matches per participant, while speeding things-up when closer to the finals.  The mixed Knockout is basically a "
    "double elimination format, with an option to switch to single at a certain point and depending of the number of "
    "registration.  If you select this format, options to switch will become enabled as follow, and according to the "
    "number of registrations...\n\n"
    "- Final (Final / 4 players left, 2 on each side) if registrations exceed 4\n"
    "- 2th (semi final / 8 players left, 4 on each side) if registrations exceed 8\n"
    "- 4th (quarter final / 16 players left, 8 on each side) if registrations exceed 16\n"
    "- 8th (8th of final / 32 players left, 16 on each side) if registrations exceed 32\n\n"
    "Once a switching option has been selected, the format will reflect 'Mixed Knockout' and a grim-reaper will appear "
    "above the single elimination sections within the bracket window to inform players.",

    "You must have a valid tournament setup prior to registering players.  {title} will only allow registration of the "
    "correct type, as specified in the tour setup section.  Note: When Team member-listing is open, registration is "
    "disabled if a different record is loaded from the database section.",

    "The level/rating selection is in accordance with your handicap tables level-standards, as entered in the 'Level & "
    "Handicap table' section.  The handicap tables are accessible for viewing & editing from the Hall standards, from "
    "the 'Setup' menu selection in the bracket window, or tour set-up section # 3.  Changes to level does NOT affect "
    "tournaments in progress.",

    "The \"Highlights\" and \"Manager's footnote\" from the bottom middle section also appears on your Flyer and on "
    "the Web (if published).  Used them for any specification not included in the standard setup section 1 to 8.  For "
    "example...\n\n"
    "-Date range for more-than-1-day event.\n"
    "-Calcutta time and date.\n"
    "-Registration Deadline and Extra for late entry.\n"
    "-Any other relevant information.",

    "All fees listed are automatically added to the Player's registration record.  Pro level defaults to Hall setup, "
    "but can be adjusted per tournament.  Click 'ProXfee' to adjust.\n\n"
    "-Entree fee: Regular tournament registration fee, applies to all.\n"
    "-Pro X fee: Extra entry fee premium applicable to Pro level players only.  A player's fee cannot be modified once "
    "the tournament has started, even if his own level is modified.\n"
    "-Green fee: Table green fee, applies to all.\n\n"
    "Note: Both Regular & Pro entry fees are included in the Tour payout calculation table.  Green fees are not "
    "included.",

    "Select the tournament Date/Time.  You may also use the blank multi-purpose field in this section for additional "
    "details regarding the event time frame.  Any text entered in this field will also appear on the Flyer.",

    "At Random:  The starting positions are randomized using the \"Randomize\" button from section 9) prior to "
    "assigning the draw.\n\n"
    "Manualy : Players draw a number from 1 to 64 from a pot, which is use to determine their position in the starting "
    "line-up.  Note: The numbers in the pot must always match the maximum possible registrations.  Unused # are simply "
    "ignored when Kordavex lines up the positions.  To record the # draw, simply call-up the player's Roster card, and "
    "select the # from the number listing.  Position in the Roster listing are updated instantly.  Any player without "
    "a Manual starting # assigned shows a \"#\" beside its Alias and appears last in the Roster listing.",

    "Recording the Break Pool winner is for history record only.",
};

} // namespace

// `topic` must be one of the enumerators, because its number is used as an index with no range
// check. Counting starts at 0: Payout reads element 0, MixedKnockOut element 6 and BreakPoolWinner
// element 13. Neighbouring literals with no comma between them join into one string, so the comma
// that ends an entry matters. Without the one after the races text, races and database would
// merge, Database would show the highlights, and the last topic would point past the end. The
// array takes its size from its entries, so the compiler would not object.
QString HelpText(HelpTopic topic, const Presentation& presentation) {
    // The QString is a copy of the literal, so `replace` changes that copy in place and the table
    // stays as it is. The calls run from left to right, each on the result of the one before, so a
    // noun that itself contained {title} would be filled in once more. The closing brace keeps
    // {spot} from matching inside {spot long}; the races text uses both and gets a different value
    // for each. Placeholders must match to the letter, case included. A text without any passes
    // through unchanged, and a percent sign, as in the payout text, stays literal.
    return QString(Texts[static_cast<int>(topic)])
        .replace("{spot long}", presentation.TableNounLong)
        .replace("{spot}", presentation.TableNoun)
        .replace("{title}", presentation.AppTitle);
}

} // namespace setup
