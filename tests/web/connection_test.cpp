/*
 * Tests how a client connection answers a real server: what it records and what it raises. A
 * refusal by the server is read afterwards from the connection's Error, while misuse of the
 * connection comes out as an exception, which Raised turns into "number source". Each test starts
 * from a database made anew with the same four players, so row counts and the next id, 5, do not
 * depend on the order of the tests.
 */
#include "web/client_fixture.h"

namespace web::test {
namespace {

using namespace mysql;
using Connection = ClientFixture;

TEST_F(Connection, RefusalsAreRecordedNotRaisedAndTheNextCallClearsThem) {
    // Starting at -1 shows that a refused statement writes 0 here rather than leaving the variable
    // alone.
    int affected = -1;
    EXPECT_EQ(connection->Execute("SELECT * FROM nowhere", &affected)->State(), ObjectState::Closed);
    EXPECT_EQ(affected, 0);
    EXPECT_EQ(connection->Error().Number(), 1146);
    EXPECT_TRUE(connection->Error().Description().contains("nowhere"));

    connection->Execute("UPDATE player SET note = 'x' WHERE name = 'Bob'", &affected);
    EXPECT_EQ(affected, 2);
    EXPECT_EQ(connection->Error().Number(), 0);
    EXPECT_TRUE(connection->QueryInfo().startsWith("Rows matched: 2"));

    EXPECT_FALSE(connection->SelectDb("nowhere"));
    EXPECT_EQ(connection->Error().Number(), 1049);
    EXPECT_EQ(connection->DefaultDatabase(), PrivateServer::Database);

    EXPECT_EQ(connection->OpenConnection({}, {}, "wrong", {}, server.Port()), ObjectState::Closed);
    EXPECT_EQ(connection->Error().Number(), 1045);
}

TEST_F(Connection, ArgumentsOverrideTheConnectionStringAndTheLoginIsKept) {
    const auto other = MYSQL_CONNECTION::Create();
    // Blanks round names and values are dropped. The server refuses any password but chalk9, so
    // neither the later empty PWD nor password=no displaces it, and the bare uid does no harm. The
    // host in the call below wins over elsewhere.
    other->SetConnectionString("server=elsewhere; Uid=kv2024 ;pwd = chalk9 ;PWD=;password=no;database=halls;uid");
    ASSERT_EQ(other->OpenConnection(PrivateServer::Host, {}, {}, {}, server.Port()), ObjectState::Open);
    EXPECT_EQ(other->DbName(), "halls");

    other->CloseConnection();
    // With the string emptied, the next opening can only use the login kept from the first.
    other->SetConnectionString({});
    other->SetOption(ClientOption::InitCommand, "SET @first = 1");
    other->SetOption(ClientOption::InitCommand, "SET @second = 2");
    ASSERT_EQ(other->OpenConnection({}, {}, {}, {}, server.Port()), ObjectState::Open);
    // The second InitCommand has replaced the first: @first was never set, and its NULL gives an
    // empty column before the tab.
    EXPECT_EQ(other->Execute("SELECT @first, @second")->GetString(), "\t2\r\n");
}

TEST_F(Connection, TheServerGetsNoLocalFileUnlessAllowed) {
    QTemporaryDir folder;
    MYSQL_RS::SaveBinaryToFile("9\tZoe\tnew\n", folder.filePath("rows"));
    const QString load = "LOAD DATA LOCAL INFILE '" + folder.filePath("rows") + "' INTO TABLE player";
    EXPECT_EQ(connection->Execute(load)->AffectedRecords(), 0);

    connection->CloseConnection();
    connection->SetAllowLocalInfile(true);
    connection->OpenConnection({}, {}, {}, {}, server.Port());
    EXPECT_EQ(connection->Execute(load)->AffectedRecords(), 1);
}

TEST_F(Connection, EscapedTextArrivesUnchangedWhateverTheServersDefaults) {
    const QString text = QString("O'Brien \"é€\" \\") + QChar(0) + "\r\n";
    // The server's own defaults take double quotes for names and a backslash for a plain
    // character, so this statement works only if the connection's session follows other rules.
    connection->Execute("INSERT INTO player (note) VALUES (\"" + connection->Esc(text) + "\")");
    EXPECT_EQ(connection->LastInsertID(), 5);
    // HEX is worked out by the server and shows the stored bytes, even if reading the text back
    // were to undo a wrong conversion.
    EXPECT_EQ(server.Rows("SELECT note, HEX(note) FROM player WHERE id = 5"),
              QStringList{text + "|" + text.toUtf8().toHex().toUpper()});

    connection->CloseConnection();
    EXPECT_EQ(connection->Esc("O'Brien", true), R"('O\'Brien')");
}

TEST_F(Connection, ShortcutsRunTheirStatements) {
    connection->BeginTrans();
    connection->Execute("DELETE FROM player");
    connection->RollbackTrans();
    EXPECT_EQ(Players()->RecordCount(), 4);

    // 'n%' finds name and note. LIKE is added to this filter, while the one for the databases
    // brings its own, and the index listing drops its filter.
    EXPECT_EQ(connection->Show(ShowType::Columns, " player ", "'n%'")->RecordCount(), 2);
    EXPECT_EQ(connection->QueryString(), "SHOW COLUMNS FROM player LIKE 'n%'");
    EXPECT_EQ(connection->Show(ShowType::Databases, {}, "like 'hal%'")->RecordCount(), 1);
    EXPECT_EQ(connection->Show(ShowType::Index, "player", "'ignored'")->RecordCount(), 1);
    connection->LockTable(" player ", LockType::ReadLocal);
    EXPECT_EQ(connection->QueryString(), "LOCK TABLES player READ LOCAL");
    connection->UnlockTables();
    connection->Flush(FlushType::Tables);
    EXPECT_EQ(connection->Error().Number(), 0);
}

TEST_F(Connection, MisuseIsRaisedWithItsNumberAndSource) {
    EXPECT_EQ(Raised([&] { connection->SetConnectionString("x"); }), "40017 ConnectionString");
    EXPECT_EQ(Raised([&] { connection->EnbleKeys(""); }), "40016 EnbleKeys");
    EXPECT_EQ(Raised([&] { connection->LockTable(" ", LockType::Read); }), "40016 LockTable");
    EXPECT_EQ(Raised([&] { connection->LockTable("player", LockType{5}); }), "40018 LockTable");
    EXPECT_EQ(Raised([&] { connection->Flush(FlushType{7}); }), "40004 Flush");
    EXPECT_EQ(Raised([&] { connection->Show(ShowType{15}); }), "40021 Show");
    EXPECT_EQ(Raised([&] { connection->Show(ShowType::Grants); }), "40020 Show");

    connection->CloseConnection();
    connection->Ping();
    // A blank statement is noticed before the closed connection is: 40000, not 40002.
    EXPECT_EQ(Raised([&] { connection->Execute("  "); }), "40000 InternalExecute");
    EXPECT_EQ(Raised([&] { connection->Execute("SELECT 1"); }), "40002 InternalExecute");
    EXPECT_EQ(Raised([&] { connection->SetDefaultDatabase("halls"); }), "40002 DefaultDatabase");
}

} // namespace
} // namespace web::test
