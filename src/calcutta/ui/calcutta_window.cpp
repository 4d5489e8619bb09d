/*
 * Runs the auction window and ties its parts together: the competitor lists, the payout table, the
 * summary and the wager frame. The three frames share one `auction_`, which holds the competitor
 * in hand and whether the table is being edited. A pick in the list first settles the wager in
 * hand and only then moves on; a registered wager or a changed allotment leads to ShowPrize.
 * Printing and closing go through SaveCalcutta, which stores the table and the summary before it
 * saves the tournament, and stops at the first of them that is in error.
 */
#include "calcutta/ui/calcutta_window.h"

#include "calcutta/results.h"
#include "calcutta/ui/competitor_lists.h"
#include "calcutta/ui/summary_frame.h"
#include "calcutta/ui/table_frame.h"
#include "calcutta/ui/wager_frame.h"
#include "setup/event_texts.h"
#include "tournament/saving.h"

namespace calcutta {

using namespace toolkit;

namespace {

QString StatusLine(TournamentState state) {
    switch (state) {
    case TournamentState::Setup:
        return "Tournament not started yet, Calcutta open.";
    case TournamentState::InProgress:
        return "Tournament currently in progress, Calcutta closed.";
    case TournamentState::Completed:
        return "Tournament ended.  Currently displaying final results.";
    }
    return {};
}

QString AddressLine(const HallRecord& hall) {
    const QString address = hall.HallName.Trimmed() + " " + hall.Street.Trimmed() + ", " + hall.City.Trimmed() + ", " +
                            hall.State.Trimmed() + " " + hall.Phone.Trimmed();
    return hall.Manager.IsBlank() ? address : QString(address + " Inquiry: " + hall.Manager.Trimmed());
}

} // namespace

frmCalcutta::frmCalcutta(AppState& state, bool& randomizeWarned, QWidget* parent)
    : Dialog("frmCalcutta", state.presentation.AppTitle + " / Calcutta manager", parent), state_(state),
      randomizeWarned_(randomizeWarned) {
    SetSize({11880, 8475}, ScreenSpot::Top);
    setFont(ToQFont(TextFont));
    SetBackColor(this, WindowColor);
    HeadFoot();
    AddFrames();
    setFocus();
    // Comes after AddFrames, which creates the summary and table frames that ShowPrize fills.
    ShowPrize();
}

void frmCalcutta::HeadFoot() {
    const Form form(this);
    form.Put<Picture>("Image1", {270, 90, 11340, 855}, "calcutta-title");
    auto* bell = form.Put<PictureButton>("ImaStart", {10770, 270, 705, 480}, "auction-bell");
    bell->setToolTip("Announce start/end of auction.");
    Intercept(bell, QEvent::MouseButtonPress, [this](QEvent&) {
        state_.PlaySoundRes(SoundId::Auction);
        return bool{state_.mysettings.SoundOff};
    });

    // Hall and tournament names vary in length, so the font is fitted to the width. The height
    // follows the size asked for and not the fitted one: 14 points give 14 * 26 = 364 twips.
    const auto centred = [&](const QString& name, int top, double points, const QString& text) {
        constexpr int Width = 11820;
        const Typeface font = ShrunkToFit({.Points = points, .Bold = true}, text, ToPixels(Width), 6, 0.75);
        form.Caption(name, {30, top, Width, static_cast<int>(points * 26)}, text, {font, DarkTeal, Qt::AlignCenter});
    };
    const TourRecord& tour = state_.mytour;
    centred("lblEvent", 960, 14,
            state_.myhall.HallName.Trimmed() + " " + tour.TourName.Trimmed() + " " + setup::GameName(tour) +
                " Tournament");
    centred("lblDraw", 1335, 10, "Draw: " + setup::DrawDate(tour) + " / " + tour.DrawTime.Trimmed());
    centred("lblHall", 8160, 10, AddressLine(state_.myhall));
    form.Caption("lblStatus", {2085, 4260, 7710, 345}, StatusLine(tour.State),
                 {{.Points = 12, .Bold = true, .Italic = true}, Navy, Qt::AlignCenter});
}

void frmCalcutta::AddFrames() {
    const Form form(this);
    lists_ = form.Put<CompetitorLists>("picLists", {0, 1605, 11880, 2625}, state_);
    connect(lists_, &CompetitorLists::Picked, this,
            [this](int position) { state_.errors.Guard("LstPLRC", [&] { SelectCompetitor(position); }); });

    const auto addPrint = [&](const QString& name, const TwipsRect& place, const QString& caption,
                              void (frmCalcutta::*request)()) {
        // The request is emitted only after a successful save, so whoever answers it finds the
        // tournament stored as shown.
        form.Button(name, place, caption, state_.errors.Guarded(name + "_Click", [this, request] {
            if (SaveBeforePrinting())
                emit(this->*request)();
        }));
    };
    addPrint("cmdCalcList", {9840, 4275, 720, 315}, "Listing", &frmCalcutta::ListingRequested);
    addPrint("cmdCalcutta", {10590, 4275, 1260, 315}, "Calcutta report", &frmCalcutta::ReportRequested);

    table_ = form.Put<TableFrame>("Frame1", {30, 4635, 4035, 3480}, state_, auction_);
    connect(table_, &TableFrame::EditClicked, this, &frmCalcutta::ToggleTableEditing);
    summary_ = form.Put<SummaryFrame>("Frame2", {4110, 4635, 3870, 3480}, state_, auction_);
    connect(summary_, &SummaryFrame::AllotmentChanged, this, &frmCalcutta::ShowPrize);
    form.Put<Picture>("Image4", {8010, 5550, 390, 1905}, "calcutta-side");
    wager_ = form.Put<WagerFrame>("Frame3", {8430, 4635, 3420, 3480}, state_, auction_);
    connect(wager_, &WagerFrame::Registered, this, &frmCalcutta::ShowPrize);
    connect(wager_, &WagerFrame::ReceiptClicked, this, &frmCalcutta::PrintReceipt);
}

void frmCalcutta::SelectCompetitor(int position) {
    const TourRecord& tour = state_.mytour;
    // The exchange stands last so that the flag is set only when the other two conditions hold and
    // the advice is really given.
    if (tour.RandomizeCount == 0 && tour.LineUpMode == LineUpMode::AtRandom && !std::exchange(randomizeWarned_, true)) {
        state_.prompts.Tell("You should randomize the starting position of all registered competitors prior to the "
                            "auction.  This step also randomizes the auction sequence.  (Access the randomize feature "
                            "from the tournament setup)");
    }
    // Text still being edited in a field is committed first, so that the offer to register works
    // with the finished entry.
    CommitEditInHand(this);
    if (wager_->OfferToRegister(WagerFrame::When::AnyTime)) {
        auction_.Position = position;
        wager_->ShowCompetitor(lists_->FullName(position));
    }
    // Runs in both cases: when the wager in hand isn't settled, `auction_.Position` is unchanged
    // and the list goes back to that competitor.
    lists_->ShowCompetitor(auction_.Position);
}

void frmCalcutta::ShowPrize() {
    // Settling keeps "Prize won" true between the final and the close, when the result may still be corrected.
    const CalcuttaMoney money = SettleCalcutta(state_.mytour, state_.prompts);
    summary_->ShowPrize(money);
    // Covers a table that has a range for this field but pays nothing for first place. A missing
    // range is a different case and doesn't set this notice.
    table_->ShowNoAllocation(money.HasRange && money.Percent[1] <= 0);
}

void frmCalcutta::ToggleTableEditing() {
    // The same button ends and starts editing. Ending needs a table that can be stored, otherwise
    // editing goes on; starting needs a tournament not yet drawn and a wager in hand that is
    // settled.
    if (auction_.EditingTable) {
        if (!StoreTable())
            return;
        tournament::SaveTour(state_);
        SetEditing(false);
    } else if (state_.mytour.IsDrawn()) {
        state_.prompts.Tell(TournamentStarted);
    } else if (wager_->OfferToRegister(WagerFrame::When::OnlyBeforeDraw)) {
        RemindOfWagers(state_.mytour, state_.prompts, "payout table");
        SetEditing(true);
    }
}

void frmCalcutta::SetEditing(bool editing) {
    // The list is locked during editing, so that no other competitor can be picked until the table
    // is finished.
    lists_->SetLocked(editing);
    table_->SetEditing(editing);
    // The prizes depend on the table, so they are worked out again once editing is over.
    if (!editing)
        ShowPrize();
}

bool frmCalcutta::SaveBeforePrinting() {
    if (auction_.EditingTable) {
        state_.prompts.Tell(FinishEditingFirst);
        return false;
    }
    // An unchanged wager isn't registered again. If a changed one can't be registered, nothing is
    // saved and nothing printed.
    return (!wager_->IsChanged() || wager_->Register()) && SaveCalcutta();
}

// The tests build on each other: the table must be finished, the wager registered, and the record
// must then show an amount above 0, since a receipt needs a sale. Saving comes last, and the
// receipt is requested only if it succeeds.
void frmCalcutta::PrintReceipt() {
    if (auction_.EditingTable)
        state_.prompts.Tell(FinishEditingFirst);
    else if (!wager_->Register())
        state_.prompts.Tell("Auction must be succesfully registered in order to print receipt.");
    else if (state_.mytour.RosterCalcuttaAmount[auction_.Position] <= 0)
        state_.prompts.Tell("Cannot print receipt.");
    else if (SaveCalcutta())
        emit ReceiptRequested(auction_.Position);
}

bool frmCalcutta::StoreTable() {
    if (table_->Store())
        return true;
    RefuseToSave("There are errors in your Calcutta distribution.  The table must be balanced prior to saving or "
                 "printing report.",
                 Buttons::OkCancel);
    return false;
}

bool frmCalcutta::SaveCalcutta() {
    if (!StoreTable())
        return false;
    // The table is stored by now, so editing ends here even if the summary is refused below.
    if (auction_.EditingTable)
        SetEditing(false);
    if (const std::optional<SummaryFrame::Problem> problem = summary_->Check()) {
        RefuseToSave(problem->Text, problem->Choices);
        // The cursor goes to the field at fault only if the operator can type there.
        if (!problem->Field->isReadOnly())
            FocusAndSelect(problem->Field);
        return false;
    }
    summary_->Store();
    tournament::SaveTour(state_);
    return true;
}

void frmCalcutta::RefuseToSave(const QString& reason, Buttons choices) {
    // The offer to leave comes only after Cancel. If it is accepted the window is rejected, while
    // the callers still treat the save as failed.
    if (state_.prompts.Ask(reason, choices) == Answer::Cancel &&
        state_.prompts.Confirm("Cannot save a Calcutta setup containing errors.  Exit Calcutta manager without saving "
                               "changes?")) {
        done(Rejected);
    }
}

bool frmCalcutta::MayClose() {
    // The answer is kept until the end and not acted on here: the table question and the save
    // still follow, and false only keeps the window open.
    const bool wagerSettled = wager_->OfferToRegister(WagerFrame::When::OnlyBeforeDraw);
    if (auction_.EditingTable && !state_.prompts.Confirm("The Calcutta payout table is currently being edited.  Save " +
                                                         state_.mytour.TourName.Trimmed() + " table as shown?")) {
        return false;
    }
    // SaveCalcutta stands first, because the other way round an unsettled wager would skip the
    // save.
    return SaveCalcutta() && wagerSettled;
}

} // namespace calcutta
