/*
 * Checks the SQL layer against real SQLite databases. The first fixture works in memory and covers
 * tables, bound values, records by key, transactions and errors. The second opens one file through
 * two connections and checks who waits and who fails when both want it. Its tests set raw BEGIN,
 * COMMIT and ROLLBACK statements on one connection against ordinary statements or a Transaction on
 * the other, and in two of them a thread releases the lock later.
 */
#include "Platform/Sql/Connection.h"

#include <gtest/gtest.h>

#include <SQLiteCpp/Exception.h>

#include <chrono>
#include <thread>

#include "Platform/Sql/Transaction.h"
#include "tests/Support/TempFolder.h"

namespace {

using Platform::Sql::Connection;

// Maps a table to a struct: Columns pairs column names with members, and the optional member
// carries NULL. The table name holds a space and quotes on purpose, so statements built from it
// work only if it is quoted and its inner quotes doubled, as in the handwritten SQL below.
struct NoteRow {
    std::string Name;
    std::optional<std::string> Text;
    int Count = 0;

    static constexpr std::string_view TableName = "Note \"Table\"";
    static auto Columns() {
        return std::tuple{Platform::Sql::PrimaryKey("Name", &NoteRow::Name),
                          Platform::Sql::Column("Text", &NoteRow::Text),
                          Platform::Sql::Column("Count", &NoteRow::Count)};
    }
};

class ConnectionTest : public ::testing::Test {
protected:
    // The framework builds a new fixture for each test, so each one starts with an empty database.
    Connection mDb{std::string(Connection::InMemory)};

    // The replace part relies on Name being the primary key, which CreateTable sets from Columns:
    // a second Put with the same name overwrites the row.
    void Put(const std::string& name, const std::optional<std::string>& text, int count) {
        mDb.Execute(R"(INSERT OR REPLACE INTO "Note ""Table""" (Name, Text, Count) VALUES (?, ?, ?))", name, text, count);
    }
    std::vector<NoteRow> Get(const std::string& name) {
        return mDb.Query<NoteRow>(R"(SELECT * FROM "Note ""Table""" WHERE Name = ?)", name);
    }
};

TEST_F(ConnectionTest, CreatesTableOnceAndKeepsRows) {
    EXPECT_FALSE(mDb.TableExists(NoteRow::TableName));
    mDb.CreateTable<NoteRow>();
    EXPECT_TRUE(mDb.TableExists(NoteRow::TableName));
    Put("a", "x", 1);
    // A second call on an existing table must leave its rows alone.
    mDb.CreateTable<NoteRow>();
    ASSERT_EQ(Get("a").size(), 1u);
    mDb.DropTable(NoteRow::TableName);
    EXPECT_FALSE(mDb.TableExists(NoteRow::TableName));
}

TEST_F(ConnectionTest, BoundValuesRoundTripUnchanged) {
    mDb.CreateTable<NoteRow>();
    // Quotes, a statement end, a comment mark and a line break: pasted into the SQL text this
    // would change the statement, bound as a value it must come back byte for byte.
    const std::string tricky = "it's \"quoted\"; DROP TABLE x; --\n|;";
    Put(tricky, tricky, -7);
    Put("null", std::nullopt, 0);

    auto rows = Get(tricky);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, tricky);
    EXPECT_EQ(rows[0].Text, tricky);
    EXPECT_EQ(rows[0].Count, -7);
    EXPECT_EQ(Get("null").at(0).Text, std::nullopt);
    EXPECT_TRUE(Get("missing").empty());

    Put(tricky, "replaced", 2);
    // The replaced row and the "null" row. An insert in place of a replace would give three.
    EXPECT_EQ(mDb.Query<NoteRow>(R"(SELECT * FROM "Note ""Table""")").size(), 2u);
    EXPECT_EQ(Get(tricky).at(0).Text, "replaced");
}

TEST_F(ConnectionTest, RecordsByPrimaryKey) {
    mDb.CreateTable<NoteRow>();
    const std::string key = "k'ey \"1\"";
    EXPECT_EQ(mDb.FindByKey<NoteRow>(key), std::nullopt);
    mDb.Upsert(NoteRow{key, std::nullopt, 1});
    // Same key as the row before: the second record replaces text and count together, NULL
    // included, and no second row appears.
    mDb.Upsert(NoteRow{key, "second", 2});
    mDb.Upsert(NoteRow{"other", "x", 3});
    auto row = mDb.FindByKey<NoteRow>(key);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Text, "second");
    EXPECT_EQ(row->Count, 2);
    EXPECT_EQ(Get(key).size(), 1u);
}

TEST_F(ConnectionTest, TransactionRollsBackUnlessCommitted) {
    mDb.CreateTable<NoteRow>();
    {
        // Leaving the block without Commit rolls back in the destructor.
        Platform::Sql::Transaction transaction(mDb);
        Put("dropped", "x", 1);
    }
    EXPECT_TRUE(Get("dropped").empty());
    {
        Platform::Sql::Transaction transaction(mDb);
        Put("kept", "x", 1);
        transaction.Commit();
    }
    EXPECT_EQ(Get("kept").size(), 1u);
}

TEST_F(ConnectionTest, FailedStatementsThrow) {
    EXPECT_THROW(Get("a"), SQLite::Exception);  // no such table
    // Made by hand with a single column, so that the table exists but does not fit the record.
    mDb.Execute(R"(CREATE TABLE "Note ""Table""" (Name TEXT))");
    EXPECT_THROW(Put("a", "x", 1), SQLite::Exception);  // no Text column
    mDb.Execute(R"(INSERT INTO "Note ""Table""" VALUES (?))", "a");
    EXPECT_THROW(Get("a"), SQLite::Exception);  // a row without the record's columns
}

// Receives the result of a count. The column name must match the alias in the query's AS N.
struct CountRow {
    int N = 0;
    static constexpr std::string_view TableName = "";
    static auto Columns() { return std::tuple{Platform::Sql::Column("N", &CountRow::N)}; }
};

// Two connections to one file, as two copies of the game would hold it.
class SharedFileTest : public ::testing::Test {
protected:
    // Order matters: the connections need mFile when they are built, and members are destroyed in
    // reverse, so both connections close before the folder goes.
    TestSupport::TempFolder mFolder;
    std::string mFile = (mFolder.Path() / "shared.db").string();
    Connection mFirst{mFile};
    Connection mSecond{mFile, 50};

    void SetUp() override { mFirst.Execute("CREATE TABLE Notes (Name TEXT)"); }
    // COUNT(*) returns exactly one row even for an empty table, so at(0) is valid.
    int Notes(Connection& db) { return db.Query<CountRow>("SELECT COUNT(*) AS N FROM Notes").at(0).N; }
};

TEST_F(SharedFileTest, AStatementWaitsForTheOtherConnectionsWriteAndThenRuns) {
    // IMMEDIATE takes the write lock at once, so the first connection's insert meets a held lock
    // until the thread commits about 100 ms later.
    mSecond.Execute("BEGIN IMMEDIATE");
    mSecond.Execute("INSERT INTO Notes VALUES ('second')");
    // The jthread joins when the test's scope ends, so its references stay valid.
    std::jthread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        mSecond.Execute("COMMIT");
    });
    mFirst.Execute("INSERT INTO Notes VALUES ('first')");
    EXPECT_EQ(Notes(mFirst), 2);
}

TEST_F(SharedFileTest, AWriteTransactionTakesTheLockAtItsStart) {
    {
        Platform::Sql::Transaction transaction(mFirst);
        try {
            // The first connection has not written anything yet. Being refused here shows that the
            // lock came with the transaction's start, not with its first write.
            mSecond.Execute("INSERT INTO Notes VALUES ('second')");
            ADD_FAILURE() << "the second connection wrote inside the first one's transaction";
        } catch (const SQLite::Exception& error) {
            EXPECT_TRUE(Platform::Sql::IsBusy(error)) << error.what();
        }
        mFirst.Execute("INSERT INTO Notes VALUES ('first')");
        transaction.Commit();
    }
    // Only the first connection's row: the refused insert left nothing behind.
    EXPECT_EQ(Notes(mSecond), 1);
}

// A transaction that read first could not take the write lock later while another connection
// was writing: SQLite answers "database is locked" at once, without waiting.
TEST_F(SharedFileTest, ATransactionThatReadsBeforeItWritesWaitsForTheOtherWriter) {
    mSecond.Execute("BEGIN IMMEDIATE");
    std::jthread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        mSecond.Execute("COMMIT");
    });
    {
        Platform::Sql::Transaction transaction(mFirst);
        // Starting the transaction has already waited for the other writer, so the read and the
        // write after it run under one lock.
        int before = Notes(mFirst);
        mFirst.Execute("INSERT INTO Notes VALUES (?)", std::to_string(before));
        transaction.Commit();
    }
    EXPECT_EQ(Notes(mFirst), 1);
}

TEST_F(SharedFileTest, ALockHeldPastTheWaitFailsAsBusy) {
    // EXCLUSIVE keeps even readers out here, so a plain SELECT has to wait and then give up.
    mFirst.Execute("BEGIN EXCLUSIVE");
    // Tried twice, so that the wait and the busy error are shown to hold again on a connection
    // that has already failed once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            Notes(mSecond);
            ADD_FAILURE() << "read through an exclusive lock";
        } catch (const SQLite::Exception& error) {
            EXPECT_TRUE(Platform::Sql::IsBusy(error)) << error.what();
        }
    }
    mFirst.Execute("ROLLBACK");
    EXPECT_EQ(Notes(mSecond), 0);
}

}  // namespace
