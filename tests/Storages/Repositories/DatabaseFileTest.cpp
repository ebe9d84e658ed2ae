// The game's database file: kept across runs, a damaged one kept aside, one held by another
// copy of the game waited for and never taken for damaged, saves of several processes at once.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/TextFile.h"
#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Databases/DatabaseConnection.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempFolder.h"

namespace {

using namespace Storages::Repositories;
using Databases::DatabaseClient;
using Databases::DatabaseConnection;
using Models::GameArchive;
using Platform::Sql::Connection;

// Short enough to keep the tests quick; a held lock is never released by waiting.
constexpr int TestWaitMs = 50;

class DatabaseFileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder mFolder;
    std::filesystem::path mFile = mFolder.Path() / "data" / "plibs.db";

    // The names in the database's folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFile.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // A database of some pages whose inner pages are then overwritten.
    std::string CorruptDatabase() {
        {
            Connection db(mFile.string());
            db.Execute("CREATE TABLE Filler (Text TEXT)");
            for (int i = 0; i < 200; ++i) db.Execute("INSERT INTO Filler VALUES (?)", std::string(100, 'a' + i % 26));
        }
        std::string bytes = Platform::Files::ReadFileBytes(mFile);
        std::fill(bytes.begin() + 4096 + 100, bytes.begin() + 3 * 4096, '\xFF');
        return bytes;
    }

    static int ErrorCount(const TestSupport::LogCapture& log) {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.type == Platform::LogType::Error;
        }));
    }
};

TEST_F(DatabaseFileTest, SecondInitKeepsRows) {
    {
        DatabaseConnection database(mFile);
        ASSERT_FALSE(database.InMemory());
        DatabaseClient::Init(database.Connection());
        ArchiveRepository::SaveGameArchive({"official", {"main", "c2"}});
        SolutionRepository::SetSolutionCompleted("official", "c2");
    }
    DatabaseConnection database(mFile);
    DatabaseClient::Init(database.Connection());
    DatabaseClient::Init(database.Connection());
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"official", {"main", "c2"}}));
    EXPECT_TRUE(SolutionRepository::GetSolution("official", "c2").Completed);
}

TEST_F(DatabaseFileTest, ADamagedFileIsKeptAsideAndAFreshDatabaseKeepsProgress) {
    std::filesystem::create_directories(mFile.parent_path());
    struct Case {
        const char* name;
        std::string bytes;
        bool withWal;
    };
    const Case cases[] = {{"not a database", std::string(4096, 'x'), true}, {"corrupt pages", CorruptDatabase(), false}};
    std::vector<std::string> kept;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::Files::ReplaceFile(mFile, c.bytes);
        if (c.withWal) Platform::Files::ReplaceFile(mFile.string() + "-wal", "wal bytes");
        TestSupport::LogCapture log;
        {
            DatabaseConnection database(mFile, TestWaitMs);
            EXPECT_FALSE(database.InMemory());
            DatabaseClient::Init(database.Connection());
            ArchiveRepository::SaveGameArchive({"official", {"main", c.name}});
        }

        std::vector<std::string> names = Names();
        std::vector<std::string> added;
        std::set_difference(names.begin(), names.end(), kept.begin(), kept.end(), std::back_inserter(added));
        std::erase(added, "plibs.db");
        ASSERT_EQ(added.size(), c.withWal ? 2u : 1u) << "the file moved beside itself, nothing else";
        const std::string& moved = added[0];
        EXPECT_EQ(moved.rfind("plibs.db.damaged-", 0), 0u) << moved;
        EXPECT_EQ(Platform::Files::ReadFileBytes(mFile.parent_path() / moved), c.bytes);
        if (c.withWal) {
            EXPECT_EQ(added[1], moved + "-wal");
            EXPECT_EQ(Platform::Files::ReadFileBytes(mFile.parent_path() / added[1]), "wal bytes");
        }
        kept.insert(kept.end(), added.begin(), added.end());
        std::sort(kept.begin(), kept.end());

        ASSERT_EQ(ErrorCount(log), 1);
        const std::string& line = log.Lines()[0].message;
        EXPECT_NE(line.find(mFile.string() + " is damaged"), std::string::npos) << line;
        EXPECT_NE(line.find("kept as " + (mFile.parent_path() / moved).string()), std::string::npos) << line;

        DatabaseConnection again(mFile, TestWaitMs);
        DatabaseClient::Init(again.Connection());
        EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"official", {"main", c.name}}))
            << "the fresh database keeps progress";
    }
}

TEST_F(DatabaseFileTest, AFileThatCannotBeOpenedIsLeftAsItIs) {
    std::filesystem::create_directories(mFile);  // a folder where the file should be
    TestSupport::LogCapture log;
    DatabaseConnection database(mFile, TestWaitMs);
    EXPECT_TRUE(database.InMemory());
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_NE(log.Lines()[0].message.find("cannot be opened"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(mFile));
    EXPECT_EQ(Names(), std::vector<std::string>{"plibs.db"});
}

// Another copy of the game holds the file: it is not damaged, the game goes on without it and
// uses it (making its tables first) as soon as it is free.
TEST_F(DatabaseFileTest, AHeldFileIsInUseNeverMovedAndUsedOnceFree) {
    struct Case {
        const char* name;
        bool stored;       // a database with progress, else a first start
        const char* lock;  // what the other copy holds
    };
    const Case cases[] = {{"a first start under a write lock", false, "BEGIN IMMEDIATE"},
                          {"a stored database under an exclusive lock", true, "BEGIN EXCLUSIVE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(mFile.parent_path());
        std::filesystem::create_directories(mFile.parent_path());
        const GameArchive stored{"official", {"main", "stored"}};
        if (c.stored) {
            DatabaseConnection database(mFile);
            DatabaseClient::Init(database.Connection());
            ArchiveRepository::SaveGameArchive(stored);
        }
        Connection other(mFile.string());
        other.Execute(c.lock);
        std::string bytes = Platform::Files::ReadFileBytes(mFile);

        TestSupport::LogCapture log;
        DatabaseConnection database(mFile, TestWaitMs);
        EXPECT_FALSE(database.InMemory());
        DatabaseClient::Init(database.Connection());
        EXPECT_EQ(ArchiveRepository::LoadGameArchive(), std::nullopt);
        ArchiveRepository::SaveGameArchive({"official", {"main", "lost"}});
        EXPECT_FALSE(SolutionRepository::GetSolution("official", "main").Completed);

        EXPECT_EQ(ErrorCount(log), 0) << "nothing is damaged";
        ASSERT_EQ(log.Lines().size(), 4u);
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.type, Platform::LogType::Warning);
            EXPECT_NE(line.message.find(mFile.string() + " is in use by another copy of the game"), std::string::npos)
                << line.message;
        }
        EXPECT_NE(log.Lines()[2].message.find("the game archive is not saved"), std::string::npos);
        EXPECT_EQ(Platform::Files::ReadFileBytes(mFile), bytes);
        std::vector<std::string> names = Names();
        EXPECT_TRUE(std::none_of(names.begin(), names.end(), [](const std::string& name) {
            return name.find("damaged") != std::string::npos;
        }));

        other.Execute("ROLLBACK");
        log.Clear();
        EXPECT_EQ(ArchiveRepository::LoadGameArchive(), c.stored ? std::optional(stored) : std::nullopt);
        ArchiveRepository::SaveGameArchive({"official", {"main", "saved"}});
        EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"official", {"main", "saved"}}));
        EXPECT_TRUE(log.Lines().empty());
        for (const char* table : {"ConfigTable", "PuzzleTable", "SolutionTable"}) {
            EXPECT_TRUE(other.TableExists(table)) << table;
        }
    }
}

// Each child process saves its own chapters again and again while the others do the same; every
// save must wait its turn and land, none may find the database in use. The wait is far shorter
// than the game's, so that a waiter that keeps missing its turn shows within the test (with
// SQLite's own back-off many runs fail here), yet long enough for a machine busy with other
// tests to give every process its turn.
TEST_F(DatabaseFileTest, SavesOfSeveralProcessesAtOnceAllLand) {
    constexpr int Processes = 4;
    constexpr int Saves = 60;
    constexpr int WaitMs = 1000;
    std::filesystem::create_directories(mFile.parent_path());
    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid > 0) {
            children.push_back(pid);
            continue;
        }
        int status = 0;
        try {
            TestSupport::LogCapture log;
            DatabaseConnection database(mFile, WaitMs);
            DatabaseClient::Init(database.Connection());
            for (int i = 0; i < Saves; ++i) {
                std::string chapter = std::to_string(p) + "-" + std::to_string(i);
                ArchiveRepository::SaveGameArchive({"official", {"main", chapter}});
                SolutionRepository::SetSolutionCompleted("official", chapter);
                if (!SolutionRepository::GetSolution("official", chapter).Completed) status = 2;
            }
            for (const auto& line : log.Lines()) {
                std::fprintf(stderr, "process %d: %s\n", p, line.message.c_str());
                status = 3;
            }
        } catch (const std::exception& error) {
            std::fprintf(stderr, "process %d: %s\n", p, error.what());
            status = 1;
        }
        ::_exit(status);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    Connection db(mFile.string());
    EXPECT_EQ(db.Query<Databases::Tables::SolutionTable>("SELECT * FROM SolutionTable").size(),
              static_cast<std::size_t>(Processes * Saves));
}

}  // namespace
