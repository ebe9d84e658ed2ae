#pragma once
// One SQLite connection with record mapping. Every value reaches SQL as a bound
// parameter; table and column names are quoted. A statement that finds the database held by
// another connection waits for it up to the busy timeout, so a second process saving at the
// same time waits instead of failing. Failures are SQLite::Exception.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include "Platform/Sql/Record.h"

namespace Platform::Sql {

// "name" with inner quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// Whether the failure is another connection holding the database for longer than the wait.
bool IsBusy(const SQLite::Exception& error);
// Whether the failure is a write to a database that cannot be written (a read-only file or
// folder, and the like).
bool IsReadOnly(const SQLite::Exception& error);

class Connection {
public:
    // How long a statement waits for a database that another connection holds, unless set.
    static constexpr int BusyTimeoutMs = 10000;
    // The SQLite name of a private in-memory database.
    static constexpr std::string_view InMemory = ":memory:";

    // Opens the database file, creating it when missing.
    explicit Connection(const std::string& file, int busyTimeoutMs = BusyTimeoutMs);

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // From now on a statement waits up to this long for a held database. Once a wait has run
    // out, later statements do not wait at all until one runs again, so a database held for
    // long costs one wait, not one per access.
    void SetBusyTimeoutMs(int busyTimeoutMs);
    int GetBusyTimeoutMs() const { return mBusyTimeoutMs; }
    // How often a statement has paused for a held database so far (each pause is 0.1 ms).
    std::int64_t BusyPauses() const { return mBusyPauses; }

    template <Record R>
    void CreateTable() {
        std::string sql = "CREATE TABLE IF NOT EXISTS " + QuoteIdentifier(R::TableName) + " (";
        bool first = true;
        std::apply([&](const auto&... column) { (AppendColumnDefinition(sql, column, first), ...); }, R::Columns());
        sql += ")";
        Execute(sql);
    }

    bool TableExists(std::string_view name) const { return mDb.tableExists(std::string(name)); }

    // Why the record's table cannot hold its rows, or none when it can or is missing (CreateTable
    // then makes it): its name belongs to a view or an index, it lacks a column of the record
    // (rows are read by the exact column names), its primary key is not the record's, or it has
    // another column that a row must give a value (NOT NULL without a default). Extra columns
    // and tables that do no harm are fine.
    template <Record R>
    std::optional<std::string> Misfit() {
        std::vector<std::pair<std::string_view, bool>> columns;  // name, primary key
        std::apply([&](const auto&... column) { (columns.emplace_back(column.name, column.primaryKey), ...); },
                   R::Columns());
        return Misfit(R::TableName, columns);
    }
    void DropTable(std::string_view name) { Execute("DROP TABLE IF EXISTS " + QuoteIdentifier(name)); }

    // Rows of the query mapped to records by column name.
    template <Record R, class... P>
    std::vector<R> Query(std::string_view sql, const P&... params) {
        SQLite::Statement statement(mDb, std::string(sql));
        BindAll(statement, params...);
        std::vector<R> rows;
        while (statement.executeStep()) {
            R row;
            std::apply([&](const auto&... column) { (ReadColumn(statement, column, row), ...); }, R::Columns());
            rows.push_back(std::move(row));
        }
        mHeld = false;
        return rows;
    }

    // The first row whose primary key equals the key.
    template <Record R, class K>
    std::optional<R> FindByKey(const K& key) {
        std::string primaryKey;
        std::apply([&](const auto&... column) { (TakePrimaryKey(primaryKey, column), ...); }, R::Columns());
        auto rows = Query<R>("SELECT * FROM " + QuoteIdentifier(R::TableName) + " WHERE " +
                                 QuoteIdentifier(primaryKey) + " = ? LIMIT 1",
                             key);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    // Inserts the row, or replaces the row with the same primary key.
    template <Record R>
    void Upsert(const R& row) {
        std::string names;
        std::string marks;
        std::apply([&](const auto&... column) { (AppendInsertColumn(names, marks, column.name), ...); }, R::Columns());
        SQLite::Statement statement(mDb, "INSERT OR REPLACE INTO " + QuoteIdentifier(R::TableName) + " (" + names +
                                             ") VALUES (" + marks + ")");
        int index = 0;
        std::apply([&](const auto&... column) { (Bind(statement, ++index, row.*column.member), ...); }, R::Columns());
        statement.exec();
        mHeld = false;
    }

    // Runs one statement; the number of rows it changed.
    template <class... P>
    int Execute(std::string_view sql, const P&... params) {
        SQLite::Statement statement(mDb, std::string(sql));
        BindAll(statement, params...);
        int changed = statement.exec();
        mHeld = false;
        return changed;
    }

    SQLite::Database& Database() { return mDb; }
    const std::string& File() const { return mDb.getFilename(); }

private:
    template <class R, class T>
    static void AppendColumnDefinition(std::string& sql, const ColumnOf<R, T>& column, bool& first) {
        if (!first) sql += ", ";
        first = false;
        sql += QuoteIdentifier(column.name);
        sql += ' ';
        sql += ColumnTypeName<T>();
        if (column.primaryKey) sql += " PRIMARY KEY";
    }

    template <class R, class T>
    static void TakePrimaryKey(std::string& name, const ColumnOf<R, T>& column) {
        if (column.primaryKey && name.empty()) name = column.name;
    }

    static void AppendInsertColumn(std::string& names, std::string& marks, std::string_view name) {
        if (!names.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += QuoteIdentifier(name);
        marks += '?';
    }

    static void Bind(SQLite::Statement& s, int index, const std::string& value) { s.bind(index, value); }
    static void Bind(SQLite::Statement& s, int index, std::string_view value) { s.bind(index, std::string(value)); }
    static void Bind(SQLite::Statement& s, int index, const char* value) { s.bind(index, value); }
    static void Bind(SQLite::Statement& s, int index, int value) { s.bind(index, value); }
    static void Bind(SQLite::Statement& s, int index, std::int64_t value) { s.bind(index, value); }
    static void Bind(SQLite::Statement& s, int index, std::nullopt_t) { s.bind(index); }
    template <class T>
    static void Bind(SQLite::Statement& s, int index, const std::optional<T>& value) {
        if (value) Bind(s, index, *value);
        else s.bind(index);
    }

    template <class... P>
    static void BindAll(SQLite::Statement& statement, const P&... params) {
        int index = 0;
        (Bind(statement, ++index, params), ...);
    }

    template <class R, class T>
    static void ReadColumn(SQLite::Statement& statement, const ColumnOf<R, T>& column, R& row) {
        SQLite::Column value = statement.getColumn(statement.getColumnIndex(std::string(column.name).c_str()));
        T& field = row.*column.member;
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (value.isNull()) field.reset();
            else field = value.getString();
        } else if constexpr (std::is_same_v<T, std::string>) {
            field = value.getString();
        } else if constexpr (std::is_same_v<T, int>) {
            field = value.getInt();
        } else {
            field = value.getInt64();
        }
    }

    std::optional<std::string> Misfit(std::string_view table,
                                      const std::vector<std::pair<std::string_view, bool>>& columns);

    static int OnBusy(void* self, int attempt);

    SQLite::Database mDb;
    int mBusyTimeoutMs;
    // The last wait ran out and no statement has run since: statements do not wait.
    bool mHeld = false;
    std::int64_t mBusyPauses = 0;
    std::chrono::steady_clock::time_point mWaitStart;
};

}  // namespace Platform::Sql
