/*
 * Shows one entrant's record over the main window and allows edits to the details that don't
 * affect the tournament. ShowPlayer goes from the alias to a roster position and then to an Id#,
 * and Load fills the panel from the database. id_ is 0 while no player is open. Closing and
 * switching to another player both go through ClosePlayerInfo, so unsaved edits are asked about
 * first.
 */
#include "players/ui/player_info_panel.h"

#include "players/teams.h"
#include "players/ui/compact_style.h"
#include "players/ui/history_list.h"
#include "players/ui/player_fields.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"

#include <QCloseEvent>

namespace players {

using namespace toolkit;

namespace {

constexpr TwipsRect Bounds{2715, 1710, 8100, 3750};

constexpr auto Help =
    "Alias, Gender and Level cannot be changed from this window while a tournament is in progress.  If you REALLY need "
    "to make changes to these fields at this time, proceed to the main database in 'Tournament setup'.  Any other "
    "changes are allowed and will not disrupt the current tournament.";

} // namespace

PlayerInfoPanel::PlayerInfoPanel(AppState& state, QWidget* parent)
    : QFrame(parent), state_(state), title_(Make<Label>("lblInfoName", this)), number_(Make<Label>("lblInfoId", this)),
      fields_(new PlayerFields(state, PlayerFields::Scope::Details, this)),
      history_(Make<HistoryList>("lstInfoHistory", this)),
      saveButton_(CompactButton("cmdInfoSave", "Save updates", this)) {
    setObjectName("picInfo");
    setFrameShape(Box);
    SetBackColor(this, Ivory);
    SetForeColor(this, Charcoal);
    Place(this, Bounds);

    auto* bar = new QWidget(this);
    SetBackColor(bar, DarkFelt);
    title_->setFont(ToQFont({.Points = 10, .Bold = true}));
    SetForeColor(title_, Ivory);
    SetForeColor(number_, Brass);
    Stack(bar, 5)->addLayout(Row({title_, Gap, number_, MakeHelpMark("imaHelp_0", bar, state.prompts, Help)}));
    MakeMovable(this, bar);

    QPushButton* closeButton = CompactButton("cmdInfoClose", "Close", this);
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    right->addWidget(history_, 1);
    right->addLayout(Row({Gap, {saveButton_, 1}, {closeButton, 1}}));
    auto* body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(10);
    body->addWidget(fields_, 1);
    body->addLayout(right, 1);
    QVBoxLayout* column = Stack(this);
    column->addWidget(bar);
    column->addLayout(body, 1);

    // The button follows a comparison with the stored values, so typing a change and then undoing
    // it disables the button again.
    connect(fields_, &PlayerFields::Edited, this, [this] { saveButton_->setEnabled(fields_->IsEdited()); });
    connect(saveButton_, &QPushButton::clicked, this, state.errors.Guarded("cmdInfoSave", [this] { Save(); }));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // A change in the database reloads the record only when nothing has been edited, since Load
    // would drop the operator's unsaved input.
    connect(&state, &AppState::PlayersChanged, this, state.errors.Guarded("picInfo", [this] {
        if (id_ > 0 && !fields_->IsEdited())
            Load();
    }));
    connect(&state, &AppState::TourLoaded, this, &QWidget::close);
    hide();
}

// ClosePlayerInfo comes last in the test, so an alias that isn't in the tour leaves the open
// player alone. If the operator wants the edits saved and the save is refused, the panel stays on
// the old player.
void PlayerInfoPanel::ShowPlayer(const QString& alias) {
    const std::optional<int> position = PositionOfAlias(state_.mytour, alias);
    if (!position || !state_.DatabaseSupport || !ClosePlayerInfo())
        return;
    const int id = state_.PlayerIdAt(*position);
    // The previous player has been closed by now, so a missing record leaves the panel hidden.
    if (!state_.players.Holds(id)) {
        state_.prompts.Tell("The player database holds no record of " + TrimBlanks(alias) + ".");
        return;
    }
    id_ = id;
    Load();
    show();
    raise();
}

// Returns false only when the operator asks to save and the save is refused. Answering no drops
// the edits and closes. The question comes up only for an open, edited record, and setting id_ to
// 0 keeps it from being asked again.
bool PlayerInfoPanel::ClosePlayerInfo() {
    if (id_ > 0 && fields_->IsEdited() &&
        state_.prompts.Confirm("Save changes to " + ReadPlayer(state_.players, id_).Alias.Trimmed() + "?") && !Save())
        return false;
    id_ = 0;
    hide();
    return true;
}

void PlayerInfoPanel::closeEvent(QCloseEvent* event) {
    // An unaccepted close event keeps the panel open, so the Close button and TourLoaded obey a
    // refused save too.
    state_.errors.Guard("ClosePlayerInfo", [&] { event->setAccepted(ClosePlayerInfo()); });
}

void PlayerInfoPanel::Load() {
    const PlayerRecord player = ReadPlayer(state_.players, id_);
    title_->setText(NameOf(player));
    // The Id# is padded with zeros to four digits, so 37 shows as "Id# 0037".
    number_->setText(QString("Id# %1  ").arg(id_, 4, 10, QChar(u'0')));
    fields_->Show(id_, player);
    history_->Show(player);
    // Filling the fields doesn't emit Edited, so the button must be disabled here.
    saveButton_->setEnabled(false);
}

bool PlayerInfoPanel::Save() {
    if (!fields_->Save())
        return false;
    // Reading the record back makes the saved values the new baseline and brings the title and
    // history up to date.
    Load();
    return true;
}

} // namespace players
