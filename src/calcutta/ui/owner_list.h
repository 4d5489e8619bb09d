#pragma once

#include "calcutta/bidders.h"

#include <QListWidget>

namespace calcutta {

/// The people of the player database, dropping down under the name of a wager. It never takes the focus.
class OwnerList : public QListWidget {
    Q_OBJECT
public:
    OwnerList(AppState& state, QWidget* parent);

    /// Opens on the first name that begins with `typed`, or else on "< No selection >".
    void Open(const QString& typed);
    /// Moves to the first name that begins with `typed`, if there is one.
    void Search(const QString& typed);

    /// Null on "< No selection >".
    const Bidder* Selected() const;
    /// The bidder of that name, whatever its letter case: the selected one before any other. Null for a new name.
    const Bidder* Named(const QString& name) const;

private:
    void Load();

    AppState& state_;
    std::vector<Bidder> bidders_;
};

} // namespace calcutta
