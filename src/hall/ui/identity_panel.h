#pragma once

#include "base/twips.h"
#include "hall/hall_profile.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;

namespace toolkit {
class EntryField;
}

namespace hall {

class RegionPicker;

/// The hall's name, address, contacts and web lines. What is typed reaches the record only through `Store`.
class IdentityPanel : public QWidget {
    Q_OBJECT
public:
    IdentityPanel(AppState& state, QWidget* parent);

    /// Copies the boxes into the record; a malformed e-mail address is left out and refused.
    std::optional<Refusal> Store();

    void LockWebBase();
    void FocusName();
    void FocusEmail();

signals:
    void WebKeysRequested();

private:
    void AddCaptions();
    void AddAddress();
    void AddContacts();
    void AddWebInfo();
    void AddTestLink(int index, int top, toolkit::EntryField* box);
    /// A box that shows `field`; a stored one goes back as it was typed.
    toolkit::EntryField* AddBox(int index, const TwipsRect& place, const auto& field);
    toolkit::EntryField* AddStoredBox(int index, const TwipsRect& place, auto& field);

    void CheckEmail();
    void ToggleRegistration(bool accepted);
    void SetRegistration(bool accepted);

    AppState& state_;
    std::vector<std::function<void()>> stores_;
    toolkit::EntryField* name_ = nullptr;
    toolkit::EntryField* email_ = nullptr;
    toolkit::EntryField* webSite_ = nullptr;
    toolkit::EntryField* webBase_ = nullptr;
    RegionPicker* region_ = nullptr;
    QCheckBox* registration_ = nullptr;
};

} // namespace hall
