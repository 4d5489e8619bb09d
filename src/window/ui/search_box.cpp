/*
 * Offers the players on the chart in a drop-down list and emits Sought with the alias picked.
 * aliases_ mirrors the list without its "<FIND>" row, and serves both to look up the choice and to
 * notice when the players have changed.
 */
#include "window/ui/search_box.h"

#include "toolkit/theme.h"
#include "window/search.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace window {

using namespace toolkit;

SearchBox::SearchBox(AppState& state, QWidget* parent)
    : Picture(state.presentation.Art("search"), parent), state_(state), list_(Make<QComboBox>("cmbSearch", this)) {
    setObjectName("PicSearch");
    setToolTip("Click to search and locate a competitor");
    resize(sizeHint());

    list_->setGeometry(3, 38, width() - 6, 19);
    list_->setFont(ToQFont({}));
    list_->view()->setMinimumWidth(110);
    // The keyboard stays with the calculator.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->addItem("<FIND>");

    connect(list_, &QComboBox::activated, this, &SearchBox::Choose);
    // A tournament that is loaded starts the search afresh, even with the same players as the one before it.
    connect(&state, &AppState::TourLoaded, this, &SearchBox::Refill);
    // Comparing first keeps the operator's current choice when a change leaves the aliases as they
    // were.
    connect(&state, &AppState::TourChanged, this, [this] {
        if (SearchableAliases(state_) != aliases_)
            Refill();
    });
    Refill();
}

void SearchBox::Refill() {
    aliases_ = SearchableAliases(state_);
    // Row 0, "<FIND>", stays. On the first call the count is 1, so no rows are removed.
    list_->model()->removeRows(1, list_->count() - 1);
    list_->addItems(aliases_);
    list_->setCurrentIndex(0);
}

// Rows are one ahead of aliases_: row 1 is aliases_[0]. The activated signal comes from the user's
// choice and not from setCurrentIndex, so a refill starts no search.
void SearchBox::Choose(int index) {
    if (index > 0)
        emit Sought(aliases_[index - 1]);
    else if (aliases_.isEmpty())
        state_.prompts.Tell("This search combo will be populated with all player's Alias once the draw took place.");
}

} // namespace window
