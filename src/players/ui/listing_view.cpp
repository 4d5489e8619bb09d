/*
 * Lists the player database and reports, through Picked, the Id# of the line the operator asks for
 * or a search finds. The view doesn't mark that record itself: the mark moves when Select is
 * called with its Id#. Reloading, filtering and selecting all end in ShowLines, which looks up the
 * row that the stored Id# has in the listing as it stands.
 */
#include "players/ui/listing_view.h"

#include "players/ui/compact_style.h"
#include "players/ui/pick_list.h"
#include "setup/ui/section.h"
#include "toolkit/entry_field.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QStyledItemDelegate>

namespace players {

using namespace toolkit;

namespace {

struct FilterOption {
    ListingFilter Filter;
    const char* Caption;
    int Row;
    int Column;
};

// Row and Column are cells of the grid in MakeFilters. Row 1 starts at column 1 because the
// "Teams:" caption takes cell (1, 0).
constexpr std::array FilterOptions{
    FilterOption{ListingFilter::All, "All", 0, 0},
    FilterOption{ListingFilter::Women, "Women", 0, 1},
    FilterOption{ListingFilter::Men, "Men", 0, 2},
    FilterOption{ListingFilter::SinglePlayers, "Singles", 0, 3},
    FilterOption{ListingFilter::WomensTeams, "Women's", 1, 1},
    FilterOption{ListingFilter::MensTeams, "Men's", 1, 2},
    FilterOption{ListingFilter::MixedTeams, "Mixed", 1, 3},
};

/// Draws a line's leading blank after its alias, which at full length would run into the Id#.
class AliasApart : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The leading character is dropped first, so the blank goes in at the alias width counted from
    // the alias itself. QString::insert pads a shorter text with blanks up to that position.
    QString displayText(const QVariant& line, const QLocale&) const override {
        return line.toString().mid(1).insert(FieldWidth(PlayerForm::Alias), u' ');
    }
};

} // namespace

ListingView::ListingView(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state),
      list_(Make<PickList>("List1", this, [this](int row) { return listing_.Line(row); })),
      filters_(new QButtonGroup(this)) {
    list_->setItemDelegate(new AliasApart(list_));
    connect(list_, &PickList::Picked, this, [this](int row) { emit Picked(listing_.IdAt(row)); });

    QPushButton* refresh = CompactButton("Command2", "Refresh", this);
    connect(refresh, &QPushButton::clicked, this, state.errors.Guarded("LoadBook", [this] { LoadBook(); }));
    refreshButton_ = refresh;

    QVBoxLayout* column = Stack(this);
    column->addLayout(Row({{MakeSearch(), 1}, refresh, setup::MakeHelp(state, setup::HelpTopic::Database, this)}));
    column->addWidget(list_, 1);
    column->addLayout(MakeFilters());
}

QWidget* ListingView::MakeSearch() {
    auto* frame = Make<QWidget>("frmSearch", this);
    search_ = Make<EntryField>("txtSearch", frame, Keys::Any, state_.prompts);
    search_->setPlaceholderText("Search: type and hit Enter");
    search_->SetEscapeCommits(false);
    search_->SetSelectsOnEntry(true);
    search_->setFixedHeight(ButtonHeight);
    connect(search_, &EntryField::Confirmed, this, [this] { Search(); });
    Stack(frame)->addWidget(search_);
    return frame;
}

QLayout* ListingView::MakeFilters() {
    auto* grid = new QGridLayout;
    grid->setSpacing(0);
    grid->addWidget(new Label("Teams:", this), 1, 0);
    for (const FilterOption& option : FilterOptions) {
        // The filter's enum value serves as the button's id, so idClicked can turn the id straight
        // back into a ListingFilter.
        const int index = static_cast<int>(option.Filter);
        auto* button = Make<QRadioButton>(Indexed("Option1", index), this, option.Caption);
        setup::MakeCompact(button);
        button->setChecked(option.Filter == listing_.Filter());
        filters_->addButton(button, index);
        grid->addWidget(button, option.Row, option.Column);
    }
    connect(filters_, &QButtonGroup::idClicked, this, [this](int index) {
        listing_.SetFilter(ListingFilter{index});
        ShowLines();
    });
    return grid;
}

// The lines are shown before a failure is reported, so the operator sees whatever could be read
// behind the message.
void ListingView::LoadBook() {
    const bool complete = listing_.LoadBook(state_.players);
    ShowLines();
    if (!complete)
        state_.errors.ReportError(UnreadablePlayerFile(), "LoadBook");
}

// The Id# is kept even when the filter hides its line, so the mark comes back once a filter shows
// that record again.
void ListingView::Select(int id) {
    selectedId_ = id;
    ShowLines();
}

void ListingView::SetBrowsing(bool browsing) {
    refreshButton_->setEnabled(browsing);
    for (QAbstractButton* filter : filters_->buttons())
        filter->setEnabled(browsing);
}

// The selected row is handed over as the starting point, or -1 when no selected line is in the
// listing. A hit only emits Picked, so a repeated Enter moves on from it only after Select has
// been called. Blank input is ignored without a message.
void ListingView::Search() {
    const QString text = search_->text().trimmed();
    if (text.isEmpty())
        return;
    if (const std::optional<int> row = listing_.FindNext(text, listing_.RowOf(selectedId_).value_or(-1)))
        emit Picked(listing_.IdAt(*row));
    else
        state_.prompts.Tell("'" + text + "' was not found in the listing.");
}

// The mark is looked up by Id# on each call, because a reload or another filter can give the same
// record a different row.
void ListingView::ShowLines() {
    list_->ShowLines(listing_.Count(), listing_.RowOf(selectedId_));
}

} // namespace players
