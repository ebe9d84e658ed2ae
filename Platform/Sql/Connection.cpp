#include "Platform/Sql/Connection.h"

namespace Platform::Sql {

std::string QuoteIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

Connection::Connection(const std::string& file)
    : mDb(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMs) {}

}  // namespace Platform::Sql
