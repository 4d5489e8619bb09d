/*
 * Shows the roster in one list and the chosen competitor's tournament history in another. The
 * player records are read once, at construction; TourChanged then only rewrites the listing's
 * texts. A click or key release emits Picked but doesn't itself decide who is shown: the owner
 * answers with ShowCompetitor, and a selection that differs from `shown_` after a mouse action is
 * set back.
 */
#include "calcutta/ui/competitor_lists.h"

#include "calcutta/listing_lines.h"
#include "calcutta/ui/calcutta_style.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QTimer>

namespace calcutta {

using namespace toolkit;

namespace {

/// Without the database that he was registered from, a competitor is known by his alias alone.
PlayerRecord RecordOf(const AppState& state, int position) {
    const TourRecord& tour = state.mytour;
    const std::optional<PlayerRecord> record = state.players.Read(state.PlayerIdAt(position));
    if (record)
        return *record;
    PlayerRecord stranger;
    // The alias is kept as it is stored, and only the name for display is trimmed.
    stranger.Alias = tour.RosterAlias[position];
    stranger.FullName = stranger.Alias.Trimmed();
    return stranger;
}

} // namespace

CompetitorLists::CompetitorLists(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    constexpr CaptionStyle Title{{Face::Serif, 9.75, true}, DarkTeal, Qt::AlignCenter};
    const Form form(this);
    form.Caption("lblHist_4", {30, 0, 7110, 270}, "Event competitor's listing", Title);
    listing_ = AddList("lstPLR", "lblBIG", ListingHeader, 30, 7110);
    historyTitle_ = form.Caption("lblHist_3", {7170, 0, 4680, 270}, "Competitor's tournament history", Title);
    history_ = AddList("lstHist", "lblHist_0", HistoryHeader, 7170, 4680);

    // Records and rows are added together, so index 0 in both belongs to position 1. The rows
    // start blank and get their text from Refresh.
    for (const int position : RosterPositions(state.mytour)) {
        players_.push_back(RecordOf(state, position));
        listing_->addItem(QString());
    }
    connect(&state, &AppState::TourChanged, this, &CompetitorLists::Refresh);
    Refresh();

    // A pick may raise a question, so it waits until the button or the key is released.
    Intercept(listing_->viewport(), QEvent::MouseButtonRelease, [this](QEvent&) {
        // The handler sits on the viewport, so it checks for itself that the list isn't locked.
        if (listing_->isEnabled() && SelectedPosition() > 0)
            emit Picked(SelectedPosition());
        MarkShownWhenReleased();
        return false;
    });
    // The message of a field that the press takes the focus from swallows the release, and with it the pick.
    Intercept(listing_->viewport(), QEvent::MouseButtonPress, [this](QEvent&) {
        MarkShownWhenReleased();
        return false;
    });
    Intercept(listing_, QEvent::KeyRelease, [this](QEvent&) {
        // A key that leaves the selection on the shown competitor makes no pick, whereas a mouse
        // click on him does.
        if (SelectedPosition() > 0 && SelectedPosition() != shown_)
            emit Picked(SelectedPosition());
        return false;
    });
}

QListWidget* CompetitorLists::AddList(const QString& name, const QString& headerName, const QString& header, int left,
                                      int width) {
    const Form form(this);
    Label* heading = form.Caption(headerName, {left, 270, width, 255}, header, {ListFont, White});
    heading->setIndent(4);
    SetBackColor(heading, DarkTeal);
    auto* list = form.Put<QListWidget>(name, {left, 525, width, 2085});
    list->setFont(ToQFont(ListFont));
    list->setTextElideMode(Qt::ElideNone);
    ColorAsField(list);
    return list;
}

void CompetitorLists::ShowCompetitor(int position) {
    shown_ = position;
    const PlayerRecord& player = players_[position - 1];
    // Positions count from 1 and rows from 0, so position 5 is row 4 and `players_[4]`.
    listing_->setCurrentRow(position - 1, QItemSelectionModel::ClearAndSelect);
    historyTitle_->setText(player.Alias.Trimmed() + "'s tournament history (Last 25)");
    history_->clear();
    history_->addItems(HistoryLines(player));
}

void CompetitorLists::MarkShownWhenReleased() {
    // The zero timer lets the list finish handling the event first, so that the check sees the new
    // selection. With a button still down nothing is changed, as that would undo the selection
    // before its release can be picked.
    QTimer::singleShot(0, this, [this] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton && SelectedPosition() != shown_)
            listing_->setCurrentRow(shown_ - 1, QItemSelectionModel::ClearAndSelect);
    });
}

void CompetitorLists::SetLocked(bool locked) {
    listing_->setEnabled(!locked);
}

int CompetitorLists::SelectedPosition() const {
    const QList<QListWidgetItem*> selected = listing_->selectedItems();
    // No selection gives 0, which callers can tell from a position because those start at 1.
    return selected.isEmpty() ? 0 : listing_->row(selected.front()) + 1;
}

void CompetitorLists::Refresh() {
    // Only the texts are replaced; rows, selection and order stay, so `players_[line]` still
    // matches its row.
    for (int line = 0; line < listing_->count(); ++line)
        listing_->item(line)->setText(ListingLine(state_.mytour, line + 1, players_[line]));
}

} // namespace calcutta
