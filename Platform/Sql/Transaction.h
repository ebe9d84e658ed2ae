#pragma once
// A write transaction on a connection: rolled back when it ends without Commit. It takes the
// write lock at its start (BEGIN IMMEDIATE), waiting for it like any statement; a transaction
// that read first and then wrote would get "database is locked" at once, without waiting,
// whenever another connection was writing.

#include <SQLiteCpp/Transaction.h>

#include "Platform/Sql/Connection.h"

namespace Platform::Sql {

class Transaction {
public:
    explicit Transaction(Connection& connection)
        : mTransaction(connection.Database(), SQLite::TransactionBehavior::IMMEDIATE) {}
    void Commit() { mTransaction.commit(); }

private:
    SQLite::Transaction mTransaction;
};

}  // namespace Platform::Sql
