/*
 * Builds the print dialog and keeps its controls in step with the choice made. The constructor
 * creates the controls, then calls `Refresh`, which derives their look from the request, the
 * printer and the copies. Clicks change those values through `ChooseReport`, `ChoosePrinter` or
 * `AddCopies`, which end in `Refresh` unless a change is refused. The caller reads the result
 * through the accessors, and the scorecard style is written straight to the caller's variable.
 */
#include "reports/ui/chooser_window.h"

#include "reports/choices.h"
#include "toolkit/form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QRadioButton>

namespace reports {
namespace {

using enum ReportId;
using toolkit::Form;
using toolkit::Indexed;

constexpr TwipsSize WindowSize{5505, 4920};
constexpr int MaxCopies = 10;
constexpr Typeface SmallPrint{Face::Sans, 6.75, true};
constexpr Color OptionInk = Rgb(0, 192, 192);
constexpr Color LineInk = Rgb(192, 255, 255);

struct Option {
    ReportId Id;
    const char* Caption;
    int Top;
    /// Those beside the printer list stop short of it.
    int Width = 1755;
};

// The short scorecard has no entry, as it shares the last one with the full card; the style row
// tells them apart.
constexpr Option Options[]{
    {Chart, "8.5 x 11 Chart", 390},
    {TourSheet, "8.5 x 11 Tour", 660},
    {LargeTourSheet, "11 x 17 Tour", 930},
    {MatchResults, "Results/scores", 1200},
    {Roster, "Roster list", 1470},
    {Ranking, "Ranking", 1740},
    {Flyer, "Flyer", 2010, 1230},
    {BreakPool, "Break pool", 2280, 1230},
    {CalcuttaReceipt, "Calcutta Receipt", 2550, 1650},
    {CalcuttaReport, "Calcutta report", 2820, 1650},
    {CalcuttaListing, "Calcutta Listing", 3090, 1650},
    {HandicapTable1, "Handicap Table #1", 3360},
    {HandicapTable2, "Handicap Table #2", 3645},
    {HandicapTable3, "Handicap Table #3", 3930},
    {ScorecardFull, "Scorecard", 4215, 1230},
};

QRadioButton* PutOption(QWidget* parent, const QString& name, const TwipsRect& place, const char* caption, Color ink) {
    auto* option = Form(parent).Put<QRadioButton>(name, place, caption);
    option->setFont(toolkit::ToQFont(SmallPrint));
    toolkit::SetForeColor(option, ink);
    // Read after the ink is set and changed in one role only, so the rest of the button's colours
    // carry over.
    QPalette palette = option->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0x55, 0x5A, 0x5F));
    option->setPalette(palette);
    return option;
}

} // namespace

// `request` must name a report listed in `Options`, because `Refresh` looks up its button. Either
// scorecard therefore comes in as `ScorecardFull`.
frmPrint::frmPrint(AppState& state, const Printers& printers, ReportRequest request, ReportId& scorecardStyle,
                   QWidget* parent)
    : Dialog("frmPrint", "Kordavex / Tournament Printing", parent), state_(state), printers_(printers),
      request_(std::move(request)), scorecardStyle_(scorecardStyle) {
    SetSize(WindowSize, toolkit::ScreenSpot::UpperThird);
    const Form form(this);
    // Put first, since later siblings are stacked above earlier ones in Qt and the background
    // fills the whole window.
    form.Put<toolkit::Picture>({}, {0, 0, WindowSize.Width, WindowSize.Height}, "dialog-background");
    form.Put<toolkit::Picture>("ImaLog", {2505, 630, 2275, 780}, state.presentation.Art("logo"));
    printingLine_ =
        form.Caption("lblSP", {210, 105, 5085, 270}, {}, {{Face::Serif, 8.25, true}, LineInk, Qt::AlignCenter});
    form.Caption("lblReport", {435, 4530, 1590, 225}, "I need another report",
                 {{.Family = Face::Serif, .Underline = true}, LineInk})
        ->OnClick(state.errors.Guarded("lblmail", [&state] { AskForAnotherReport(state); }));

    AddReportOptions();
    AddStyleRow();
    AddPrinterList();
    AddButtons();
    // Has to come last, as it touches controls from all four steps above.
    Refresh();
}

ReportRequest frmPrint::Chosen() const {
    ReportRequest chosen = request_;
    // Only here does the shared scorecard option turn into the style that was picked.
    if (chosen.Id == ScorecardFull)
        chosen.Id = scorecardStyle_;
    return chosen;
}

std::optional<QString> frmPrint::PrinterName() const {
    // "Display only" is the last entry and is known by its position, so its text is never
    // compared.
    if (printerList_->currentIndex() == printerList_->count() - 1)
        return std::nullopt;
    return printerList_->currentText();
}

void frmPrint::AddReportOptions() {
    options_ = new QButtonGroup(this);
    for (const auto& [id, caption, top, width] : Options) {
        // The enum value serves as the button's number, which lets the click handler turn it
        // straight back into a `ReportId`.
        const int number = static_cast<int>(id);
        auto* option = PutOption(this, Indexed("Option2", number), {405, top, width, 225}, caption, OptionInk);
        option->setEnabled(IsOffered(state_.mytour, id, request_.Id));
        options_->addButton(option, number);
    }
    // `idClicked` comes from clicks, not from `setChecked`, so `Refresh` can check a button
    // without starting this again.
    connect(options_, &QButtonGroup::idClicked, this, [this](int number) { ChooseReport(ReportId{number}); });
}

void frmPrint::AddStyleRow() {
    styleRow_ = Form(this).Put<QWidget>("FraStyle", {1665, 4215, 3435, 225});
    const auto add = [this](int index, ReportId style, const char* caption, const char* tip) {
        // The row is the parent of these buttons. Qt makes radio buttons exclusive among siblings,
        // so picking a style leaves the chosen report checked.
        auto* option =
            PutOption(styleRow_, Indexed("OptStyle", index), {index * 1095, 0, 1095, 225}, caption, LightGrey);
        option->setToolTip(tip);
        option->setChecked(style == scorecardStyle_);
        // Stored at the click, so the style lasts even when the dialog is cancelled.
        connect(option, &QRadioButton::clicked, this, [this, style] { scorecardStyle_ = style; });
    };
    add(0, ScorecardFull, "Full page", "8 1/2 x 11 print size");
    add(1, ScorecardShort, "Short", "8 1/2 x 5 1/2 print size");
}

void frmPrint::AddPrinterList() {
    const Form form(this);
    form.Caption("Label2", {2655, 1890, 1635, 210}, "Select printer", {SmallPrint, LightGrey, Qt::AlignCenter});
    printerList_ = form.Put<QComboBox>("Combo1", {1830, 2145, 3285, 315});
    printerList_->setFont(toolkit::ToQFont({Face::Serif}));
    // Each printer is inserted at the front, which keeps this entry last, as `PrinterName`
    // requires. The names end up in reverse order.
    printerList_->addItem("Display only");
    for (const QString& name : printers_.Names())
        printerList_->insertItem(0, name);
    const int usual = printerList_->findText(printers_.DefaultName());
    // `findText` gives -1 when the usual printer is not in the list; "Display only" is then
    // selected.
    printerList_->setCurrentIndex(usual >= 0 ? usual : printerList_->count() - 1);
    connect(printerList_, &QComboBox::activated, this, state_.errors.Guarded("combo1C", [this] { ChoosePrinter(); }));
}

void frmPrint::AddButtons() {
    const Form form(this);
    form.Button("cmdPrint", {2100, 2700, 975, 480}, "Print", [this] { accept(); })->setFocus();
    printerButtons_ = {
        form.Button("cmdLeftRight_0", {3225, 2730, 330, 225}, "<", [this] { AddCopies(-1); }),
        form.Button("cmdLeftRight_1", {3660, 2730, 330, 225}, ">", [this] { AddCopies(+1); }),
        form.Button("cmdCancel", {4140, 2700, 975, 480}, "Cancel", [this] { reject(); }),
    };
    copiesLabel_ = form.Caption("Label1", {3165, 3000, 885, 195}, {}, {SmallPrint, LightGrey, Qt::AlignCenter});
}

void frmPrint::ChooseReport(ReportId report) {
    const auto printer = PrinterName();
    // The large sheet is refused only for a printer that can't take it. With "Display only" there
    // is no printer to ask, so it passes.
    if (report == LargeTourSheet && printer && !printers_.TakesTabloid(*printer)) {
        state_.prompts.Tell("The currently selected printer does not support this paper size.  "
                            "Please first select 'Display only' to preview.");
        report = TourSheet;
    }
    request_.Id = report;
    Refresh();
}

void frmPrint::ChoosePrinter() {
    options_->button(static_cast<int>(LargeTourSheet))->setEnabled(true);
    const bool displayOnly = !PrinterName();
    // A preview has no copies to count, and `Refresh` turns the copy buttons off with it.
    if (displayOnly)
        copies_ = 1;
    // Going through `ChooseReport` tests the report against the new printer. If the large sheet
    // was chosen for display and the new printer can't take it, the operator is told and gets the
    // normal sheet.
    ChooseReport(displayOnly && request_.Id == LargeTourSheet ? TourSheet : request_.Id);
}

void frmPrint::AddCopies(int more) {
    // Copies stay within 1 to 10: one more at 10 would make 11, so it beeps and nothing changes.
    if (copies_ + more < 1 || copies_ + more > MaxCopies)
        return QApplication::beep();
    copies_ += more;
    Refresh();
}

void frmPrint::Refresh() {
    // Needed when `ChooseReport` has put another report in place of the one clicked; the check
    // mark then moves to it.
    options_->button(static_cast<int>(request_.Id))->setChecked(true);
    printingLine_->setText(PrintingLine(state_.mytour, request_));
    styleRow_->setVisible(request_.Id == ScorecardFull);
    copiesLabel_->setText(copies_ == 1 ? "1 copy" : QString("%1 copies").arg(copies_));
    for (QPushButton* button : printerButtons_)
        button->setEnabled(PrinterName().has_value());
}

} // namespace reports
