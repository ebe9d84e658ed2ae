/*
 * Puts an in-memory row cache in front of one SQLite connection, so that play goes on while the
 * database cannot be written. Put marks rows as waiting and hands over to WritePending, which
 * writes them in one transaction; Get answers from a waiting row before it asks the database. Both
 * go through MakeTables first, so a start that found the database held is made good by a later
 * access. The flags mWaiting, mInUse, mFailing and mReadOnly decide whether a write is tried again
 * and whether a change of state is logged.
 */
#include "Storages/Repositories/Databases/Store.h"

#include <sqlite3.h>

#include <utility>

#include "Platform/Sql/Transaction.h"
#include "Storages/Repositories/Utils/TextEx.h"
#include "TovikCores/Tools/Log.h"

namespace Storages::Repositories::Databases {

using Platform::Sql::Connection;
using namespace Tables;
using TovikCores::Tools::Log;

namespace {

// A record's first column is its primary key.
template <class Row>
const std::string& KeyOf(const Row& row) {
    // Relies on Columns() naming the key column first; Put files each row under this value.
    return row.*std::get<0>(Row::Columns()).member;
}

// Leaves the waiting marks alone, since the transaction around it can still fail. A waiting row
// holds a value, as only Put sets the mark, so the dereference is valid.
template <class Rows>
void UpsertWaiting(Connection& connection, const Rows& rows) {
    for (const auto& [key, known] : rows) {
        if (known.waiting) connection.Upsert(*known.row);
    }
}

template <class Rows>
void MarkWritten(Rows& rows) {
    for (auto& [key, known] : rows) known.waiting = false;
}

// Creates the game's tables where they are missing, unless the stored "version" is positive
// (nothing writes it); a version that is no integer is logged and read as 0.
void CreateTables(Connection& connection) {
    // Must come first: the version is read from this table.
    connection.CreateTable<ConfigTable>();
    int version = 0;
    if (auto row = connection.FindByKey<ConfigTable>(ConfigTable::KeyVersion); row && row->Value) {
        if (auto number = Utils::TextEx::TryParseInt(*row->Value)) version = *number;
        else Log::E("The stored version is damaged and read as 0: \"" + *row->Value + "\" is not an integer.");
    }
    if (version > 0) return;
    connection.CreateTable<PuzzleTable>();
    connection.CreateTable<SolutionTable>();
}

}  // namespace

Store::Store(std::shared_ptr<Platform::Sql::Connection> connection) : mConnection(std::move(connection)) {}

void Store::StartUp() {
    // Remembered for WriteBeforeExit, which waits this long once more.
    mStartBusyTimeoutMs = mConnection->GetBusyTimeoutMs();
    try {
        MakeTables();
    } catch (const SQLite::Exception& error) {
        if (!Platform::Sql::IsBusy(error)) throw;
        NoteInUse();
    }
    // Shortened only after the tables were tried, so that the attempt above has the longer wait.
    mConnection->SetBusyTimeoutMs(PlayBusyTimeoutMs);
}

template <Platform::Sql::Record Row>
std::optional<Row> Store::Get(std::string_view key) {
    Rows<Row>& rows = RowsOf<Row>();
    auto known = rows.find(key);
    // A waiting row is newer than the stored one, so the database must not be asked.
    if (known != rows.end() && known->second.waiting) return known->second.row;
    try {
        MakeTables();
        std::optional<Row> row = mConnection->FindByKey<Row>(key);
        // While rows wait the flag stays set, because WriteWhenFree retries only when both flags
        // are set.
        if (!mWaiting) mInUse = false;
        // An absent row is remembered too, as an empty optional, and can be given back while the
        // database is held.
        rows.insert_or_assign(std::string(key), Known<Row>{row, false});
        return row;
    } catch (const SQLite::Exception& error) {
        if (!Platform::Sql::IsBusy(error)) throw;
        NoteInUse();
        if (known != rows.end()) return known->second.row;
        throw;
    }
}

template <Platform::Sql::Record Row>
void Store::Put(std::vector<Row> rows) {
    Rows<Row>& known = RowsOf<Row>();
    for (Row& row : rows) {
        // Copied before the row is moved from, as KeyOf returns a reference into it.
        std::string key = KeyOf(row);
        known.insert_or_assign(std::move(key), Known<Row>{std::move(row), true});
    }
    mWaiting = true;
    WritePending();
}

bool Store::WritePending() {
    if (!mWaiting) return true;
    // Rows stay marked as waiting, so Get still finds them.
    if (mReadOnly) return false;
    try {
        MakeTables();
        Platform::Sql::Transaction transaction(*mConnection);
        // Goes through the map of each table, so all waiting rows are committed together or not at
        // all.
        std::apply([&](const auto&... rows) { (UpsertWaiting(*mConnection, rows), ...); }, mRows);
        transaction.Commit();
    } catch (const SQLite::Exception& error) {
        if (Platform::Sql::IsBusy(error)) NoteInUse();
        else if (Platform::Sql::IsReadOnly(error)) NoteReadOnly(error);
        else NoteFailing(error);
        return false;
    }
    // Only after the commit: clearing the marks earlier would lose the rows of a failed write.
    std::apply([](auto&... rows) { (MarkWritten(rows), ...); }, mRows);
    mWaiting = false;
    if (mInUse) Log::N("Database " + Name() + " is free again; the progress kept meanwhile is saved.");
    if (mFailing) Log::N("Database " + Name() + " can be written again; the progress kept meanwhile is saved.");
    mInUse = false;
    mFailing = false;
    return true;
}

void Store::WriteWhenFree() {
    // Other failures are left to the next Put, so a full disk is not tried again each frame.
    if (mWaiting && mInUse) WritePending();
}

void Store::WriteBeforeExit() {
    if (!mWaiting || mReadOnly) return;
    mConnection->SetBusyTimeoutMs(mStartBusyTimeoutMs);
    if (!WritePending()) {
        Log::E("Database " + Name() +
               (mInUse ? " is still in use by another copy of the game" : " cannot be written") +
               "; the progress kept is lost.");
    }
    mConnection->SetBusyTimeoutMs(PlayBusyTimeoutMs);
}

void Store::MakeTables() {
    if (mTablesMade) return;
    try {
        CreateTables(*mConnection);
    } catch (const SQLite::Exception& error) {
        // A busy error passes through with mTablesMade still false, so the next access tries
        // again.
        if (!Platform::Sql::IsReadOnly(error)) throw;
        // Logged before the connection is replaced, because the message takes the file name and
        // the read-only state from the old one.
        LogReadOnly(error);
        mConnection = std::make_shared<Platform::Sql::Connection>(std::string(Connection::InMemory));
        CreateTables(*mConnection);
    }
    mTablesMade = true;
}

void Store::NoteInUse() {
    // Logs only on the change to held; a successful access clears the flag, so a later hold is
    // logged anew.
    if (mInUse) return;
    mInUse = true;
    Log::W("Database " + Name() +
           " is in use by another copy of the game; progress is kept and saved as soon as it is free.");
}

void Store::NoteFailing(const SQLite::Exception& error) {
    if (mFailing) return;
    mFailing = true;
    Log::E("Database " + Name() + " cannot be written (" + error.what() +
           "); progress is kept and saved again with the next save.");
}

void Store::NoteReadOnly(const SQLite::Exception& error) {
    if (mReadOnly) return;
    mReadOnly = true;
    LogReadOnly(error);
}

void Store::LogReadOnly(const SQLite::Exception& error) {
    std::string why = error.what();
    if (error.getExtendedErrorCode() == SQLITE_READONLY_DIRECTORY) why = "its folder is read-only";
    else if (sqlite3_db_readonly(mConnection->Database().getHandle(), "main") == 1) why = "the file is read-only";
    Log::W("Database " + Name() + " cannot be written (" + why +
           "); this run's progress is kept in memory only and is not saved.");
}

std::string Store::Name() const { return mConnection->File(); }

// The templates are defined in this source file, so each row type used elsewhere needs its
// instantiation here, and its map in mRows.
template std::optional<ConfigTable> Store::Get<ConfigTable>(std::string_view);
template std::optional<PuzzleTable> Store::Get<PuzzleTable>(std::string_view);
template std::optional<SolutionTable> Store::Get<SolutionTable>(std::string_view);
template void Store::Put<ConfigTable>(std::vector<ConfigTable>);
template void Store::Put<PuzzleTable>(std::vector<PuzzleTable>);
template void Store::Put<SolutionTable>(std::vector<SolutionTable>);

}  // namespace Storages::Repositories::Databases
