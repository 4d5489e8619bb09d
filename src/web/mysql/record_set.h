#pragma once

#include "web/mysql/client_error.h"
#include "web/mysql/connection.h"
#include "web/mysql/field.h"
#include "web/mysql/pending_values.h"
#include "web/mysql/stored_result.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace web::mysql {

enum class EditState { None = 0, Editing, Adding, Deleted };

enum class BookmarkOrder { Less = 0, Equal, Greater, NotComparable = 4 };

enum class FindMethod {
    /// Stays on the row found, and leaves a change in progress as it is.
    MoveKeepingEdits = 0,
    /// Comes back to where it was.
    TestOnly,
    /// Settles a change in progress, then stays on the row found.
    Move,
};

enum class SaveOption { Overwrite = 0, Append };

/// Which rows and columns `GetRows` takes, and how it lays them out.
struct RowSelection {
    /// 0 for all.
    int Rows = 0;
    /// The first row's number; 0 for the beginning.
    int Start = 0;
    /// Names or numbers; none for all.
    QStringList Fields = {};
    /// Whether the result is indexed [column][row] rather than [row][column].
    bool FieldsInFirstSubscript = true;
    bool FieldNamesFirst = false;
};

/// How rows are written as delimited text.
struct TextLayout {
    /// 0 for all.
    int NumRows = 0;
    QString ColumnDelimiter = "\t";
    QString RowDelimiter = "\r\n";
    /// Stands for Null, and is never escaped.
    QString NullExpr = {};
    bool EscapeValues = false;
    bool FieldNamesFirst = false;
};

/// The result of one statement, held whole on the client. Rows count from 1 and keep their numbers, which serve as
/// bookmarks, as long as it is open: a deleted row is only stepped over, and an added one does not appear.
/// Misuse throws a `Failure`; what the server refuses affects 0 rows and is left in the connection's `Error()`.
class MYSQL_RS {
public:
    // What `AbsolutePosition` gives when it has no row's number to give.
    static constexpr int NoPosition = -1;
    static constexpr int AtEof = -2;
    static constexpr int AtBof = -3;

    static constexpr int NotFound = -1;
    static constexpr int NothingPending = -1;

    // Opening and closing. Destruction drops a change in progress unwritten.

    /// Without `source` it runs `Source()`; without `connection`, on `ActiveConnection()`.
    ObjectState OpenRs(const QString& source = {}, std::shared_ptr<MYSQL_CONNECTION> connection = nullptr);
    void CloseRecordset();
    void Requery();

    ObjectState State() const { return state_; }
    /// The rows that the statement found or changed.
    int AffectedRecords() const { return affectedRecords_; }
    const QString& QueryString() const { return queryText_; }
    const QString& Source() const { return queryText_; }
    void SetSource(const QString& source);
    const std::shared_ptr<MYSQL_CONNECTION>& ActiveConnection() const { return connection_; }
    void SetActiveConnection(std::shared_ptr<MYSQL_CONNECTION> connection);

    // Kept for the caller; they have no effect.
    int CursorType() const { return cursorType_; }
    void SetCursorType(int type) { cursorType_ = type; }
    int LockType() const { return lockType_; }
    void SetLockType(int type) { lockType_ = type; }
    int CursorLocation() const { return cursorLocation_; }
    void SetCursorLocation(int location) { cursorLocation_ = location; }

    // Contents

    int RecordCount() const { return result_.RowCount() - static_cast<int>(deletedRows_.size()); }
    int FieldCount() const { return result_.FieldCount(); }
    int TableCount() const { return static_cast<int>(TableNames().size()); }
    QString Table() const { return TableNames().join(','); }
    /// A column of the current row, by name or by number from 0. Every call binds and returns the same object.
    MYSQL_FIELD& Fields(const QVariant& indexKey);

    // Moving. A move settles a change in progress: it is written under the connection's `AutoUpdate`, else dropped.

    bool BOF() const { return RecordCount() == 0 || position_ == 0; }
    bool Eof() const { return RecordCount() == 0 || position_ > result_.RowCount(); }
    int AbsolutePosition() const;
    void SetAbsolutePosition(int position);
    int Bookmark() const { return AbsolutePosition(); }
    void SetBookmark(int bookmark);
    static BookmarkOrder CompareBookmarks(const QVariant& first, const QVariant& second);

    void MoveFirst();
    void MoveLast();
    void MovePrevious();
    void MoveNext();
    /// Counts from row `start` when there is one, and stops without failing on running out of rows.
    void Move(int numRecords, int start = 0);

    // Editing. These return the number of rows written.

    EditState EditMode() const { return IsRowDeleted(position_) ? EditState::Deleted : editMode_; }
    /// Begins a new row, to be filled through `Fields` and written by `Update`.
    int AddNew();
    /// Inserts at once. The values are SQL literals: they are neither quoted nor escaped.
    int AddNew(const QStringList& fieldList, const QVariantList& values);
    int AddNew(const QString& fieldList, const QString& values);
    /// Writes the change or the new row in progress; `NothingPending` when there is none.
    int Update();
    int Update(const QStringList& fieldList, const QVariantList& values);
    int Update(const QString& field, const QVariant& value);
    int Delete();
    void CancelUpdate();
    /// The SQL literal of `value` for a column whose `MySqlType` is `type`.
    QString DbTick(const QVariant& value, int type) const;

    // Searching. These return the row's number, or `NotFound`. Fetched values are text, so a number matches none.

    int FindFirst(const QVariant& field, const QVariant& data, FindMethod method = FindMethod::Move);
    int FindLast(const QVariant& field, const QVariant& data, FindMethod method = FindMethod::Move);
    int FindNext(const QVariant& field, const QVariant& data, FindMethod method = FindMethod::Move);
    int FindPrevious(const QVariant& field, const QVariant& data, FindMethod method = FindMethod::Move);

    // Exporting. The position stays; all but `RsToHtmlTable` settle a change in progress as a move does.

    QList<QVariantList> GetRows(const RowSelection& selection = {});
    QString GetString(const TextLayout& layout = {});
    /// One text per row, without the row delimiter. The line of names, when asked for, begins the first text.
    QStringList GetRowString(const TextLayout& layout = {});
    void Save(const QString& destination, SaveOption option = SaveOption::Overwrite, const TextLayout& layout = {});
    QString RsToHtmlTable() const;

    /// A file as a text of one character per byte, the form in which a binary column's value travels.
    static QString ReadBinaryFromFile(const QString& fileName);
    /// False, and no file, for an empty text.
    static bool SaveBinaryToFile(const QString& contents, const QString& fileName);

private:
    friend class MYSQL_CONNECTION;
    friend class MYSQL_FIELD;

    enum Direction { Backward = -1, Forward = 1 };

    void RequireOpen(const char* source) const;
    void RequireClosed(const char* source) const;
    void RequireConnection(const char* source) const;
    void RequireCurrentRow(const char* source) const;

    void OpenRecordset(const QString& statement);
    void ResetState();
    QStringList TableNames() const;
    QStringList ColumnNames() const;
    bool IsRowDeleted(int row) const { return deletedRows_.contains(row); }
    /// The row's own pending value where it has one, else the fetched one.
    QVariant ShownValue(int row, int column) const;

    void MoveTo(int row);
    int Edge(Direction direction) const { return direction == Forward ? result_.RowCount() + 1 : 0; }
    int NextLiveRow(int row, Direction direction) const;
    void MoveToEnd(Direction end, const char* source);
    void Step(Direction direction, const char* source);
    bool IsPastEnd(Direction direction) const { return direction == Forward ? Eof() : BOF(); }

    MYSQL_UPDATE_FIELDS* BeginChange();
    MYSQL_UPDATE_FIELDS& NewRow();
    void EndChange();
    void SettleEdits();
    void DropPendingEdit();
    void RequireOneTable(const char* source) const;
    void RequireReadyToAdd() const;
    QString TargetTable(Misuse whenNone, const char* source) const;
    int Insert(const QString& table, const QString& columns, const QString& values);
    int WriteEdit();
    int WriteNewRow();
    int DoAdd();
    int DoUpdate();
    int DoDelete();
    QString Literal(const MYSQL_UPDATE_FIELD& field) const;
    QString BuildSetList();
    QString BuildWhereClause(int row) const;
    void MarkEditsWritten();

    int Find(int after, Direction direction, const QVariant& field, const QVariant& data, FindMethod method,
             const char* source);
    int SearchColumn(const QVariant& field, const char* source) const;

    QList<QVariantList> Walk(int start, int limit, const QList<int>& columns);
    QList<int> AllColumns() const;
    QStringList DelimitedRows(const TextLayout& layout);

    std::shared_ptr<MYSQL_CONNECTION> connection_;
    MYSQL_FIELD field_{*this};
    ObjectState state_ = ObjectState::Closed;
    QString queryText_;
    StoredResult result_;
    int affectedRecords_ = 0;
    /// 0 before the first row, one more than the row count after the last.
    int position_ = 0;

    EditState editMode_ = EditState::None;
    int editRow_ = 0;
    MYSQL_UPDATE pendingAdds_;
    MYSQL_UPDATE pendingEdits_;
    /// The values that the server has accepted since the fetch; they matter where they changed a row's key.
    QHash<int, MYSQL_UPDATE_FIELDS> writtenEdits_;
    QSet<int> deletedRows_;

    int cursorType_ = 0;
    int lockType_ = 0;
    int cursorLocation_ = 0;
};

} // namespace web::mysql
