/*
 * Fills a drop-down list from the player database and finds a bidder by typed text or by name. Row
 * 0 is the line for nobody, so row n stands for `bidders_[n - 1]`, and `Load` rebuilds rows and
 * vector together to keep that true. The pointers it hands out lead into that vector, so they
 * don't outlast the next `Load`.
 */
#include "calcutta/ui/owner_list.h"

#include "base/numbers.h"
#include "calcutta/ui/calcutta_style.h"

#include <algorithm>

namespace calcutta {

OwnerList::OwnerList(AppState& state, QWidget* parent) : QListWidget(parent), state_(state) {
    hide();
    setFocusPolicy(Qt::NoFocus);
    setFont(toolkit::ToQFont(ListFont));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    setUniformItemSizes(true);
    connect(&state, &AppState::PlayersChanged, this, &OwnerList::Load);
    Load();
}

void OwnerList::Load() {
    // The choice is remembered by Id, and before `bidders_` is replaced, because its row may
    // belong to another bidder afterwards.
    const int selectedId = Selected() ? Selected()->Id : 0;
    bidders_ = ListBidders(state_.players);
    clear();
    addItem("< No selection >");
    setCurrentRow(0);
    for (const Bidder& bidder : bidders_) {
        addItem(AlignLeft(bidder.Name, decltype(PlayerRecord::FullName)::Capacity) + FormatNumber(bidder.Id, u"0000"));
        if (bidder.Id == selectedId)
            setCurrentRow(count() - 1);
    }
}

void OwnerList::Open(const QString& typed) {
    setCurrentRow(0);
    Search(typed);
    show();
    raise();
}

void OwnerList::Search(const QString& typed) {
    // Blank text matches every line and so selects row 0; text that matches nothing leaves the
    // current row alone.
    const QString start = typed.trimmed();
    const QList<QListWidgetItem*> matches = findItems(start, Qt::MatchStartsWith);
    if (!matches.isEmpty())
        setCurrentItem(matches.front());
}

const Bidder* OwnerList::Selected() const {
    return currentRow() > 0 ? &bidders_[currentRow() - 1] : nullptr;
}

const Bidder* OwnerList::Named(const QString& name) const {
    if (const Bidder* selected = Selected(); selected && IsNamed(*selected, name))
        return selected;
    const auto found = std::ranges::find_if(bidders_, [&](const Bidder& bidder) { return IsNamed(bidder, name); });
    return found == bidders_.end() ? nullptr : &*found;
}

} // namespace calcutta
