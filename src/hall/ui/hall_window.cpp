/*
 * Assembles the hall window from its panels and decides when it may close. The panels share one
 * AppState record: each fills its boxes from it when built, and StoreAndCheck copies the boxes
 * back before the profile is checked. Closing and publishing both go through that check, and a
 * refusal can lead on to OfferToExit. The flag endsProgram_ carries the outcome from there back to
 * whoever asked.
 */
#include "hall/ui/hall_window.h"

#include "hall/ui/defaults_panel.h"
#include "hall/ui/hall_help.h"
#include "hall/ui/hall_style.h"
#include "hall/ui/identity_panel.h"
#include "hall/ui/logo_panel.h"
#include "hall/ui/payout_panel.h"
#include "tournament/published_pages.h"

#include <QTimer>

namespace hall {

using namespace toolkit;

frmHall::frmHall(AppState& state, std::function<bool()> saveBeforeExit, QWidget* parent)
    : Dialog("frmHall", state.presentation.AppTitle + " / Local Hall Setup & Tournament defaults", parent),
      state_(state), saveBeforeExit_(std::move(saveBeforeExit)) {
    // This must come before the panels are put on, since their constructors read the record to
    // fill their boxes.
    state.LoadHall();
    SetSize({11850, 7965}, ScreenSpot::Top);
    setFont(ToQFont(TextFont));
    SetBackColor(this, WindowGrey);

    const Form form(this);
    identity_ = form.Put<IdentityPanel>("picIdentity", {0, 0, 6405, 6120}, state);
    connect(identity_, &IdentityPanel::WebKeysRequested, this, &frmHall::WebKeysRequested);
    form.Put<LogoPanel>("picLogo", {0, 6120, 6405, 1845}, state);
    form.Put<Picture>("Image2", {6555, 60, 5235, 405}, state.presentation.Art("hall-heading"));
    auto* payouts = form.Put<PayoutPanel>("picPayout", {6465, 555, 5385, 4080}, state);
    connect(payouts, &PayoutPanel::HandicapTablesRequested, this, &frmHall::HandicapTablesRequested);
    defaults_ = form.Put<DefaultsPanel>("picDefaults", {6465, 4650, 5385, 2655}, state);
    AddCommands();
    identity_->FocusName();
}

void frmHall::AddCommands() {
    const Form form(this);
    // The caption is chosen when the window is built, whereas OpenPublishedPage looks at the flag
    // again on each click.
    const QString link = state_.myhall.Published ? tournament::HallPage(state_).toString()
                                                 : "Access your Info on the Web using this hyperlink";
    form.Caption("WebLink", {6465, 7305, 5370, 225}, link,
                 {{.Family = Face::Serif, .Bold = true, .Underline = true}, HeadingGreen, Qt::AlignCenter})
        ->OnClick([this] { OpenPublishedPage(); });

    const QFont commandFont = ToQFont({.Points = 9, .Bold = true});
    form.Button("cmdHallCancel", {6525, 7560, 1665, 345}, "Exit Hall setup",
                state_.errors.Guarded("HallSave", [this] { close(); }))
        ->setFont(commandFont);
    AddHelpMark(state_, this, HelpTopic::Exit, {8235, 7605});
    form.Button("cmdUpHall", {8835, 7560, 2655, 345}, "Publish / Update Web Info",
                state_.errors.Guarded("HallSave", [this] { Publish(); }))
        ->setFont(commandFont);
    AddHelpMark(state_, this, HelpTopic::Publish, {11535, 7605});
}

void frmHall::AnnounceFirstSetup() {
    // A zero timer waits for the event loop, so the caller can still show the window first. With
    // `this` as context, the call is dropped if the window is destroyed before then.
    QTimer::singleShot(0, this, [this] {
        state_.prompts.Tell(
            "All tournaments created with " + state_.presentation.AppTitle +
            " are linked to this Hall (or organization) identity.  Please complete the minimum required fields (shown "
            "in red) prior to accessing other features.  You may return and change this information at any time by "
            "selecting 'Hall setup' from the main window's setup menu.\n\nWhen done, hit \"Exit Hall setup\" to save "
            "your data and access Tournament setup.");
    });
}

void frmHall::LockWebBase() {
    identity_->LockWebBase();
}

// A refused profile keeps the window open, unless OfferToExit has just settled that the program
// ends.
bool frmHall::MayClose() {
    if (!StoreAndCheck())
        return endsProgram_;
    // A failed write has been told, and must not lock the operator in.
    SaveProfile(state_);
    return true;
}

// Both panels are stored before the check, so it sees what is on screen. A refusal from the
// identity panel comes first and CheckProfile is then skipped, so the operator is told of one
// problem at a time.
bool frmHall::StoreAndCheck() {
    defaults_->Store();
    std::optional<Refusal> refusal = identity_->Store();
    if (!refusal)
        refusal = CheckProfile(state_.myhall, state_.presentation.AppTitle);
    if (!refusal)
        return true;

    // OK means going back to correct the entry, with the focus on the box concerned; Cancel opens
    // the way out of the program.
    if (state_.prompts.Ask(refusal->Text, Buttons::OkCancel) == Answer::Cancel)
        OfferToExit();
    else if (refusal->About == Refusal::Email)
        identity_->FocusEmail();
    else if (refusal->About == Refusal::Identity)
        identity_->FocusName();
    return false;
}

void frmHall::OfferToExit() {
    identity_->FocusName();
    if (!state_.prompts.Confirm(
            "You must have a valid Hall identity setup prior to accessing Tournament setup.  Exit " +
            state_.presentation.AppTitle + "?")) {
        return;
    }
    // The edits go first, since no tournament is saved under an incomplete profile.
    const HallRecord edited = state_.myhall;
    // Replaces the edited record with the stored one while the open tournament is saved. The copy
    // above is what brings the edits back.
    state_.LoadHall();
    // The function must not be empty, as calling an empty `std::function` throws.
    endsProgram_ = saveBeforeExit_();
    if (!endsProgram_) {
        // The program goes on, so the record has to match the boxes again before the signal tells
        // others to read it.
        state_.myhall = edited;
        emit state_.HallChanged();
    }
}

// Saves only after a passed check, and reports success only when the save worked. The Published
// flag is not touched.
void frmHall::Publish() {
    if (StoreAndCheck() && SaveProfile(state_))
        state_.prompts.Tell("Your Hall information has been saved.  This version does not upload anything to the Web.");
    // StoreAndCheck may have set the flag through OfferToExit. No close is under way here, unlike
    // in MayClose, so the window has to be ended explicitly.
    if (endsProgram_)
        done(Rejected);
}

void frmHall::OpenPublishedPage() {
    if (state_.myhall.Published) {
        state_.shell.ShellOpen(tournament::HallPage(state_), state_.prompts);
        return;
    }
    state_.prompts.Tell("You must upload your Hall information to activate this hyperlink.  To do so, hit "
                        "\"Publish/Update Web info\".  Note that in order to ensure proper usage of the Web publishing "
                        "feature, your username and password are issued upon your first credit purchase.");
}

} // namespace hall
