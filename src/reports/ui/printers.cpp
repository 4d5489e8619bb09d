/*
 * Finds the printers through Qt and sends finished pages to one of them. PrintPages first has
 * SetDraw fix the paper and its orientation, because the scale is taken from the printable area
 * that results. It then paints the pages through one painter, and Require turns a failed step into
 * an exception.
 */
#include "reports/ui/printers.h"

#include "base/failure.h"
#include "reports/ui/page_painter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace reports {
namespace {

/// Drivers know 11 x 17 inches under two names, one of which lies on its side.
constexpr std::array TabloidSizes{QPageSize::Tabloid, QPageSize::Ledger};

std::optional<QPageSize> TabloidOf(const QPrinterInfo& printer) {
    const QList<QPageSize> sizes = printer.supportedPageSizes();
    for (const auto id : TabloidSizes) {
        // Compares dimensions, not names, so a driver's own name for the size matches too. Tabloid
        // is tried first, and Ledger counts only when Tabloid is not found.
        if (std::ranges::any_of(sizes, [id](const QPageSize& size) { return size.isEquivalentTo(QPageSize(id)); }))
            return QPageSize(id);
    }
    return std::nullopt;
}

class InstalledPrinters final : public Printers {
    QStringList Names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString DefaultName() const override { return QPrinterInfo::defaultPrinterName(); }

    bool TakesTabloid(const QString& name) const override {
        return TabloidOf(QPrinterInfo::printerInfo(name)).has_value();
    }

    std::unique_ptr<QPrinter> Open(const QString& name) const override {
        const QPrinterInfo printer = QPrinterInfo::printerInfo(name);
        return printer.isNull() ? nullptr : std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
    }
};

void SetDraw(QPrinter& printer, Paper paper) {
    QPageSize size(QPageSize::Letter);
    if (paper == Paper::Tabloid)
        size = TabloidOf(QPrinterInfo(printer)).value_or(QPageSize(QPageSize::Tabloid));
    // Ledger is already 17 inches wide and 11 high, so turning it would make the page upright.
    // Tabloid is 11 wide and has to be turned.
    const bool turned = paper != Paper::Letter && size.id() != QPageSize::Ledger;
    printer.setPageSize(size);
    printer.setPageOrientation(turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setColorMode(QPrinter::GrayScale);
}

void Require(bool done, const QPrinter& printer) {
    if (!done)
        throw Failure(Failure::InputOutput, "The printer did not take the document", printer.printerName());
}

} // namespace

std::unique_ptr<Printers> SystemPrinters() {
    return std::make_unique<InstalledPrinters>();
}

void PrintPages(QPrinter& printer, Paper paper, const PrintTarget& target) {
    SetDraw(printer, paper);
    QPainter painter;
    Require(painter.begin(&printer), printer);
    painter.scale(printer.width() / target.Width(), printer.height() / target.Height());
    for (const Page& page : target.Pages()) {
        // Beginning the painter has already started the first page; a newPage before it would put
        // out an empty sheet. Addresses are compared, so equal pages are still told apart.
        if (&page != &target.Pages().front())
            Require(printer.newPage(), printer);
        PaintPage(painter, page);
    }
    // Ended here and not by the destructor, which could not report a failure.
    Require(painter.end() && printer.printerState() != QPrinter::Error, printer);
}

} // namespace reports
