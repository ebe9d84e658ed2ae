#pragma once
// The game's tables on one connection, with the rows this run keeps in memory: the rows waiting
// to be written and the rows read last. A save that cannot be written because another copy of
// the game holds the database waits and is written, with every other row waiting, as soon as
// the database is free; one that cannot be written because the database is read-only waits for
// the whole run; one that fails otherwise (a full disk) waits for the next save. Reads see the
// rows waiting, so the game goes on as if they were written, and a row waiting replaces the
// stored one when it is written. Each change of state is logged once.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/Databases/Tables/ConfigTable.h"
#include "Storages/Repositories/Databases/Tables/PuzzleTable.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"

namespace Storages::Repositories::Databases {

class Store {
public:
    // How long a statement waits for a held database once the start is over: long enough to
    // pass between the short saves of another copy, short enough that no frame notices.
    static constexpr int PlayBusyTimeoutMs = 1;

    explicit Store(std::shared_ptr<Platform::Sql::Connection> connection);

    // Makes the missing tables (logged when the database is held), then shortens the
    // connection's busy timeout, the start's wait, to PlayBusyTimeoutMs.
    void StartUp();

    // The row with that key: the row waiting to be written, else the stored one. While another
    // copy holds the database, the row this run read or wrote last; without one the busy error
    // is thrown.
    template <Platform::Sql::Record Row>
    std::optional<Row> Get(std::string_view key);
    // Keeps the rows (a later row of a key replaces an earlier one) and writes all rows waiting
    // in one transaction. A held or read-only database leaves them waiting, and so does any other
    // failure to write (a full disk): they are written again with the next save.
    template <Platform::Sql::Record Row>
    void Put(std::vector<Row> rows);

    // Writes the rows waiting when the database was held; called once a frame.
    void WriteWhenFree();
    // Before the game ends: waits as long as the start did for a held database to write the
    // rows waiting; an error tells when they are lost.
    void WriteBeforeExit();

    // Whether the last access found the database held by another copy of the game.
    bool InUse() const { return mInUse; }

    Platform::Sql::Connection& Connection() { return *mConnection; }

private:
    template <class Row>
    struct Known {
        std::optional<Row> row;
        bool waiting = false;
    };
    template <class Row>
    using Rows = std::map<std::string, Known<Row>, std::less<>>;

    template <class Row>
    Rows<Row>& RowsOf() {
        return std::get<Rows<Row>>(mRows);
    }

    // Creates the missing tables; throws the busy error while the database is held. A read-only
    // database that lacks them is replaced by an in-memory one, which keeps this run's progress.
    void MakeTables();
    // False while rows still wait.
    bool WritePending();
    void NoteInUse();
    void NoteFailing(const SQLite::Exception& error);
    void NoteReadOnly(const SQLite::Exception& error);
    void LogReadOnly(const SQLite::Exception& error);
    std::string Name() const;

    std::shared_ptr<Platform::Sql::Connection> mConnection;
    std::tuple<Rows<Tables::ConfigTable>, Rows<Tables::PuzzleTable>, Rows<Tables::SolutionTable>> mRows;
    int mStartBusyTimeoutMs = Platform::Sql::Connection::BusyTimeoutMs;
    bool mTablesMade = false;
    bool mWaiting = false;
    bool mInUse = false;
    bool mFailing = false;  // the last write failed for another reason than a lock or a read-only file
    bool mReadOnly = false;
};

}  // namespace Storages::Repositories::Databases
