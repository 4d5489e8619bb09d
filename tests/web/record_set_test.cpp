/*
 * Exercises the MYSQL_RS record set against a server: moving, searching, editing, adding, deleting
 * and exporting rows, and carrying files in and out of a column. Many tests take their rows from
 * Players(), act on the record set and then compare its own view with what NamesOnServer() reads
 * back. The table starts as 1 Ann, 2 Bob, 3 Cy, 4 Bob, and the doubled name lets searches and
 * deletions be told apart by row. Errors are compared as a number followed by the name of the
 * reporting method.
 */
#include "support/odd_files.h"
#include "web/client_fixture.h"
#include "web/mysql/sql_value.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

namespace web::test {
namespace {

using namespace mysql;
using RecordSet = ClientFixture;

// Rows are numbered from 1, with one position before the first and one after the last. A move that
// overshoots stops there quietly, and one more step the same way raises 40015: Move(2, 3) counts
// from row 3, would reach row 5 and stops at AtEof.
TEST_F(RecordSet, MovesStopAtTheEdgesAndFailBeyondThem) {
    const auto rows = Players();
    rows->Move(2);
    EXPECT_EQ(rows->Fields("name").Value(), "Cy");
    rows->Move(-10);
    EXPECT_EQ(rows->AbsolutePosition(), MYSQL_RS::AtBof);
    EXPECT_EQ(Raised([&] { rows->MovePrevious(); }), "40015 MovePrevious");
    rows->Move(2, 3);
    EXPECT_EQ(rows->AbsolutePosition(), MYSQL_RS::AtEof);
    EXPECT_FALSE(rows->Fields("name").Value().isValid());
    EXPECT_EQ(Raised([&] { rows->MoveNext(); }), "40015 MoveNext");
    EXPECT_EQ(Raised([&] { rows->Move(1, -2); }), "40024 AbsolutePosition");
    rows->Move(-1, -2);
    EXPECT_EQ(rows->Bookmark(), 4);
    // Bookmarks compare as numbers; as text, 10 would sort before 9.
    EXPECT_EQ(MYSQL_RS::CompareBookmarks(10, 9), BookmarkOrder::Greater);

    const auto none = connection->Execute("SELECT * FROM player WHERE id = 0");
    EXPECT_TRUE(none->BOF() && none->Eof());
    EXPECT_EQ(none->AbsolutePosition(), MYSQL_RS::NoPosition);
    EXPECT_EQ(Raised([&] { none->MoveFirst(); }), "40015 MoveFirst");
    EXPECT_EQ(none->FindNext("id", "1"), MYSQL_RS::NotFound);
    EXPECT_EQ(none->GetString({.FieldNamesFirst = true}), "");
}

TEST_F(RecordSet, OpensOnceAndKeepsItsRowsWhenTheConnectionCloses) {
    MYSQL_RS rows;
    EXPECT_EQ(Raised([&] { rows.OpenRs(); }), "40000 OpenRs");
    rows.SetSource("SELECT name FROM player ORDER BY id");
    EXPECT_EQ(Raised([&] { rows.OpenRs(); }), "40001 OpenRs");
    EXPECT_EQ(rows.OpenRs({}, connection), ObjectState::Open);
    EXPECT_EQ(rows.AffectedRecords(), 4);
    EXPECT_EQ(Raised([&] { rows.OpenRs("SELECT 1"); }), "40023 OpenRecordset");

    // Closing and releasing the connection before the move shows that the record set holds its
    // rows itself instead of fetching them on demand.
    connection->CloseConnection();
    connection.reset();
    rows.MoveLast();
    // The reference is used again after CloseRecordset, so the field object has to outlive the
    // rows and then answer with an invalid value.
    const MYSQL_FIELD& name = rows.Fields(0);
    EXPECT_EQ(name.Value(), "Bob");

    rows.CloseRecordset();
    EXPECT_FALSE(name.Value().isValid());
    EXPECT_THAT([&] { rows.GetString(); },
                FailsSaying(QString("Error While Executing GetString\r\nRecordset Closed.")));
}

TEST_F(RecordSet, FieldsAreFoundByNameOrNumberAndDescribeTheirColumn) {
    // The columns are numbered 0 to 4, and two of them differ in name by case alone. Names match
    // without regard to case and the first match wins, so "ID" gives the key "2", as text, and not
    // the decimal.
    const auto rows = connection->Execute("SELECT id, note, name, CAST(1.5 AS DECIMAL(10,2)) AS ID, 7 AS `2` "
                                          "FROM player WHERE id IN (2, 3) ORDER BY player.id");
    EXPECT_EQ(rows->Fields("ID").Value().typeId(), QMetaType::QString);
    EXPECT_EQ(rows->Fields("ID").Value(), "2");
    // A name made of digits is taken as a column number first: "2" is the third column, although
    // the fifth one is called 2.
    EXPECT_EQ(rows->Fields("2").Name(), "name");
    EXPECT_EQ(rows->Fields("name").DefinedSize(), 20);
    EXPECT_EQ(rows->Fields("name").ActualSize(), 3);
    EXPECT_EQ(rows->Fields(3).NumericScale(), 2);
    EXPECT_EQ(rows->Fields(5).MySqlType(), 254);
    EXPECT_FALSE(rows->Fields("missing").Value().isValid());
    EXPECT_TRUE(IsNull(rows->Fields("note").Value()));
    rows->MoveNext();
    EXPECT_EQ(rows->Fields("note").Value(), "");

    rows->Fields(4).SetValue("computed");
    EXPECT_EQ(rows->EditMode(), EditState::None);
}

TEST_F(RecordSet, AChangeIsWrittenByUpdateAndDroppedByAMove) {
    const auto rows = Players();
    EXPECT_EQ(rows->Update(), MYSQL_RS::NothingPending);
    rows->Fields("note").SetValue("first try");
    rows->Fields("name").SetValue("O'Neil");
    // Setting a field again replaces its pending value. The statement lists just the changed
    // columns, in column order and not in the order they were set, and finds the row by its key.
    rows->Fields("NOTE").SetValue(Null());
    EXPECT_EQ(rows->Fields("name").OriginalValue(), "Ann");
    EXPECT_EQ(rows->Update(), 1);
    EXPECT_EQ(connection->QueryString(), R"(UPDATE player SET name='O\'Neil',note=NULL WHERE id='1')");

    rows->MoveNext();
    rows->Fields("name").SetValue("Dropped");
    rows->MoveNext();
    rows->Fields("name").SetValue("Cancelled");
    rows->CancelUpdate();
    EXPECT_EQ(rows->GetRows({.Fields = {"name"}}), (QList<QVariantList>{{"O'Neil", "Bob", "Cy", "Bob"}}));
    EXPECT_EQ(NamesOnServer(), "1|O'Neil 2|Bob 3|Cy 4|Bob");
}

TEST_F(RecordSet, AutoUpdateWritesTheRowBeingLeft) {
    connection->SetAutoUpdate(true);
    const auto rows = Players();
    rows->SetAbsolutePosition(2);
    rows->Delete();
    rows->MoveFirst();
    rows->Fields("name").SetValue("Annie");
    rows->MoveNext();
    EXPECT_EQ(NamesOnServer(), "1|Annie 3|Cy 4|Bob");

    rows->MoveLast();
    rows->Fields("name").SetValue("Bobby");
    // Stepping off the last row with an edit pending raises an error under the name of Update. The
    // edit isn't lost: after the step back, Bobby is on the server.
    EXPECT_EQ(Raised([&] { rows->MoveNext(); }), "40015 Update");
    rows->MovePrevious();
    EXPECT_EQ(NamesOnServer(), "1|Annie 3|Cy 4|Bobby");
}

TEST_F(RecordSet, AChangedKeyNeverAddressesAnotherRow) {
    const auto rows = Players();
    EXPECT_EQ(rows->Update({"id", "name"}, {2, "Clash"}), 0);
    EXPECT_EQ(connection->Error().Number(), 1062);
    EXPECT_EQ(rows->Update("id", 9), 1);
    // The row was read with key 1 and now has key 9. This Update has to look for 9; looking for 1
    // would write nothing.
    EXPECT_EQ(rows->Update("name", "Nine"), 1);
    EXPECT_EQ(NamesOnServer(), "2|Bob 3|Cy 4|Bob 9|Nine");

    EXPECT_EQ(rows->Update("id", 3), 0);
    // The refused change to 3 must not stick as the row's key, or this Delete would remove Cy.
    EXPECT_EQ(rows->Delete(), 1);
    EXPECT_EQ(NamesOnServer(), "2|Bob 3|Cy 4|Bob");
}

TEST_F(RecordSet, APendingChangeBelongsToItsOwnRowOnly) {
    const auto rows = connection->Execute("SELECT id, name FROM player WHERE id IN (2, 3) ORDER BY id");
    rows->Fields("name").SetValue("Zed");
    EXPECT_EQ(rows->FindLast("name", "Zed", FindMethod::TestOnly), 1);
    EXPECT_EQ(rows->RsToHtmlTable().count("Zed"), 1);
    // MoveKeepingEdits makes row 2 current while the edit stays pending on row 1. Fields then
    // shows row 2's own name, yet Update writes to the row that was edited, key 2.
    EXPECT_EQ(rows->FindFirst("name", "Cy", FindMethod::MoveKeepingEdits), 2);
    EXPECT_EQ(rows->Fields("name").Value(), "Cy");
    EXPECT_EQ(rows->Update(), 1);
    EXPECT_EQ(NamesOnServer(), "1|Ann 2|Zed 3|Cy 4|Bob");

    rows->AddNew();
    rows->Fields("name").SetValue("New");
    EXPECT_EQ(rows->FindFirst("name", "New", FindMethod::TestOnly), MYSQL_RS::NotFound);
}

TEST_F(RecordSet, NewRowsReachTheServerAndShowAfterARequery) {
    const auto rows = Players();
    rows->Move(9);
    rows->AddNew();
    EXPECT_EQ(Raised([&] { rows->Update(); }), "40014 DoAdd");
    rows->Fields("name").SetValue("Di");
    EXPECT_EQ(rows->Fields("name").Value(), "Di");
    EXPECT_FALSE(rows->Fields("note").Value().isValid());
    EXPECT_EQ(Raised([&] { rows->AddNew(); }), "40007 AddNew");
    EXPECT_EQ(rows->Update(), 1);
    // Given fields and values, AddNew writes at once and needs no Update. The text form takes
    // values already written as SQL, quotes included; the list form needs as many values as names.
    EXPECT_EQ(rows->AddNew({"id", "name"}, {7, Null()}), 1);
    EXPECT_EQ(rows->AddNew("id,name", "8,'Ed'"), 1);
    EXPECT_EQ(Raised([&] { rows->AddNew({"id", "name"}, {1, 2, 3}); }), "40025 AddNew");

    EXPECT_EQ(rows->RecordCount(), 4);
    rows->Requery();
    EXPECT_EQ(rows->RecordCount(), 7);
    EXPECT_EQ(NamesOnServer(), "1|Ann 2|Bob 3|Cy 4|Bob 5|Di 7|NULL 8|Ed");
}

TEST_F(RecordSet, DeletedRowsKeepTheirNumbersAndAreSteppedOver) {
    const auto rows = Players();
    for (const int row : {2, 3}) {
        rows->SetBookmark(row);
        EXPECT_EQ(rows->Delete(), 1);
    }
    EXPECT_EQ(rows->EditMode(), EditState::Deleted);
    EXPECT_EQ(Raised([&] { rows->Delete(); }), "40007 Delete");
    EXPECT_EQ(Raised([&] { rows->SetAbsolutePosition(2); }), "40024 AbsolutePosition");
    EXPECT_EQ(rows->RecordCount(), 2);
    rows->MovePrevious();
    EXPECT_EQ(rows->AbsolutePosition(), 1);
    // Row 2 was a Bob too but is deleted, and row 4 keeps its number instead of moving up to 2.
    EXPECT_EQ(rows->FindFirst("name", "Bob"), 4);
    EXPECT_EQ(rows->GetRowString().size(), 2);
    EXPECT_EQ(NamesOnServer(), "1|Ann 4|Bob");
}

TEST_F(RecordSet, RowsThatCannotBeIdentifiedAreNotWritten) {
    const auto keyless = connection->Execute("SELECT name FROM player");
    // Without the key in the select list a row can't be singled out: two players are called Bob,
    // and a condition on the name would hit both.
    EXPECT_EQ(Raised([&] { keyless->Delete(); }), "40010 DoDelete");
    EXPECT_EQ(Raised([&] { keyless->Update("name", "All"); }), "40012 DoUpdate");

    const auto joined = connection->Execute("SELECT a.id, b.id, a.name FROM player a, player b");
    EXPECT_EQ(joined->Table(), "a,b");
    EXPECT_EQ(Raised([&] { joined->Update(); }), "40008 Update");
    EXPECT_EQ(NamesOnServer(), "1|Ann 2|Bob 3|Cy 4|Bob");
}

TEST_F(RecordSet, LiteralsFollowTheColumnType) {
    // The column type decides the form, not the value's own type: a date and time given as text is
    // cut to 19:05:09 for type 11, and a bare date gets midnight for type 12. NULL stays unquoted.
    const struct {
        QVariant Value;
        int Type;
        const char* Literal;
    } cases[] = {
        {QDate(2024, 3, 7), 10, "'2024-03-07'"},
        {QTime(19, 5), 11, "'19:05:00'"},
        {QDateTime(QDate(2024, 3, 7), QTime(19, 5)), 12, "'2024-03-07 19:05:00'"},
        {"2024-03-07 19:05:09", 11, "'19:05:09'"},
        {"2024-03-07", 12, "'2024-03-07 00:00:00'"},
        {"abc", 12, "'0000-00-00 00:00:00'"},
        {Null(), 10, "NULL"},
        {"it's", 252, R"('it\'s')"},
    };
    const auto rows = Players();
    for (const auto& each : cases)
        EXPECT_EQ(rows->DbTick(each.Value, each.Type), each.Literal);
}

TEST_F(RecordSet, SearchesMatchExactText) {
    const auto rows = Players();
    EXPECT_EQ(rows->FindLast(" NAME ", "Bob", FindMethod::TestOnly), 4);
    // FindNext starts behind the current row, so repeating it gives 2, 4 and then NotFound. The
    // failed search leaves the position at 4, from where FindPrevious returns to 2.
    EXPECT_EQ(rows->FindNext(1, "Bob"), 2);
    EXPECT_EQ(rows->FindNext(1, "Bob"), 4);
    EXPECT_EQ(rows->FindNext(1, "Bob"), MYSQL_RS::NotFound);
    EXPECT_EQ(rows->FindPrevious(1, "Bob"), 2);
    EXPECT_EQ(rows->FindFirst("name", "ann"), MYSQL_RS::NotFound);
    // The number 1 doesn't match the key, which is held as text, and Null matches nothing,
    // although row 2 has a NULL note.
    EXPECT_EQ(rows->FindFirst("id", 1), MYSQL_RS::NotFound);
    EXPECT_EQ(rows->FindFirst("note", Null()), MYSQL_RS::NotFound);
    EXPECT_EQ(rows->AbsolutePosition(), 2);
    EXPECT_EQ(Raised([&] { rows->FindFirst(3, "x"); }), "40006 FindFirst");
}

TEST_F(RecordSet, ExportsLeaveThePositionAlone) {
    server.Run("UPDATE player SET note = '<it''s> & co' WHERE id = 1; DELETE FROM player WHERE id = 4;");
    const auto rows = Players();
    rows->MoveLast();

    EXPECT_EQ(rows->GetRows({.Start = 2, .Fields = {"name", "0"}}), (QList<QVariantList>{{"Bob", "Cy"}, {"2", "3"}}));
    EXPECT_EQ(rows->GetRows({.Rows = 1, .Start = 3, .FieldsInFirstSubscript = false, .FieldNamesFirst = true}),
              (QList<QVariantList>{{"id", "name", "note"}, {"3", "Cy", ""}}));
    EXPECT_EQ(rows->GetString({.NumRows = 2, .NullExpr = "-", .EscapeValues = true}),
              "1\tAnn\t<it\\'s> & co\r\n2\tBob\t-\r\n");
    // The row delimiter also separates the field names from the first row, so both share one entry
    // and the list has three entries for three rows, not four.
    EXPECT_EQ(rows->GetRowString({.ColumnDelimiter = ",", .RowDelimiter = ";", .FieldNamesFirst = true}),
              (QStringList{"id,name,note;1,Ann,<it's> & co", "2,Bob,", "3,Cy,"}));
    EXPECT_EQ(rows->RsToHtmlTable(), "<table border=1><tr><td>1</td><td>Ann</td><td>&lt;it's&gt; &amp; co</td></tr>\r\n"
                                     "<tr><td>2</td><td>Bob</td><td>&nbsp;</td></tr>\r\n"
                                     "<tr><td>3</td><td>Cy</td><td>&nbsp;</td></tr>\r\n</table>\r\n");
    EXPECT_EQ(rows->AbsolutePosition(), 3);
}

TEST_F(RecordSet, SaveReplacesOrAppends) {
    const QTemporaryDir folder;
    const QString file = folder.filePath("names.txt");
    const auto rows = connection->Execute("SELECT name FROM player ORDER BY id");
    rows->Save(file);
    rows->Save(file, SaveOption::Overwrite, {.NumRows = 1});
    rows->Save(file, SaveOption::Append, {.NumRows = 2});
    EXPECT_EQ(MYSQL_RS::ReadBinaryFromFile(file), "Ann\r\n\r\nAnn\r\nBob\r\n\r\n");

    EXPECT_EQ(Raised([&] { rows->Save(" "); }), "40027 Save");
    EXPECT_EQ(Raised([&] { rows->Save(file, SaveOption{2}); }), "40026 Save");
    EXPECT_TRUE(Raised([&] { rows->Save(folder.path()); }).endsWith(" Save"));
}

TEST_F(RecordSet, EveryByteSurvivesTheWayFromAFileThroughABlobToAFile) {
    const QTemporaryDir folder;
    QFile file(folder.filePath("logo"));
    EXPECT_THAT([&] { MYSQL_RS::ReadBinaryFromFile(file.fileName()); },
                FailsSaying(BeginsWith("Error While Reading: ")));
    EXPECT_FALSE(MYSQL_RS::SaveBinaryToFile("", file.fileName()));
    EXPECT_FALSE(file.exists());

    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    // Unbuffered writing puts the bytes into the file at once. ReadBinaryFromFile opens it by name
    // while this handle is still open and could otherwise miss them.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    file.write(bytes);
    server.Run("ALTER TABLE player MODIFY note BLOB;");
    Players()->Update("note", MYSQL_RS::ReadBinaryFromFile(file.fileName()));

    // The file is now longer than the 256 bytes about to be saved, so a tail would remain if
    // SaveBinaryToFile didn't cut it.
    file.write("an older, longer file's tail");
    file.close();
    EXPECT_TRUE(MYSQL_RS::SaveBinaryToFile(Players()->Fields("note").Value().toString(), file.fileName()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST(RecordSetFiles, APipeIsNeitherReadNorWrittenButRefusedByName) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("logo");
    const Pipe pipe(path);
    const QString named = QDir::toNativeSeparators(path) + ": it is no ordinary file";

    EXPECT_THAT([&] { MYSQL_RS::ReadBinaryFromFile(path); },
                FailsSaying(AllOf(BeginsWith("Error While Reading: "), Mentions(named))));
    EXPECT_THAT([&] { MYSQL_RS::SaveBinaryToFile("Ann", path); },
                FailsSaying(AllOf(BeginsWith("Error While Saving: "), Mentions(named))));
}

TEST(RecordSetFiles, AFileLargerThanAnyValueIsRefusedUnread) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("logo");
    // The file has its full length but takes hardly any disk space. Refusing it by size is quick;
    // reading 40 GiB first would break the time limit below.
    MakeSparseFile(path, FortyGiB);
    QElapsedTimer refused;
    refused.start();

    EXPECT_THAT([&] { MYSQL_RS::ReadBinaryFromFile(path); },
                FailsSaying(AllOf(BeginsWith("Error While Reading: "), Mentions("holds more than"))));
    EXPECT_LT(refused.elapsed(), 2000);
}

} // namespace
} // namespace web::test
