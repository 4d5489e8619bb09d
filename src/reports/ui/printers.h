#pragma once

#include "reports/paper.h"
#include "reports/print_target.h"

#include <QStringList>

#include <memory>

class QPrinter;

namespace reports {

/// The printers of this computer. A test puts PDF files in their place.
class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList Names() const = 0;
    virtual QString DefaultName() const = 0;
    virtual bool TakesTabloid(const QString& name) const = 0;
    /// Null when the printer is gone.
    virtual std::unique_ptr<QPrinter> Open(const QString& name) const = 0;
};

std::unique_ptr<Printers> SystemPrinters();

/// Sends the pages as one job, each reduced to the printable area. Throws a `Failure` when the printer refuses.
void PrintPages(QPrinter& printer, Paper paper, const PrintTarget& target);

} // namespace reports
