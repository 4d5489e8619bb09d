/*
 * Turns the rows of a record set into lists, delimited text, an HTML table or a file, and carries
 * whole files to and from text values. GetRows and DelimitedRows both read through Walk, which
 * moves the record set's own position and puts it back at the end, while RsToHtmlTable counts
 * through the rows without touching it. GetString, GetRowString and Save build on DelimitedRows,
 * and both methods that write a file end in WriteText.
 */
#include "base/files.h"
#include "base/text.h"
#include "web/mysql/record_set.h"
#include "web/mysql/sql_value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <numeric>

namespace web::mysql {

namespace {

// The first row sets the number of columns, so no later row may be wider. Two rows of three values
// become three lists of two, and no rows at all give no columns, because `value(0)` is then an
// empty list.
QList<QVariantList> TransposeArray(const QList<QVariantList>& rows) {
    QList<QVariantList> columns(rows.value(0).size());
    for (const QVariantList& row : rows) {
        for (qsizetype column = 0; column < row.size(); ++column)
            columns[column] << row[column];
    }
    return columns;
}

QString DelimitedValue(const QVariant& value, const TextLayout& layout, const MYSQL_CONNECTION& connection) {
    // The replacement for Null goes out as it stands, even when the layout asks for escaped
    // values.
    if (IsNull(value))
        return layout.NullExpr;
    return layout.EscapeValues ? connection.Esc(value.toString()) : value.toString();
}

QString HtmlCell(const QVariant& value) {
    const QString text = value.toString();
    // Null, Empty and blank text all become a non-breaking space, so that the cell is not left
    // without content. Other text is escaped, so a "<" in the data shows as a character and does
    // not open a tag.
    return "<td>" + (text.trimmed().isEmpty() ? "&nbsp;" : text.toHtmlEscaped()) + "</td>";
}

// Whether the file is open tells the two kinds of failure apart: one that could not be opened is a
// matter of access, one that failed later is a matter of writing. It must therefore be called
// before the file is closed.
[[noreturn]] void RaiseFileError(const QFile& file) {
    throw Failure(file.isOpen() ? Failure::InputOutput : Failure::FileAccess, file.errorString());
}

/// The most that one value carries to the server; a file that holds more is not read.
constexpr qint64 LargestValue = qint64{1} << 30;

void WriteText(const QString& fileName, QIODevice::OpenMode mode, const QString& text) {
    // Opened, a pipe or a device would keep the program waiting for the other end.
    if (NotAFileAt(fileName))
        throw Failure(Failure::FileAccess, QDir::toNativeSeparators(fileName) + ": it is no ordinary file");
    QFile file(fileName);
    const QByteArray bytes = ToCodePage(text);
    // The order matters, as each part needs the one before it. A short write counts as a failure,
    // and the flush brings out errors that buffered data would otherwise meet when the file
    // closes, where nobody asks for them.
    if (!file.open(QIODevice::WriteOnly | mode) || file.write(bytes) != bytes.size() || !file.flush())
        RaiseFileError(file);
}

} // namespace

QList<int> MYSQL_RS::AllColumns() const {
    // With three fields the list is made three long and then filled with 0, 1, 2, as columns count
    // from 0.
    QList<int> columns(FieldCount());
    std::iota(columns.begin(), columns.end(), 0);
    return columns;
}

/// The values of up to `limit` rows from row `start` on; 0 stands for all rows, and for the first.
QList<QVariantList> MYSQL_RS::Walk(int start, int limit, const QList<int>& columns) {
    // The walk uses the ordinary moves, so leaving the current row settles its edits just as a
    // caller's move would. MoveFirst throws on a set without records, which is why callers test
    // RecordCount first.
    const int remembered = position_;
    if (start > 0)
        SetAbsolutePosition(start);
    else
        MoveFirst();

    QList<QVariantList> rows;
    // The limit is tested after each move: with start 3 and limit 2, rows 3 and 4 are taken and
    // the position has reached the next live row when the loop ends.
    for (; !Eof() && (limit <= 0 || rows.size() < limit); MoveNext()) {
        QVariantList& row = rows.emplace_back();
        for (const int column : columns)
            row << ShownValue(position_, column);
    }
    // Set directly and not through MoveTo, so going back settles no edits a second time.
    position_ = remembered;
    return rows;
}

QList<QVariantList> MYSQL_RS::GetRows(const RowSelection& selection) {
    return WhileExecuting("GetRows", [&]() -> QList<QVariantList> {
        RequireOpen("GetRows");
        if (RecordCount() == 0)
            return {};

        QList<int> columns;
        QVariantList headings;
        // Headings and column numbers are gathered in step, so a heading stands at the same index
        // as its values in each row.
        for (const QString& field : selection.Fields.isEmpty() ? ColumnNames() : selection.Fields) {
            columns << result_.ColumnIndexOf(field.trimmed());
            headings << field.trimmed();
        }
        // When no fields are named, the columns go by number. Looked up by name, two columns
        // called "id" would both give the first of them, and a column named "2" would be taken for
        // column number 2.
        QList<QVariantList> rows =
            Walk(selection.Start, selection.Rows, selection.Fields.isEmpty() ? AllColumns() : columns);
        // The headings join before any transposing, so in the transposed form each column's list
        // begins with its own name. They come on top of the row limit: a limit of 10 can give 11
        // entries.
        if (selection.FieldNamesFirst)
            rows.prepend(headings);
        return selection.FieldsInFirstSubscript ? TransposeArray(rows) : rows;
    });
}

QStringList MYSQL_RS::DelimitedRows(const TextLayout& layout) {
    RequireOpen("GetString");
    // Returning here also keeps `lines.first()` below from being called on an empty list.
    if (RecordCount() == 0)
        return {};

    QStringList lines;
    for (const QVariantList& row : Walk(0, layout.NumRows, AllColumns())) {
        QStringList texts;
        for (const QVariant& value : row)
            texts << DelimitedValue(value, layout, *connection_);
        lines << texts.join(layout.ColumnDelimiter);
    }
    // The headings share the first entry with the first row, so the list keeps one entry per row.
    // Columns a and b with "," and ";" as delimiters give "a,b;1,2" as that entry.
    if (layout.FieldNamesFirst)
        lines.first().prepend(ColumnNames().join(layout.ColumnDelimiter) + layout.RowDelimiter);
    return lines;
}

QString MYSQL_RS::GetString(const TextLayout& layout) {
    return WhileExecuting("GetString", [&] {
        QString text;
        // The row delimiter follows every row, the last one included.
        for (const QString& line : DelimitedRows(layout))
            text += line + layout.RowDelimiter;
        return text;
    });
}

QStringList MYSQL_RS::GetRowString(const TextLayout& layout) {
    return WhileExecuting("GetRowString", [&] { return DelimitedRows(layout); });
}

void MYSQL_RS::Save(const QString& destination, SaveOption option, const TextLayout& layout) {
    WhileExecuting("Save", [&] {
        RequireOpen("Save");
        if (destination.trimmed().isEmpty())
            throw ClientError(Misuse::InvalidDestination, "Save");
        // An enum can hold a number outside its named values by way of a cast, so the option is
        // tested before anything is written.
        if (option != SaveOption::Overwrite && option != SaveOption::Append)
            throw ClientError(Misuse::InvalidSaveOption, "Save");
        // The text is complete before WriteText opens the file, so a failure while reading the
        // rows leaves an existing file as it was. A set without records still writes the closing
        // line break.
        WriteText(destination, option == SaveOption::Append ? QIODevice::Append : QIODevice::Truncate,
                  GetString(layout) + "\r\n");
    });
}

QString MYSQL_RS::RsToHtmlTable() const {
    RequireOpen("RsToHtmlTable");
    if (result_.RowCount() == 0)
        return {};

    QString html = "<table border=1>";
    // Row 0 lies just before the first row, so the search from there finds the first live one.
    // Past the last live row NextLiveRow gives the edge, which HasRow refuses. If all rows are
    // deleted, the table comes out without rows.
    for (int row = NextLiveRow(0, Forward); result_.HasRow(row); row = NextLiveRow(row, Forward)) {
        html += "<tr>";
        for (int column = 0; column < FieldCount(); ++column)
            html += HtmlCell(ShownValue(row, column));
        html += "</tr>\r\n";
    }
    return html + "</table>\r\n";
}

QString MYSQL_RS::ReadBinaryFromFile(const QString& fileName) {
    return WithHeading("ReadBinaryFromFile", "Error While Reading: " + fileName, [&] {
        const QString tooLarge = QDir::toNativeSeparators(fileName) + ": it holds more than " +
                                 QString::number(LargestValue) +
                                 " bytes, the most that one value carries to the server";
        // A file that is too large is refused by its size, unread.
        if (IsOrdinaryFile(fileName) && QFileInfo(fileName).size() > LargestValue)
            throw Failure(Failure::FileAccess, tooLarge);
        // The limit is one byte above the largest value, so that contents of 1073741825 bytes can
        // be told from the 1073741824 that are still allowed. The test below needs that extra byte
        // when the size asked for beforehand did not settle the matter.
        const FileContents contents = ReadFile(fileName, LargestValue + 1);
        if (contents.Error)
            throw *contents.Error;
        if (contents.Bytes.size() > LargestValue)
            throw Failure(Failure::FileAccess, tooLarge);
        return FromCodePage(contents.Bytes);
    });
}

bool MYSQL_RS::SaveBinaryToFile(const QString& contents, const QString& fileName) {
    // False means that there was nothing to write, and a file of that name stays untouched. A
    // write that fails is raised by WriteText.
    if (contents.isEmpty())
        return false;
    WithHeading("SaveBinaryToFile", "Error While Saving: " + fileName,
                [&] { WriteText(fileName, QIODevice::Truncate, contents); });
    return true;
}

} // namespace web::mysql
