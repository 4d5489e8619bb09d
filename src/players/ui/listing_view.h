#pragma once

#include "players/listing.h"
#include "tournament/app_state.h"

#include <QWidget>

class QButtonGroup;

namespace toolkit {
class EntryField;
}

namespace players {

class PickList;

/// The listing of the player database, with its filters and its search box.
class ListingView : public QWidget {
    Q_OBJECT
public:
    ListingView(AppState& state, QWidget* parent);

    /// Reads the database anew.
    void LoadBook();

    /// Marks the line of an Id#; none is marked when the filter hides it.
    void Select(int id);

    /// The filters and "Refresh" rest while a new record is being entered.
    void SetBrowsing(bool browsing);

signals:
    void Picked(int id);

private:
    QWidget* MakeSearch();
    QLayout* MakeFilters();
    void Search();
    void ShowLines();

    AppState& state_;
    Listing listing_;
    int selectedId_ = 0;
    PickList* list_;
    toolkit::EntryField* search_ = nullptr;
    QButtonGroup* filters_;
    QWidget* refreshButton_;
};

} // namespace players
