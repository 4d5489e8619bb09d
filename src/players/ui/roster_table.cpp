/*
 * Lists the roster one line per player, with column heads above and totals below. The list widget
 * stores no text of its own here: it asks for each row through a callback into lines_, which Show
 * rebuilds from the tournament. Heads and totals take their places from the same table of
 * character columns, measured in the list's font, so that they stand over and under the text they
 * belong to. Rows count from 0 and positions from 1, and the conversion happens only here.
 */
#include "players/ui/roster_table.h"

#include "base/numbers.h"
#include "players/roster_lines.h"
#include "players/ui/compact_style.h"
#include "players/ui/pick_list.h"
#include "toolkit/theme.h"

#include <QPainter>
#include <QRegularExpression>

namespace players {

using namespace toolkit;

namespace {

/// Where a column of the roster's lines lies, counted in characters.
struct Span {
    double From;
    double To;
    Qt::Alignment Alignment;
};

// These are indexes into Spans, so a column inserted before them shifts their values.
enum { CalcuttaColumn = 2, TicketsColumn, BalanceColumn };

// Has to agree with the way RosterLine spaces its text. Fractions nudge a head or total slightly
// off the character grid.
constexpr std::array<Span, 6> Spans{{{-0.2, 3, Qt::AlignLeft},
                                     {3, 10, Qt::AlignLeft},
                                     {10, 17, Qt::AlignRight},
                                     {16.6, 22, Qt::AlignRight},
                                     {22, 30, Qt::AlignRight},
                                     {30.7, 35, Qt::AlignLeft}}};

// Turns characters into pixels by the width of "0" in the list's font. With a pitch of 6 pixels,
// the span from 10 to 17 starts at 4 + 60 = 64 and is 42 wide.
QRect BoundsOf(const Span& span, const QWidget& list, int height) {
    constexpr int TextInset = 4;
    const double pitch = QFontMetricsF(list.font()).horizontalAdvance(u'0');
    return {TextInset + qRound(span.From * pitch), 0, qRound((span.To - span.From) * pitch), height};
}

/// Paints each head of its text over the column that it names.
class ColumnHeads : public Label {
public:
    ColumnHeads(const QWidget& list, QWidget* parent)
        : Label("Pos.      Player             Calcutta      BkPool       Bal. due    Sexe", parent), list_(list) {
        setFont(ToQFont({.Points = 7}));
        setFixedHeight(15);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    }

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(DarkFelt));
        painter.setPen(ToQColor(Ivory));
        // Two or more spaces separate the heads, so "Bal. due" with its single space stays whole.
        // The text must yield at least as many heads as there are Spans, since the loop indexes
        // both together.
        const QStringList heads = text().split(QRegularExpression(" {2,}"));
        for (int index = 0; index < std::ssize(Spans); ++index) {
            const Span& span = Spans[index];
            painter.drawText(BoundsOf(span, list_, height()), span.Alignment | Qt::AlignVCenter, heads[index]);
        }
    }

    const QWidget& list_;
};

} // namespace

RosterTable::RosterTable(AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), list_(Make<PickList>("List2", this, [this](int row) { return lines_[row]; })) {
    // Row + 1 is the position only as long as RosterPositions runs from 1 without gaps. Show
    // relies on the same when it subtracts 1.
    connect(list_, &PickList::Picked, this, [this](int row) { emit Picked(row + 1); });
    QVBoxLayout* column = Stack(this);
    column->setSpacing(0);
    column->addWidget(Make<ColumnHeads>("Label5_0", this, *list_));
    column->addWidget(list_, 1);
    column->addSpacing(2);
    // MakeTotals measures with list_, so the list must exist by now.
    column->addWidget(totals_ = MakeTotals());
}

void RosterTable::AddBreakPool(QWidget* counter, QWidget* winner) {
    // The layout manages only the gap and the counter; the print button and the totals keep the
    // places they were given by hand. A widget accepts a single layout, so this is meant to be
    // called once.
    totals_->setLayout(Row({Gap, counter}));
    layout()->addWidget(winner);
}

QWidget* RosterTable::MakeTotals() {
    auto* strip = Make<QWidget>("Picture1", this);
    strip->setFixedHeight(ButtonHeight);
    QPushButton* print = CompactButton("Command4", "Roster list", strip);
    // The strip has no layout at this stage that would size the button.
    print->adjustSize();
    connect(print, &QPushButton::clicked, this, &RosterTable::RosterListRequested);

    const auto total = [&](const QString& name, int column, const QString& meaning) {
        auto* label = Make<Label>(name, strip);
        label->setFont(ToQFont({.Points = 7.5, .Bold = true}));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Measured once, here, whereas the heads measure at each paint. The list must already have
        // its final font.
        label->setGeometry(BoundsOf(Spans[column], *list_, ButtonHeight));
        label->setToolTip(meaning);
        return label;
    };
    calcutta_ = total("lblTC", CalcuttaColumn, "Total of Calcutta auctions");
    tickets_ = total("lblTB", TicketsColumn, "Break pool tickets sold");
    balance_ = total("lblBD", BalanceColumn, "Total balance due");
    return strip;
}

void RosterTable::Show(std::optional<int> selectedPosition) {
    // The lines are replaced before ShowLines, because the list reads them back through its
    // callback.
    lines_.clear();
    for (const int position : RosterPositions(state_.mytour))
        lines_ << RosterLine(state_, position);
    list_->ShowLines(static_cast<int>(lines_.size()),
                     selectedPosition ? std::optional(*selectedPosition - 1) : std::nullopt);

    const RosterTotals totals = TotalsOf(state_);
    calcutta_->setText(FormatNumber(totals.Calcutta, u"#####0"));
    tickets_->setText(QString::number(totals.Tickets));
    balance_->setText(FormatMoney(totals.Balance));
}

} // namespace players
