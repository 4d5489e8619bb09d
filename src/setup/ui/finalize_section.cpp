/*
 * Locks and unlocks the set-up, offers the statuses an upload can announce, and passes requests
 * for the flyer, the upload and the hall set-up on as signals. A status the operator picks is kept
 * in the section, not written to the tournament record, and counts only while it is on offer.
 */
#include "setup/ui/finalize_section.h"

#include "setup/validation.h"
#include "toolkit/theme.h"

namespace setup {

FinalizeSection::FinalizeSection(AppState& state, QWidget* parent) : Section("Frame14", state, parent) {
    const auto setLocked = [this](bool locked) {
        if (!locked)
            UnlockSetup(state_);
        else if (!LockSetup(state_))
            emit LockRefused();
    };
    lock_ = Check("chkLock", {}, setLocked);
    auto* lockCaption = toolkit::Make<toolkit::Label>("Label9", this, "Verify and lock setup");
    lockCaption->setFont(toolkit::ToQFont(HeadingType));
    lockCaption->OnClick([this] { lock_->click(); });

    webStatus_ = Options("optWS", {"New event", "Regs. status", "Cancelled", "In progress", "Completed"},
                         [this](int index) { chosenStatus_ = WebStatusCode{index}; });
    // A pick belongs to one tournament; without the reset it would carry over to the next one
    // loaded.
    connect(&state, &AppState::TourLoaded, this, [this] { chosenStatus_.reset(); });
    QPushButton* upload = Button("cmdPublish", "Upload...", [this] { emit UploadRequested(); });
    QPushButton* flyer = Button("cmdFlyer", "Print Flyer", [this] { PrintFlyer(); });
    QPushButton* hall = Button("Command3", "Hall setup", [this] { emit HallSetupRequested(); });

    const auto status = [this](int index) {
        constexpr int ColumnWidth = 72;
        webStatus_->button(index)->setMinimumWidth(ColumnWidth);
        return webStatus_->button(index);
    };
    AddRow({Heading("9) Finalize "), lock_, lockCaption, Gap});
    AddRow({status(0), status(1), status(2), Gap});
    AddRow({status(3), status(4), Gap, upload, Help(HelpTopic::Upload)});
    buttonRow_ = AddRow({flyer, Help(HelpTopic::Flyer), hall});
}

void FinalizeSection::AddDrawButtons(QWidget* buttons) {
    buttonRow_->addWidget(buttons);
}

WebStatusCode FinalizeSection::WebStatus() const {
    // A pick that is no longer offered gives way to the proposed status but is not forgotten: it
    // counts again if it is offered again.
    return chosenStatus_ && IsWebStatusOffered(tour_, *chosenStatus_) ? *chosenStatus_ : ProposedWebStatus(tour_);
}

void FinalizeSection::PrintFlyer() {
    // This is asked before the lock is tried, so that a No leaves the set-up as it was.
    if (tour_.WebLink.IsBlank() &&
        !state_.prompts.Confirm("If you upload this tournament prior to printing the flyer, "
                                "the Web link will appear on your flyer.  Continue printing?"))
        return;
    // The flyer is requested only once the set-up is locked; a refusal raises LockRefused instead.
    if (LockSetup(state_))
        emit FlyerRequested();
    else
        emit LockRefused();
}

void FinalizeSection::Refresh() {
    lock_->setChecked(tour_.SetupLocked);
    for (QAbstractButton* option : webStatus_->buttons())
        option->setEnabled(IsWebStatusOffered(tour_, WebStatusCode{webStatus_->id(option)}));
    webStatus_->Show(static_cast<int>(WebStatus()));
}

} // namespace setup
