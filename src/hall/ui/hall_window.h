#pragma once

#include "hall/hall_profile.h"
#include "toolkit/dialog.h"

#include <functional>

namespace hall {

class DefaultsPanel;
class IdentityPanel;

/// The hall's profile and its defaults for new tournaments. It closes only on a profile that passes every check,
/// or when the operator would rather end the program.
class frmHall : public toolkit::Dialog {
    Q_OBJECT
public:
    /// `saveBeforeExit` puts the open tournament in safety; when it returns false the program goes on.
    frmHall(AppState& state, std::function<bool()> saveBeforeExit, QWidget* parent);

    /// Makes the window explain itself once it is on screen, for a hall that has no identity yet.
    void AnnounceFirstSetup();

    /// Disables the box of the publishing site again.
    void LockWebBase();

    /// The window was closed in order to end the program.
    bool EndsProgram() const { return endsProgram_; }

signals:
    void HandicapTablesRequested();
    void WebKeysRequested();

protected:
    bool MayClose() override;

private:
    void AddCommands();
    /// Copies the boxes into the record and checks it. A refusal is told, and can lead to the end of the program.
    bool StoreAndCheck();
    void OfferToExit();
    void Publish();
    void OpenPublishedPage();

    AppState& state_;
    std::function<bool()> saveBeforeExit_;
    bool endsProgram_ = false;
    IdentityPanel* identity_;
    DefaultsPanel* defaults_;
};

} // namespace hall
