#pragma once
// A transaction on a connection: rolled back when it ends without Commit.

#include <SQLiteCpp/Transaction.h>

#include "Platform/Sql/Connection.h"

namespace Platform::Sql {

class Transaction {
public:
    explicit Transaction(Connection& connection) : mTransaction(connection.Database()) {}
    void Commit() { mTransaction.commit(); }

private:
    SQLite::Transaction mTransaction;
};

}  // namespace Platform::Sql
