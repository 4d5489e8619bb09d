/*
 * Keeps track of which registered player is selected and shows the roster, the line-up choice and
 * that player's card together. The selection is stored as an id and turned into a position at each
 * use, so it survives a reordering of the roster. Picks in the table, removals and changes
 * signalled by the application state lead to Refresh, which redraws the whole panel from the
 * tournament record. Before the selection moves, an amount still being typed on the card is
 * committed.
 */
#include "players/ui/roster_panel.h"

#include "players/line_up.h"
#include "players/roster.h"
#include "players/roster_lines.h"
#include "players/ui/compact_style.h"
#include "players/ui/roster_card.h"
#include "players/ui/roster_table.h"
#include "setup/ui/section.h"
#include "toolkit/theme.h"

#include <QRadioButton>
#include <QTimer>

namespace players {

using namespace toolkit;
using namespace std::chrono_literals;

namespace {

// The card and the notice that replaces it share this height, so swapping them does not move the
// rest of the column.
constexpr int CardHeight = 92;
constexpr int NoticeHeight = 16;

} // namespace

RosterPanel::RosterPanel(AppState& state, QWidget* parent)
    : Column("frmRegist", RosterCaption(state.mytour), parent), state_(state), table_(new RosterTable(state, this)),
      modes_(new setup::OptionGroup(this)), shuffleTimer_(new QTimer(this)),
      card_(Make<RosterCard>("Frame8", this, state)),
      noSelection_(Make<Label>("Label3", this, "(No registration selected)")) {
    card_->setFont(ToQFont(CompactType));
    card_->setFixedHeight(CardHeight);
    noSelection_->setFixedHeight(CardHeight);
    noSelection_->setAlignment(Qt::AlignCenter);
    noSelection_->setEnabled(false);
    SetBackColor(noSelection_, Ivory);

    QPushButton* remove = CompactButton("Command1", "Remove player from tournament-->", this);
    connect(remove, &QPushButton::clicked, this, state.errors.Guarded("Command1", [this] { Remove(); }));
    removeButton_ = remove;

    Add(Sheet(this, {{table_, 1}, remove}), 1);
    Add(card_);
    Add(noSelection_);
    Add(MakeLineUpOptions());

    shuffleTimer_->setSingleShot(true);
    connect(shuffleTimer_, &QTimer::timeout, this, &RosterPanel::Refresh);
    // The position becomes an id before SelectPlayer commits the card, so the pick still means the
    // same player if that commit changes the roster.
    connect(table_, &RosterTable::Picked, this,
            [this](int position) { SelectPlayer(state_.mytour.RosterPlayerId[position]); });
    connect(table_, &RosterTable::RosterListRequested, this, &RosterPanel::RosterListRequested);
    // Showing 0 first makes the card forget its player and clears its modified marks, so an amount
    // typed for the previous tournament is not carried to a player of the new one. The id is set
    // directly because SelectPlayer would commit the card. Roster positions count from 1, so this
    // selects the first player.
    connect(&state, &AppState::TourLoaded, this, [this] {
        card_->Show(0);
        selectedId_ = state_.mytour.RosterPlayerId[1];
    });
    for (const auto changed : {&AppState::TourChanged, &AppState::HallChanged, &AppState::PlayersChanged})
        connect(&state, changed, this, &RosterPanel::Refresh);
}

QWidget* RosterPanel::MakeLineUpOptions() {
    auto* caption = Make<Label>("Label11", this, "Starting line-up selected...");
    const auto option = [&](int index, const QString& text, LineUpMode mode) {
        auto* button = Make<QRadioButton>(Indexed("optRando", index), this, text);
        setup::MakeCompact(button);
        // The button's id in the group is the enum value itself. The Chosen handler and Refresh
        // both cast on that basis.
        modes_->addButton(button, static_cast<int>(mode));
        return button;
    };
    connect(modes_, &setup::OptionGroup::Chosen, this, [this](int mode) {
        state_.errors.Guard("optRando", [&] { SetLineUpMode(state_, static_cast<LineUpMode>(mode)); });
        // Runs after the guard whether or not the change went through, so the buttons go back to
        // the mode that the record holds.
        Refresh();
    });
    QWidget* options = Strip(this, {caption, Gap, option(0, "At random", LineUpMode::AtRandom),
                                    option(1, "Manually", LineUpMode::Manually)});

    randomized_ = Make<Label>("lblRando", this);
    SetForeColor(randomized_, Felt);
    auto* picture = Make<Picture>("Image1", this, "shuffle");
    picture->setFixedSize(NoticeHeight, NoticeHeight);
    shuffling_ = Strip(this, {picture, Make<Label>("Label7", this, "Randomizing starting positions...")});
    QWidget* notice =
        Strip(this, {randomized_, shuffling_, Gap, setup::MakeHelp(state_, setup::HelpTopic::LineUp, this)});

    QWidget* sheet = Sheet(this, {options, notice});
    sheet->setFont(ToQFont(setup::SectionType));
    return sheet;
}

void RosterPanel::AddBreakPool(QWidget* counter, QWidget* winner) {
    table_->AddBreakPool(counter, winner);
}

void RosterPanel::showEvent(QShowEvent* event) {
    Column::showEvent(event);
    // Refresh does nothing while the panel is hidden, so changes made in that time are caught up
    // here.
    Refresh();
}

std::optional<int> RosterPanel::Selection() const {
    return PositionOfId(state_.mytour, selectedId_);
}

void RosterPanel::SelectPlayer(int id) {
    // The card still holds the previous player's id at this point; Refresh below hands it the new
    // one.
    card_->Commit();
    selectedId_ = id;
    Refresh();
}

void RosterPanel::PickNumber(int number) {
    // The qualified name is needed: unqualified, the call would find this member instead of the
    // free function. The selection may be empty.
    state_.errors.Guard("lblRM", [&] { players::PickNumber(state_, Selection(), number); });
}

void RosterPanel::ShowShuffle() {
    // The timer has to start before Refresh, which reads isActive() to choose between the two
    // notices. Its timeout calls Refresh again to switch back.
    shuffleTimer_->start(600ms);
    Refresh();
}

void RosterPanel::Remove() {
    card_->Commit();
    const std::optional<int> position = Selection();
    if (position && RemoveFromRoster(state_, *position)) {
        // Selects whoever now stands at the same position, or the last player if the end was
        // removed: taking 8 out of 8 gives min(8, 7) = 7, while taking 3 stays at 3. An emptied
        // roster gives 0 and no selection.
        const int next = std::min(*position, RosterCount(state_.mytour));
        SelectPlayer(next > 0 ? state_.mytour.RosterPlayerId[next] : 0);
    }
}

void RosterPanel::Refresh() {
    if (!isVisible())
        return;
    const TourRecord& tour = state_.mytour;
    const std::optional<int> selection = Selection();
    SetTitle(RosterCaption(tour));
    table_->Show(selection);
    removeButton_->setEnabled(selection && !tour.IsDrawn());

    modes_->Show(static_cast<int>(tour.LineUpMode));
    randomized_->setText(RandomizedText(tour));
    randomized_->setEnabled(tour.LineUpMode != LineUpMode::Manually);
    randomized_->setVisible(!shuffleTimer_->isActive());
    shuffling_->setVisible(shuffleTimer_->isActive());

    card_->Show(selectedId_);
    card_->setVisible(selection.has_value());
    noSelection_->setVisible(!selection);
}

} // namespace players
