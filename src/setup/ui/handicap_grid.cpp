/*
 * Paints the handicap matrix and lets the operator edit its few open cells through one line edit
 * that is moved over the cell. A click goes through Pick to CellShow, which places the editor;
 * SpotCheck stores what it holds and announces HallChanged, which repaints the grid. An empty
 * edited_ means that nothing waits to be stored. SpotCheck relies on both edited_ and table_, so
 * it has to run before either one changes.
 */
#include "setup/ui/handicap_grid.h"

#include "base/money.h"
#include "base/numbers.h"
#include "setup/handicap_choice.h"
#include "setup/handicap_tables.h"
#include "toolkit/entry_field.h"
#include "toolkit/form.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace setup {

using namespace toolkit;

namespace {

/// From one grid line to the next, in pixels.
constexpr int ColumnPitch = ToPixels(675) + 1;
constexpr int RowPitch = ToPixels(345) + 1;

constexpr int ScaleRow = MatrixHeadings;
/// The strongest level's row holds each of the spots once, in order of difference.
constexpr int SpotRow = MatrixHeadings + 1;
constexpr int FirstSpotColumn = MatrixHeadings + 1;
constexpr int ScaleLength = 4;
constexpr int SpotLength = 12;

constexpr Typeface CellType{.Points = 6.75};
constexpr Color LevelInk{0x008000};
constexpr Color RatingInk{0xFF0000};
constexpr Color EditableShade{0xEEFFE8};
constexpr Color EditorColor{0xC0FFFF};
constexpr Color LineColor{0xA8B0B4};

/// A text that is too wide for its cell is broken at the last blank that lets its beginning fit.
QString FitInCell(QString text, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // Blanks are tried from the right: with room for "AB CD" only, "AB CD EF" is broken before
    // "EF". A text with no fitting blank comes back whole.
    for (qsizetype blank = text.lastIndexOf(u' '); blank > 0; blank = text.lastIndexOf(u' ', blank - 1)) {
        if (metrics.horizontalAdvance(text.left(blank)) <= width)
            return text.left(blank) + "\n" + text.mid(blank).trimmed();
    }
    return text;
}

} // namespace

HandicapGridView::HandicapGridView(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), editor_(Make<QLineEdit>("txtTop", this)) {
    setObjectName("picHand");
    // The extra pixel is for the closing grid line at the right and the bottom.
    setFixedSize(MatrixSize * ColumnPitch + 1, MatrixSize * RowPitch + 1);
    connect(&state, &AppState::HallChanged, this, qOverload<>(&QWidget::update));

    editor_->hide();
    KeepToCodePage(editor_, state.prompts);
    editor_->setFrame(false);
    editor_->setAlignment(Qt::AlignCenter);
    editor_->setFont(ToQFont(CellType));
    SetBackColor(editor_, EditorColor);
    Intercept(editor_, QEvent::KeyPress, [this](QEvent& event) { return TakeKey(static_cast<QKeyEvent&>(event)); });
    Intercept(editor_, QEvent::FocusOut, [this](QEvent& event) {
        // A message box or a menu only borrows the focus.
        const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const ClickedButtonRelease release(reason);
            CloseEditor();
        }
        return false;
    });
}

void HandicapGridView::ShowTable(int table) {
    // The open cell is stored first; after the change of table_, its text would go into the new
    // table.
    CloseEditor();
    table_ = table;
    update();
}

void HandicapGridView::CloseEditor() {
    SpotCheck();
    editor_->hide();
}

QRect HandicapGridView::PlaceOf(Cell cell) {
    // Cells count from 1. Each is one pixel smaller than the pitch, and the background left
    // between them forms the grid lines.
    return {1 + (cell.Column - 1) * ColumnPitch, 1 + (cell.Row - 1) * RowPitch, ColumnPitch - 1, RowPitch - 1};
}

bool HandicapGridView::IsEditable(Cell cell) const {
    // Of the scale, a single cell in a single table can be typed. The spots can be typed in every
    // table but NoHandicapTable.
    if (cell.Row == ScaleRow)
        return table_ == ScaleTable && cell.Column == FirstSpotColumn;
    return table_ != NoHandicapTable && cell.Row == SpotRow && cell.Column >= FirstSpotColumn &&
           cell.Column <= MatrixSize;
}

void HandicapGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(LineColor));
    for (int row = 1; row <= MatrixSize; ++row) {
        for (int column = 1; column <= MatrixSize; ++column)
            PaintCell(painter, {row, column});
    }
}

void HandicapGridView::PaintCell(QPainter& painter, Cell cell) const {
    const QRect place = PlaceOf(cell);
    // The smaller index tells whether a cell lies in a heading: row 5, column 1 gives 1, so it is
    // a heading and is written in LevelInk.
    const int edge = std::min(cell.Row, cell.Column);
    const bool heading = edge <= MatrixHeadings;
    painter.fillRect(place, ToQColor(IsEditable(cell) ? EditableShade : heading ? Ivory : White));
    // Without a handicap table, only the corner where the headings cross keeps its text; the other
    // cells are filled and left blank.
    if (table_ == NoHandicapTable && std::max(cell.Row, cell.Column) > MatrixHeadings)
        return;

    Typeface type = CellType;
    type.Bold = heading || cell.Row == cell.Column;
    painter.setFont(ToQFont(type));
    painter.setPen(ToQColor(!heading ? Black : edge == 1 ? LevelInk : RatingInk));
    const QString text = MatrixText(state_.myhall, table_, cell.Row, cell.Column);
    painter.drawText(place, Qt::AlignCenter, FitInCell(text, painter.fontMetrics(), place.width()));
}

void HandicapGridView::mousePressEvent(QMouseEvent* event) {
    // Whole division finds the cell: y = RowPitch - 1 is still row 1, and y = RowPitch is row 2.
    // The closing grid line gives MatrixSize + 1, which IsEditable turns down.
    const Cell cell{event->pos().y() / RowPitch + 1, event->pos().x() / ColumnPitch + 1};
    state_.errors.Guard("PicGridMD", [&] { Pick(cell); });
}

void HandicapGridView::Pick(Cell cell) {
    if (table_ == NoHandicapTable)
        return;
    const TourRecord& tour = state_.mytour;
    // The exchange sets the flag as it reads it, so this view gives the caution once. It stands
    // last in the test, so that a tournament that needs no caution does not use it up.
    if (tour.IsDrawn() && tour.Handicap == HandicapMode::Handicapped && !std::exchange(inUseCautioned_, true)) {
        state_.prompts.Tell("All handicapped tournaments in progress are relying on these tables.  Use caution if "
                            "making any changes.");
    }
    if (IsEditable(cell)) {
        // CellShow overwrites both edited_ and the editor's text, so the cell open until now is
        // stored first.
        SpotCheck();
        CellShow(cell);
    } else if (table_ != ScaleTable && cell.Row == ScaleRow && cell.Column >= FirstSpotColumn) {
        state_.prompts.Tell("Rating system can be edited from table #1 only, and applies to #2 and #3.");
    }
}

void HandicapGridView::CellShow(Cell cell) {
    edited_ = cell;
    editor_->setGeometry(PlaceOf(cell));
    editor_->setMaxLength(cell.Row == ScaleRow ? ScaleLength : SpotLength);
    editor_->setText(MatrixText(state_.myhall, table_, cell.Row, cell.Column));
    editor_->show();
    FocusAndSelect(editor_);
}

void HandicapGridView::SpotCheck() {
    // The cell is let go first, so that whatever takes the focus next cannot store it again.
    const Cell cell = std::exchange(edited_, {});
    HallRecord& hall = state_.myhall;
    if (cell.Row == ScaleRow) {
        StoreScale(hall, RoundToInt(LeadingNumber(editor_->text())));
        emit state_.HallChanged();
        return;
    }
    // The first spot column is a difference of 0, and the fourth is 3. With no cell open the
    // result means nothing, but the row test returns before it is used.
    const int difference = cell.Column - FirstSpotColumn;
    if (cell.Row != SpotRow || !StoreSpot(hall, table_, difference, editor_->text()))
        return;
    // The editor takes over the spot as the table now gives it, and the test for BadSpot reads
    // that, not the typed text.
    editor_->setText(SpotFor(hall, table_, difference));
    emit state_.HallChanged();
    if (table_ == RaceDrivingTable && editor_->text() == BadSpot)
        state_.prompts.Tell("Cell incorrectly formatted.  All " + SpotRule + "  (For example \"+2/6\") ");
}

// True means that the key has been dealt with and is kept from the line edit.
bool HandicapGridView::TakeKey(const QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        CloseEditor();
        return true;
    }
    // Keys with Ctrl that do not move the editor go on to it, so Ctrl+C still copies.
    if (event.modifiers().testFlag(Qt::ControlModifier))
        return MoveEditor(key);
    // Keys without a printable character, such as Backspace, are not tested and go through.
    return !event.text().isEmpty() && event.text().front().isPrint() && RefuseCharacter(event.text().front());
}

bool HandicapGridView::MoveEditor(int key) {
    constexpr int Spots = HandicapGrid::RatingRows;
    // Left and Right wrap around. With 10 spots, Left from the first gives (0 + 9) % 10 = 9, the
    // last; adding Spots - 1 instead of taking 1 off keeps the remainder from going negative.
    Cell next = edited_;
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        next.Column = FirstSpotColumn + (next.Column - FirstSpotColumn + (key == Qt::Key_Left ? Spots - 1 : 1)) % Spots;
    else if ((key == Qt::Key_Up || key == Qt::Key_Down) && table_ == ScaleTable)
        next.Row = next.Row == ScaleRow ? SpotRow : ScaleRow;
    else
        return false;
    // Only the top of the scale is typed: the other ratings follow from it.
    if (next.Row == ScaleRow)
        next.Column = FirstSpotColumn;
    // This empties edited_, which is why the next cell was worked out from a copy beforehand.
    SpotCheck();
    CellShow(next);
    return true;
}

bool HandicapGridView::RefuseCharacter(QChar typed) {
    const bool scale = edited_.Row == ScaleRow;
    // Spots are held to a set of characters in RaceDrivingTable only; in the other tables this
    // test lets any character through.
    if (!scale && table_ != RaceDrivingTable)
        return false;
    if (QString(scale ? "0123456789-," : "0123456789+/.,").contains(typed))
        return false;
    state_.prompts.Tell(scale ? "Only integer numbers, positive and negative, are accepted in this field."
                              : "Only integer numbers, the \"+\" sign and \"/\" are accepted in this field.");
    return true;
}

} // namespace setup
