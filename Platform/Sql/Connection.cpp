#include "Platform/Sql/Connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <thread>

namespace Platform::Sql {

namespace {
constexpr auto BusyPoll = std::chrono::microseconds(100);
}  // namespace

std::string QuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

bool IsBusy(const SQLite::Exception& error) { return (error.getErrorCode() & 0xFF) == SQLITE_BUSY; }

Connection::Connection(const std::string& file, int busyTimeoutMs)
    : mDb(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE), mBusyTimeoutMs(busyTimeoutMs) {
    sqlite3_busy_handler(mDb.getHandle(), &Connection::OnBusy, this);
}

// SQLite's own timeout handler sleeps ever longer between tries (up to 100 ms), so a waiter
// keeps missing the short gaps between the transactions of processes that save again and
// again, and its time runs out while the database is never held for long. Trying every tenth
// of a millisecond finds those gaps.
int Connection::OnBusy(void* self, int attempt) {
    auto& connection = *static_cast<Connection*>(self);
    auto now = std::chrono::steady_clock::now();
    if (attempt == 0) connection.mWaitStart = now;
    int limit = connection.mHeld ? std::min(connection.mBusyTimeoutMs, HeldBusyTimeoutMs) : connection.mBusyTimeoutMs;
    if (now - connection.mWaitStart >= std::chrono::milliseconds(limit)) {
        connection.mHeld = true;
        return 0;
    }
    std::this_thread::sleep_for(BusyPoll);
    return 1;
}

}  // namespace Platform::Sql
