/*
 * Turns a table into lines of text, as an HTML page or as a dump with spaces or tabs, and replaces
 * the target file with them. ExportGrid picks the folder and clears leftovers, one of the two line
 * builders lays out the cells, and WriteAndOpen encodes, saves and opens the result.
 */
#include "stats/exports.h"

#include "base/dates.h"
#include "base/files.h"

namespace stats {
namespace {

constexpr auto EndOfLine = "\r\n";

QString Escaped(QString text) {
    // The ampersand has to go first: replaced last, it would turn the &lt; just made into &amp;lt;
    // and the page would show the code instead of the sign.
    return text.isEmpty() ? "&nbsp" : text.replace(u'&', "&amp;").replace(u'<', "&lt;").replace(u'>', "&gt;");
}

void AddHtmlRow(QStringList& lines, const QStringList& cells, const QString& indent, const QString& tag) {
    lines << "<TR>";
    for (const QString& cell : cells)
        lines << indent + "<" + tag + " nowrap align='center'><font size='1'>" + Escaped(cell) + "</FONT></" + tag +
                     ">";
    lines << "</TR>";
}

QStringList HtmlLines(const Table& table) {
    QStringList headers;
    for (const Column& column : table.Columns)
        headers << column.Header;
    QStringList lines{"<HTML><HEAD></HEAD><BODY>", "<TABLE BORDER=1 FONTSIZE=-1 BGCOLOR=#e8e8e8 CELLPADDING=2>"};
    AddHtmlRow(lines, headers, "  ", "TH");
    for (const Row& row : table.Rows)
        AddHtmlRow(lines, row.Cells, " ", "TD");
    return lines << "</BODY></HTML>";
}

QStringList DumpLines(const Table& table, bool tabs) {
    QStringList lines;
    // The spaced dump starts with its header and a blank line, or with the blank line alone when
    // there is no header; the tabbed one starts with the first row.
    if (!tabs)
        lines = table.DumpHeader.isEmpty() ? QStringList{""} : QStringList{table.DumpHeader, ""};
    for (const Row& row : table.Rows) {
        QStringList cells;
        // Cells and columns pair up by index, so a row must not have more cells than the table has
        // columns. Padding is cut only for tabs, since in the spaced dump it keeps the columns
        // aligned.
        for (int column = 0; column < row.Cells.size(); ++column) {
            if (table.Columns[column].InTextDump)
                cells << (tabs ? row.Cells[column].trimmed() : row.Cells[column]);
        }
        lines << cells.join(tabs ? u'\t' : u' ');
    }
    return lines;
}

void WriteAndOpen(AppState& state, const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += ToCodePage(line) + EndOfLine;
    const Replacement replaced = ReplaceFile(path, bytes);
    // After a failure nothing is opened, as the path may hold an older export or no file. An
    // unconfirmed write still goes on to be opened.
    if (replaced.Failed) {
        state.prompts.Tell(NotAbleToSave("Export", path));
        return;
    }
    if (state.unconfirmedWrites.Tells(path, replaced))
        state.prompts.Tell(SavedUnconfirmed("Export", path));
    state.shell.OpenOwnFile(path, state.prompts);
}

} // namespace

void ExportGrid(AppState& state, const Table& table, ExportFormat format) {
    // An export killed in mid-write left its temporary beside it: a page's name changes by the minute, and the HTML
    // folder holds nothing but pages, so each export takes away every temporary there.
    if (format == ExportFormat::Html) {
        RemoveLeftoversIn(state.folders.HtmlFolder);
        const QString name = state.mytour.TourName.Trimmed() + "_" + FormatDate(state.clock.Now(), "hh_mm") + ".htm";
        WriteAndOpen(state, state.folders.HtmlFolder + name, HtmlLines(table));
    } else {
        const QString path = state.folders.DataFolder + "DataDump.txt";
        RemoveLeftoversOf(path);
        WriteAndOpen(state, path, DumpLines(table, format == ExportFormat::Tab));
    }
}

} // namespace stats
