#pragma once

// Reading what a report drew, and what a printer made of it. Only the folders from reports/ on can include this.

#include "reports/ui/page_painter.h"
#include "reports/ui/printers.h"
#include "support/matchers.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

inline reports::PrintTarget BlankPaper(reports::Paper paper = reports::Paper::Letter) {
    return {reports::PrintedSize(paper), reports::PaintedMetrics()};
}

/// The marks of one kind on a page, which counts from 1, in drawing order.
template <typename Kind>
std::vector<Kind> MarksOf(const reports::PrintTarget& target, int page = 1) {
    std::vector<Kind> marks;
    for (const reports::Mark& mark : target.Pages().at(page - 1)) {
        if (const auto* found = std::get_if<Kind>(&mark))
            marks.push_back(*found);
    }
    return marks;
}

inline QStringList TextsOf(const reports::PrintTarget& target, int page = 1) {
    QStringList texts;
    for (const auto& mark : MarksOf<reports::TextMark>(target, page))
        texts << mark.Text;
    return texts;
}

/// The first text that contains `part`.
inline reports::TextMark TextWith(const reports::PrintTarget& target, const QString& part, int page = 1) {
    for (const auto& mark : MarksOf<reports::TextMark>(target, page)) {
        if (mark.Text.contains(part))
            return mark;
    }
    throw std::runtime_error("Nothing printed mentions " + part.toStdString());
}

/// The texts that leave their page or run into another. Rules made of hyphens may do the first.
inline QStringList Misprints(const reports::PrintTarget& target) {
    const auto body = [](const reports::TextMark& text) {
        const double size = text.Font.Points * TwipsPerPoint;
        return QRectF(text.At.X, text.At.Y + 0.25 * size, text.Width, 0.75 * size);
    };
    const QRectF paper(0, 0, target.Width(), target.Height());
    QStringList misprints;
    for (int page = 1; page <= std::ssize(target.Pages()); ++page) {
        const auto texts = MarksOf<reports::TextMark>(target, page);
        for (auto text = texts.begin(); text != texts.end(); ++text) {
            if (!paper.contains(body(*text)) && !text->Text.startsWith("-----"))
                misprints << text->Text + " leaves the page";
            for (auto earlier = texts.begin(); earlier != text; ++earlier) {
                if (body(*earlier).intersects(body(*text)))
                    misprints << text->Text + " runs into " + earlier->Text;
            }
        }
    }
    return misprints;
}

/// Two printers that write a PDF file: "Laser", the default, and "Plotter", which alone takes 11 x 17.
class PdfPrinters final : public reports::Printers {
public:
    QStringList Installed{"Laser", "Plotter"};

    QStringList Names() const override { return Installed; }
    QString DefaultName() const override { return "Laser"; }
    bool TakesTabloid(const QString& name) const override { return name == "Plotter"; }

    std::unique_ptr<QPrinter> Open(const QString& name) const override {
        if (!Installed.contains(name))
            return nullptr;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFileName(Path());
        return printer;
    }

    /// Of the last job.
    QString Path() const { return tray_.filePath("job.pdf"); }

    /// The text of each page of the last job; none when nothing was printed.
    QStringList PagesRead() const {
        QProcess reader;
        reader.start("pdftotext", {"-layout", Path(), "-"});
        reader.waitForFinished();
        QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f');
        pages.removeLast();
        return pages;
    }

private:
    QTemporaryDir tray_;
};
