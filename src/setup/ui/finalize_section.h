#pragma once

#include "setup/ui/section.h"
#include "setup/web_status.h"

#include <optional>

namespace setup {

/// "9) Finalize": the lock, and what follows it.
class FinalizeSection : public Section {
    Q_OBJECT
public:
    FinalizeSection(AppState& state, QWidget* parent);

    void AddDrawButtons(QWidget* buttons);

    /// What the next upload is to announce.
    WebStatusCode WebStatus() const;

signals:
    /// The operator has been told what is missing.
    void LockRefused();
    /// The set-up is locked, and the operator wants the flyer as it is.
    void FlyerRequested();
    void HallSetupRequested();
    void UploadRequested();

private:
    void Refresh() override;

    void PrintFlyer();

    QCheckBox* lock_;
    OptionGroup* webStatus_;
    /// What the operator chose in place of the proposed status.
    std::optional<WebStatusCode> chosenStatus_;
    QHBoxLayout* buttonRow_;
};

} // namespace setup
