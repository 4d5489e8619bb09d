/*
 * Draws a payout table by hand and edits it through two entry boxes, one for bounds and one for
 * percentages, which are moved over the cell being edited. A click or an arrow key leads to
 * OpenBox, which closes the cell open before; closing commits the box, and the commit handler
 * writes the text into table_, renews the checks and emits Edited. Text is stored only while
 * openCell_ is set. Example amounts are kept apart from the table and painted in place of its
 * percentages.
 */
#include "hall/ui/payout_editor.h"

#include "hall/payout_checks.h"
#include "toolkit/entry_field.h"
#include "toolkit/form.h"
#include "toolkit/hairline.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace hall {

using namespace toolkit;

namespace {

/// A cell and the line after it.
constexpr int ColumnPitch = ToPixels(615) + 1;
constexpr int RowPitch = ToPixels(225) + 1;
constexpr int LabelColumn = -1;

constexpr Typeface GridFont{.Family = Face::Serif};
constexpr Typeface PlaceFont{.Family = Face::Serif, .Points = 6.75};
constexpr Color Paper = LightGrey;
constexpr Color PassedColor = Rgb(0, 128, 0);
constexpr Color FailedColor = Rgb(128, 0, 0);

std::optional<Arrow> ArrowOf(int key) {
    constexpr std::pair<int, Arrow> Arrows[]{{Qt::Key_Left, Arrow::Left},
                                             {Qt::Key_Right, Arrow::Right},
                                             {Qt::Key_Up, Arrow::Up},
                                             {Qt::Key_Down, Arrow::Down}};
    const auto* found = std::ranges::find(Arrows, key, &std::pair<int, Arrow>::first);
    return found == std::end(Arrows) ? std::nullopt : std::optional(found->second);
}

} // namespace

PayoutEditor::PayoutEditor(int ranges, Color ink, Prompts& prompts, QWidget* parent)
    : QWidget(parent), ranges_(ranges), ink_(ink), boundBox_(Make<EntryField>("txtPlay", this, Keys::Digits, prompts)),
      percentBox_(Make<EntryField>("txtTop", this, Keys::Money, prompts)) {
    setFont(ToQFont(GridFont));
    boundBox_->SetRefusal("Only digits are accepted in this field.");
    SetUpBox(boundBox_, Rgb(192, 192, 255));
    SetUpBox(percentBox_, Rgb(255, 192, 128));

    const Form form(this);
    boundsError_ = form.Caption("Label6", {15, 15, 615, 225}, "Error -->", {GridFont, Black, Qt::AlignCenter});
    SetBackColor(boundsError_, Rgb(255, 128, 128));
    for (int range = 0; range < ranges; ++range)
        checks_.push_back(form.Caption(Indexed("lblCP", range), {}, {}, {GridFont, White, Qt::AlignCenter}));
}

void PayoutEditor::SetUpBox(EntryField* box, Color color) {
    // The box opens on a cell with its text selected; a click in it then places the cursor.
    box->SetSelectsOnClick(false);
    box->hide();
    box->setFrame(false);
    box->setMaxLength(8);
    box->setAlignment(Qt::AlignCenter);
    SetBackColor(box, color);
    connect(box, &EntryField::Committed, this, [this, box] {
        if (!openCell_)
            return;
        // The cell is stored before Edited goes out, so a listener that reads Table() finds the
        // new value in it.
        StoreCell(table_, *openCell_, box->text());
        ShowChecks();
        emit Edited();
    });
    connect(box, &EntryField::Confirmed, this, &PayoutEditor::CloseBox);
    // Only another control of this window ends the edit: a message box merely borrows the focus.
    connect(qApp, &QApplication::focusChanged, this, [this, box](QWidget* from, QWidget* to) {
        // The box stays open when no widget has the focus or another window takes it. Focus moving
        // inside the editor is left alone too, since OpenBox and CloseBox move it themselves.
        if (from == box && to && to->window() == window() && !isAncestorOf(to))
            CloseBox();
    });
    Intercept(box, QEvent::KeyPress, [this](QEvent& event) { return FollowArrow(static_cast<QKeyEvent&>(event)); });
}

void PayoutEditor::LoadTable(PayoutTable table) {
    // Must come before table_ is replaced: the commit writes into table_, and would otherwise put
    // the old table's text into the new one.
    CloseBox();
    table_ = std::move(table);
    amounts_.reset();
    // Two rows more than there are groups: the bounds above them and the checks below. The extra
    // pixel of width holds the closing line at the right.
    resize((ranges_ + 1) * ColumnPitch + 1, (Groups() + 2) * RowPitch);
    ShowChecks();
}

void PayoutEditor::ShowAmounts(ExampleAmounts amounts) {
    amounts_ = std::move(amounts);
    update();
}

void PayoutEditor::SetEditable(bool editable) {
    editable_ = editable;
    if (!editable)
        CloseBox();
}

// Range and row count from -1, the column of labels and the top row, so cell {-1, -1} starts at
// pixel 1, just after the first line.
QRect PayoutEditor::CellRect(PayoutCell cell) {
    return {(cell.Range + 1) * ColumnPitch + 1, (cell.Row + 1) * RowPitch + 1, ColumnPitch - 1, RowPitch - 1};
}

EntryField* PayoutEditor::BoxFor(PayoutCell cell) const {
    return cell.IsBound() ? boundBox_ : percentBox_;
}

void PayoutEditor::OpenBox(PayoutCell cell) {
    // The cell open before must be closed first: both cells may share one box, whose text is about
    // to be overwritten.
    CloseBox();
    openCell_ = cell;
    EntryField* box = BoxFor(cell);
    box->setGeometry(CellRect(cell));
    box->setText(EditText(table_, cell));
    box->show();
    FocusAndSelect(box);
}

void PayoutEditor::CloseBox() {
    if (!openCell_)
        return;
    EntryField* box = BoxFor(*openCell_);
    // openCell_ must still be set here, because the commit handler looks there for the cell to
    // store into and drops the text without one.
    box->Commit();
    openCell_.reset();
    // Hiding the box would pass its focus on to some other field.
    if (window()->focusWidget() == box)
        setFocus();
    box->hide();
}

bool PayoutEditor::FollowArrow(const QKeyEvent& key) {
    const std::optional<Arrow> arrow = ArrowOf(key.key());
    if (!arrow || !openCell_)
        return false;
    // Where there is no cell to move to, Neighbour gives back the same one. The box then stays
    // open, and the arrow still counts as handled.
    if (const PayoutCell next = Neighbour(table_.Shape, *openCell_, *arrow); next != *openCell_)
        OpenBox(next);
    return true;
}

void PayoutEditor::ShowChecks() {
    boundsError_->setVisible(!CheckRanges(table_));
    for (int range = 0; range < ranges_; ++range) {
        // Columns beyond the table's ranges have no percentages to check, so they read N/A and
        // count as passed, which paints them green.
        const RangeCheck check =
            range < table_.Shape.Ranges ? CheckPer(table_.Shape, table_.Ranges[range]) : RangeCheck{"N/A", true};
        checks_[range]->setGeometry(CellRect({range, Groups()}).adjusted(0, 1, 0, 0));
        checks_[range]->setText(check.Caption);
        SetBackColor(checks_[range], check.Passed ? PassedColor : FailedColor);
    }
    update();
}

void PayoutEditor::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // The inverse of CellRect. With a pitch of 40 pixels, x = 95 gives 95 / 40 - 1 = 1, the second
    // range, and an x below 40 gives -1, the labels.
    const PayoutCell cell{point.x() / ColumnPitch - 1, point.y() / RowPitch - 1};
    if (editable_ && IsEditable(table_.Shape, cell))
        OpenBox(cell);
}

void PayoutEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outline(0, 0, (ranges_ + 1) * ColumnPitch, (Groups() + 1) * RowPitch);
    painter.fillRect(outline, ToQColor(Paper));
    const auto ruling = [this](int at, int end) { return ToQColor(at == 0 || at == end ? ink_ : Black); };
    for (int x = 0; x <= outline.width(); x += ColumnPitch)
        FillHairline(painter, {x, 0, 1, outline.height() + 1}, ruling(x, outline.width()));
    for (int y = 0; y <= outline.height(); y += RowPitch)
        FillHairline(painter, {0, y, outline.width() + 1, 1}, ruling(y, outline.height()));
    painter.setPen(ToQColor(ink_));

    const auto fillCell = [&](PayoutCell cell, const QString& text) {
        // Measured with the widget's own font, which the constructor set to GridFont, and not with
        // the painter's, which the cell before may have left at PlaceFont.
        const bool fits = fontMetrics().horizontalAdvance(text) < ColumnPitch - 1;
        painter.setFont(ToQFont(fits && cell.Range != LabelColumn ? GridFont : PlaceFont));
        painter.drawText(CellRect(cell), Qt::AlignCenter, text);
    };
    for (int row = 0; row < Groups(); ++row)
        fillCell({LabelColumn, row}, table_.Shape.Groups[row].Label);
    for (int range = 0; range < table_.Shape.Ranges; ++range) {
        for (int row = PayoutCell::BoundRow; row < Groups(); ++row) {
            const PayoutCell cell{range, row};
            fillCell(cell, amounts_ && !cell.IsBound() ? amounts_->value(range).value(row) : CellText(table_, cell));
        }
    }
}

} // namespace hall
