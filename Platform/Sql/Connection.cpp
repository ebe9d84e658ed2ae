/*
 * Opens a SQLite connection that polls while another connection holds the database, and checks
 * whether an existing table fits a record. SQLite calls OnBusy on each failed try for a lock. Once
 * a wait has run out, mHeld makes later calls give up at once, until a statement gets through or
 * the timeout is set anew.
 */
#include "Platform/Sql/Connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace Platform::Sql {

namespace {
constexpr auto BusyPoll = std::chrono::microseconds(100);
}  // namespace

// Doubling an inner quote keeps it part of the name: a"b becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

// The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xFF is 5, SQLITE_BUSY.
bool IsBusy(const SQLite::Exception& error) { return (error.getErrorCode() & 0xFF) == SQLITE_BUSY; }

bool IsReadOnly(const SQLite::Exception& error) { return (error.getErrorCode() & 0xFF) == SQLITE_READONLY; }

Connection::Connection(const std::string& file, int busyTimeoutMs)
    : mDb(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE), mBusyTimeoutMs(busyTimeoutMs) {
    // SQLite keeps this pointer for the callback, so the object must stay at its address while the
    // database is open.
    sqlite3_busy_handler(mDb.getHandle(), &Connection::OnBusy, this);
}

void Connection::SetBusyTimeoutMs(int busyTimeoutMs) {
    mBusyTimeoutMs = busyTimeoutMs;
    // Gives the next blocked statement a full wait under the new timeout.
    mHeld = false;
}

std::optional<std::string> Connection::Misfit(std::string_view table,
                                              const std::vector<std::pair<std::string_view, bool>>& columns) {
    std::string name(table);
    // SQLite matches table names without regard to case, hence NOCASE. Triggers are left out
    // because they may share a name with a table.
    SQLite::Statement kind(mDb, "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE AND type <> 'trigger'");
    kind.bind(1, name);
    if (!kind.executeStep()) return std::nullopt;
    if (std::string type = kind.getColumn(0).getString(); type != "table")
        return "the name " + name + " is taken by " + (type == "index" ? "an " : "a ") + type;
    struct TableColumn {
        std::string name;
        bool primaryKey;
        bool required;  // NOT NULL without a default
    };
    std::vector<TableColumn> present;
    SQLite::Statement info(mDb, "PRAGMA table_info(" + QuoteIdentifier(name) + ")");
    while (info.executeStep()) {
        // pk is the column's 1-based position in the primary key and 0 outside it, so the test
        // also holds for the later columns of a composite key.
        present.push_back({info.getColumn("name").getString(), info.getColumn("pk").getInt() > 0,
                         info.getColumn("notnull").getInt() != 0 && info.getColumn("dflt_value").isNull()});
    }
    // The reads above got through, so the database is no longer held and later statements may wait
    // again.
    mHeld = false;
    for (const auto& [column, primaryKey] : columns) {
        auto found = std::find_if(present.begin(), present.end(),
                                  [wanted = column](const TableColumn& c) { return c.name == wanted; });
        if (found == present.end()) return name + " has no column " + std::string(column);
        if (found->primaryKey != primaryKey)
            return "the primary key of " + name + (primaryKey ? " is not " : " is ") + found->name;
    }
    // Looks at the columns the record does not know: an insert would leave them out, so an extra
    // key column or a required one makes the table unfit.
    for (const TableColumn& column : present) {
        bool recorded = std::any_of(columns.begin(), columns.end(), [&](const auto& c) { return c.first == column.name; });
        if (recorded) continue;
        if (column.primaryKey) return "the primary key of " + name + " is " + column.name;
        if (column.required) return name + " needs a value for its column " + column.name;
    }
    return std::nullopt;
}

// SQLite's own timeout handler sleeps ever longer between tries (up to 100 ms), so a waiter
// keeps missing the short gaps between the transactions of processes that save again and
// again, and its time runs out while the database is never held for long. Trying every tenth
// of a millisecond finds those gaps.
int Connection::OnBusy(void* self, int attempt) {
    auto& connection = *static_cast<Connection*>(self);
    auto now = std::chrono::steady_clock::now();
    // SQLite counts attempts from 0 for each lock it waits for, so the clock restarts with each
    // new wait.
    if (attempt == 0) connection.mWaitStart = now;
    if (connection.mHeld || now - connection.mWaitStart >= std::chrono::milliseconds(connection.mBusyTimeoutMs)) {
        connection.mHeld = true;
        // Zero makes SQLite stop trying and report SQLITE_BUSY; the nonzero return below makes it
        // try again.
        return 0;
    }
    ++connection.mBusyPauses;
    std::this_thread::sleep_for(BusyPoll);
    return 1;
}

}  // namespace Platform::Sql
