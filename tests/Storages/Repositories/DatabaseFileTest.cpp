// The game's database file: kept across runs, a damaged or foreign one kept aside (once, by
// copies that start at the same instant), one held by another copy of the game never taken for
// damaged and its progress kept until it is free, saves of several processes at once, a
// read-only one that keeps the run's progress in memory.

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/TextFile.h"
#include "Platform/Sql/Connection.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Databases/DatabaseConnection.h"
#include "Storages/Repositories/PuzzleRepository.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempFolder.h"

namespace {

using namespace Storages::Repositories;
using Databases::DatabaseClient;
using Databases::DatabaseConnection;
using Models::GameArchive;
using Platform::LogType;
using Platform::Sql::Connection;

// Short enough to keep the tests quick; a held lock is never released by waiting.
constexpr int TestWaitMs = 50;

// Runs the body in a child process, which ends with the body's result (1 when it throws).
pid_t Fork(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    int status = 1;
    try {
        status = body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "child %d: %s\n", ::getpid(), error.what());
    }
    std::fflush(nullptr);
    ::_exit(status);
}

// The child's exit status, or -1 when it did not exit.
int ExitStatus(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Prints the lines of a child's log that its checks did not expect.
void Report(const TestSupport::LogCapture& log) {
    for (const auto& line : log.Lines()) std::fprintf(stderr, "child %d: %s\n", ::getpid(), line.message.c_str());
}

bool Holds(const Platform::LoggedLine& line, LogType type, std::string_view text) {
    return line.type == type && line.message.find(text) != std::string::npos;
}

class DatabaseFileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder mFolder;
    std::filesystem::path mFile = mFolder.Path() / "data" / "plibs.db";

    // The names in the database's folder, sorted, without the side file that copies moving a
    // damaged database aside lock.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(mFile.parent_path())) {
            if (entry.path().filename() != "plibs.db-lock") names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<std::string> DamagedNames() const {
        std::vector<std::string> names = Names();
        std::erase_if(names, [](const std::string& name) { return name.rfind("plibs.db.damaged-", 0) != 0; });
        return names;
    }

    void FreshFolder() {
        std::filesystem::remove_all(mFile.parent_path());
        std::filesystem::create_directories(mFile.parent_path());
    }

    // A database of some pages whose inner pages are then overwritten.
    std::string CorruptDatabase() {
        {
            Connection db(mFile.string());
            db.Execute("CREATE TABLE Filler (Text TEXT)");
            db.Execute("BEGIN");
            for (int i = 0; i < 200; ++i) db.Execute("INSERT INTO Filler VALUES (?)", std::string(100, 'a' + i % 26));
            db.Execute("COMMIT");
        }
        std::string bytes = Platform::Files::ReadFileBytes(mFile);
        std::filesystem::remove(mFile);
        std::fill(bytes.begin() + 4096 + 100, bytes.begin() + 3 * 4096, '\xFF');
        return bytes;
    }

    // Stores progress through the game's own access, then lets the file go.
    void StoreProgress(const GameArchive& archive, const std::string& solved) {
        {
            DatabaseConnection database(mFile);
            DatabaseClient::Init(database.Connection());
            ArchiveRepository::SaveGameArchive(archive);
            SolutionRepository::SetSolutionCompleted("official", solved);
        }
        DatabaseClient::Init(std::make_shared<Connection>(std::string(Connection::InMemory)));
    }

    std::optional<std::string> StoredValue(const std::string& key) {
        Connection db(mFile.string());
        auto row = db.FindByKey<Databases::Tables::ConfigTable>(key);
        return row ? row->Value : std::nullopt;
    }

    static int ErrorCount(const TestSupport::LogCapture& log) {
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.type == LogType::Error;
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

// A sound database whose game tables cannot hold the game's rows would fail at every access; it
// is kept aside like a damaged one. What does no harm stays as it is.
TEST_F(DatabaseFileTest, ADatabaseWhoseTablesTheGameCannotUseIsKeptAside) {
    struct Case {
        const char* schema;
        const char* misfit;  // none: the database is used as it is
    };
    const Case cases[] = {
        {"CREATE TABLE ConfigTable (Key TEXT PRIMARY KEY, Other TEXT)", "ConfigTable has no column Value"},
        {"CREATE TABLE SolutionTable (StoryChapter TEXT PRIMARY KEY)", "SolutionTable has no column Completed"},
        {"CREATE VIEW PuzzleTable AS SELECT 'k' AS StoryChapter, 't' AS Title", "the name PuzzleTable is taken by a view"},
        {"CREATE TABLE t (x); CREATE INDEX SolutionTable ON t (x)", "the name SolutionTable is taken by an index"},
        {"CREATE TABLE ConfigTable (Key TEXT, Value TEXT)", "the primary key of ConfigTable is not Key"},
        {"CREATE TABLE PuzzleTable (StoryChapter TEXT, Title TEXT, PRIMARY KEY (StoryChapter, Title))",
         "the primary key of PuzzleTable is Title"},
        {"CREATE TABLE PuzzleTable (StoryChapter TEXT PRIMARY KEY, Title TEXT, Owner TEXT NOT NULL)",
         "PuzzleTable needs a value for its column Owner"},
        {"CREATE TABLE Notes (Text TEXT)", nullptr},
        {"CREATE TABLE ConfigTable (Key TEXT PRIMARY KEY, Value TEXT, Note TEXT, Since INTEGER NOT NULL DEFAULT 0)",
         nullptr},
        {"CREATE TABLE SolutionTable (storychapter TEXT PRIMARY KEY, Completed INTEGER)",
         "SolutionTable has no column StoryChapter"},
        {"CREATE TABLE solutiontable (StoryChapter TEXT PRIMARY KEY, Completed INTEGER)", nullptr},
        {"CREATE TABLE x (a); CREATE TRIGGER ConfigTable AFTER INSERT ON x BEGIN SELECT 1; END", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        FreshFolder();
        {
            Connection db(mFile.string());
            db.Database().exec(c.schema);
        }
        std::string bytes = Platform::Files::ReadFileBytes(mFile);
        TestSupport::LogCapture log;
        {
            DatabaseConnection database(mFile, TestWaitMs);
            DatabaseClient::Init(database.Connection());
            ArchiveRepository::SaveGameArchive({"official", {"main", "played"}});
            SolutionRepository::SetSolutionCompleted("official", "main");
            PuzzleRepository::SetPuzzle("official", "main", "1");
            EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"official", {"main", "played"}}));
            EXPECT_TRUE(SolutionRepository::GetSolution("official", "main").Completed);
            EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "main")->Title, "1");
        }
        std::vector<std::string> damaged = DamagedNames();
        if (!c.misfit) {
            EXPECT_TRUE(log.Lines().empty());
            EXPECT_TRUE(damaged.empty());
            continue;
        }
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_EQ(Platform::Files::ReadFileBytes(mFile.parent_path() / damaged[0]), bytes);
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].message;
        EXPECT_EQ(log.Lines()[0].type, LogType::Error);
        EXPECT_NE(line.find(mFile.string() + " is damaged (" + c.misfit + ")"), std::string::npos) << line;
        EXPECT_NE(line.find("kept as " + (mFile.parent_path() / damaged[0]).string()), std::string::npos) << line;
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

// Eight copies of the game start at the same instant on a damaged file, round after round: one
// of them keeps the damaged file aside, untouched, under one name; every copy then works in the
// same fresh database, where each one's save lands.
TEST_F(DatabaseFileTest, CopiesStartingAtOnceOnADamagedFileMoveItOnceAndAllSave) {
    constexpr int Copies = 8;
    constexpr int Rounds = 25;
    constexpr int Moved = 10;  // the exit status of the copy that moved the file
    FreshFolder();
    const std::pair<const char*, std::string> originals[] = {{"not a database", std::string(8192, 'x')},
                                                             {"corrupt pages", CorruptDatabase()}};
    for (const auto& [name, original] : originals) {
        for (int round = 0; round < Rounds; ++round) {
            SCOPED_TRACE(std::string(name) + ", round " + std::to_string(round));
            FreshFolder();
            Platform::Files::ReplaceFile(mFile, original);
            int release[2];
            ASSERT_EQ(::pipe(release), 0);
            std::vector<pid_t> copies;
            for (int copy = 0; copy < Copies; ++copy) {
                copies.push_back(Fork([&, copy] {
                    ::close(release[1]);
                    char byte;
                    if (::read(release[0], &byte, 1) != 0) return 2;  // returns at the close of every writer
                    TestSupport::LogCapture log;
                    DatabaseConnection database(mFile, 5000);
                    if (database.InMemory()) return 3;
                    DatabaseClient::Init(database.Connection());
                    SolutionRepository::SetSolutionCompleted("round", std::to_string(copy));
                    DatabaseClient::WriteBeforeExit();
                    int status = 0;
                    for (const auto& line : log.Lines()) {
                        if (status == 0 && Holds(line, LogType::Error, " is damaged (")) status = Moved;
                        else if (line.type == LogType::Error || line.type == LogType::Exception) status = 4;
                    }
                    if (status == 4) Report(log);
                    return status;
                }));
            }
            ::close(release[0]);
            ::close(release[1]);
            int movers = 0;
            for (pid_t pid : copies) {
                int status = ExitStatus(pid);
                EXPECT_TRUE(status == 0 || status == Moved) << "status " << status;
                movers += status == Moved;
            }
            EXPECT_EQ(movers, 1);
            std::vector<std::string> damaged = DamagedNames();
            ASSERT_EQ(damaged.size(), 1u);
            EXPECT_EQ(Platform::Files::ReadFileBytes(mFile.parent_path() / damaged[0]), original);
            Connection db(mFile.string());
            EXPECT_EQ(db.Query<Databases::Tables::SolutionTable>("SELECT * FROM SolutionTable WHERE StoryChapter LIKE 'round|%'")
                          .size(),
                      static_cast<std::size_t>(Copies));
        }
    }
}

// Another copy of the game holds the file: it is not damaged, the game goes on without waiting
// for it, keeps what it saves meanwhile (and reads it back), and writes it, over what was stored
// before, as soon as the file is free.
TEST_F(DatabaseFileTest, AHeldFileIsNeverMovedAndWhatIsSavedMeanwhileLandsOnceFree) {
    struct Case {
        const char* name;
        bool stored;       // a database with progress, else a first start
        const char* lock;  // what the other copy holds
    };
    const Case cases[] = {{"a first start under a write lock", false, "BEGIN IMMEDIATE"},
                          {"a stored database under an exclusive lock", true, "BEGIN EXCLUSIVE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshFolder();
        if (c.stored) StoreProgress({"official", {"main", "stored"}}, "stored");
        Connection other(mFile.string());
        other.Execute(c.lock);
        std::string bytes = Platform::Files::ReadFileBytes(mFile);

        TestSupport::LogCapture log;
        DatabaseConnection database(mFile, TestWaitMs);
        EXPECT_FALSE(database.InMemory());
        DatabaseClient::Init(database.Connection());
        EXPECT_EQ(ArchiveRepository::LoadGameArchive(), std::nullopt) << "not read";
        std::int64_t pauses = database.Connection()->BusyPauses();
        EXPECT_LE(pauses, 10 * (TestWaitMs + Databases::Store::PlayBusyTimeoutMs))
            << "the start waited once, the first read after it a millisecond";
        const GameArchive kept{"official", {"main", "kept"}};
        ArchiveRepository::SaveGameArchive({"official", {"main", "earlier"}});
        ArchiveRepository::SaveGameArchive(kept);
        SolutionRepository::SetSolutionCompleted("official", "kept");
        PuzzleRepository::SetPuzzle("official", "kept", "1");
        for (int frame = 0; frame < 100; ++frame) DatabaseClient::WriteWhenFree();
        EXPECT_EQ(ArchiveRepository::LoadGameArchive(), kept);
        EXPECT_TRUE(SolutionRepository::GetSolution("official", "kept").Completed);
        EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "kept")->Title, "1");
        EXPECT_FALSE(SolutionRepository::GetSolution("official", "stored").Completed) << "not read";
        EXPECT_EQ(database.Connection()->BusyPauses(), pauses) << "no access waited once the start was over";

        ASSERT_EQ(log.Lines().size(), 1u) << "one warning for the whole time";
        EXPECT_TRUE(Holds(log.Lines()[0], LogType::Warning, mFile.string() + " is in use by another copy of the game"));
        EXPECT_EQ(Platform::Files::ReadFileBytes(mFile), bytes);
        EXPECT_TRUE(DamagedNames().empty());

        other.Execute("ROLLBACK");
        log.Clear();
        DatabaseClient::WriteWhenFree();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(Holds(log.Lines()[0], LogType::Log, "is free again"));
        EXPECT_EQ(StoredValue("game_archive_chapters"), "main;kept") << "the kept route wins over the stored one";
        for (const char* chapter : {"kept", "stored"}) {
            EXPECT_EQ(SolutionRepository::GetSolution("official", chapter).Completed, c.stored || chapter == std::string("kept"))
                << chapter;
        }
        for (const char* table : {"ConfigTable", "PuzzleTable", "SolutionTable"}) {
            EXPECT_TRUE(other.TableExists(table)) << table;
        }
    }
}

// What the game read before the other copy took the file stays as it was read; what it never
// read it neither sees nor replaces (a title that cannot be read counts as present, untitled).
TEST_F(DatabaseFileTest, WhileHeldTheGameSeesWhatItReadAndReplacesNothingItCouldNotRead) {
    StoreProgress({"official", {"main", "stored"}}, "read");
    DatabaseConnection database(mFile, TestWaitMs);
    DatabaseClient::Init(database.Connection());
    PuzzleRepository::SetPuzzle("official", "read", "3-1");
    EXPECT_TRUE(SolutionRepository::GetSolution("official", "read").Completed);
    EXPECT_FALSE(SolutionRepository::GetSolution("official", "open").Completed);
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "untitled"), std::nullopt);
    Connection other(mFile.string());
    other.Upsert(Databases::Tables::PuzzleTable{"official|unseen", "2"});
    other.Execute("BEGIN EXCLUSIVE");

    TestSupport::LogCapture log;
    EXPECT_TRUE(SolutionRepository::GetSolution("official", "read").Completed);
    EXPECT_FALSE(SolutionRepository::GetSolution("official", "open").Completed);
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "read")->Title, "3-1");
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "untitled"), std::nullopt) << "known to have no row";
    auto unseen = PuzzleRepository::GetPuzzle("official", "unseen");
    ASSERT_TRUE(unseen);
    EXPECT_EQ(unseen->Title, std::nullopt);
    EXPECT_EQ(unseen->Chapter, "unseen");
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), std::nullopt);
    EXPECT_TRUE(DatabaseClient::InUse());
    EXPECT_EQ(log.Lines().size(), 1u);

    other.Execute("ROLLBACK");
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "unseen")->Title, "2");
    EXPECT_FALSE(DatabaseClient::InUse());
}

// At the end of the game what waits for a held database is written if the other copy lets it
// go within the start's wait, and named as lost if not.
TEST_F(DatabaseFileTest, AtExitWhatWaitsIsWrittenWhenTheLockEndsInTime) {
    constexpr int StartWaitMs = 1000;
    DatabaseConnection database(mFile, StartWaitMs);
    DatabaseClient::Init(database.Connection());
    Connection other(mFile.string());
    other.Execute("BEGIN EXCLUSIVE");
    SolutionRepository::SetSolutionCompleted("official", "in time");
    {
        std::jthread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            other.Execute("ROLLBACK");
        });
        DatabaseClient::WriteBeforeExit();
    }
    EXPECT_EQ(other.Query<Databases::Tables::SolutionTable>("SELECT * FROM SolutionTable").size(), 1u);

    other.Execute("BEGIN EXCLUSIVE");
    SolutionRepository::SetSolutionCompleted("official", "too late");
    TestSupport::LogCapture log;
    DatabaseClient::WriteBeforeExit();
    ASSERT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(Holds(log.Lines().back(), LogType::Error, "is still in use by another copy of the game; the progress kept is lost"));
    other.Execute("ROLLBACK");
}

// Each child process saves its own chapters again and again while the others do the same; every
// save must land, at once or as soon as the others let the file go (at the latest when the
// process ends), and every process reads its own saves back at once.
TEST_F(DatabaseFileTest, SavesOfSeveralProcessesAtOnceAllLand) {
    constexpr int Processes = 4;
    constexpr int Saves = 60;
    constexpr int WaitMs = 1000;
    std::filesystem::create_directories(mFile.parent_path());
    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        children.push_back(Fork([&, p] {
            int status = 0;
            TestSupport::LogCapture log;
            DatabaseConnection database(mFile, WaitMs);
            DatabaseClient::Init(database.Connection());
            for (int i = 0; i < Saves; ++i) {
                std::string chapter = std::to_string(p) + "-" + std::to_string(i);
                ArchiveRepository::SaveGameArchive({"official", {"main", chapter}});
                SolutionRepository::SetSolutionCompleted("official", chapter);
                if (!SolutionRepository::GetSolution("official", chapter).Completed) status = 2;
                DatabaseClient::WriteWhenFree();
            }
            DatabaseClient::WriteBeforeExit();
            for (const auto& line : log.Lines()) {
                if (line.type != LogType::Warning && line.type != LogType::Log) status = 3;
            }
            if (status == 3) Report(log);
            return status;
        }));
    }
    for (pid_t pid : children) EXPECT_EQ(ExitStatus(pid), 0);
    Connection db(mFile.string());
    EXPECT_EQ(db.Query<Databases::Tables::SolutionTable>("SELECT * FROM SolutionTable").size(),
              static_cast<std::size_t>(Processes * Saves));
}

// A database the game cannot write: a read-only file, or a file in a read-only folder. The game
// reads what is stored, keeps this run's progress in memory (and reads it back), raises nothing
// and says once why nothing is saved; the files stay as they are. Root may write anything, so a
// root run checks as the unprivileged user "nobody", for whom the file modes hold.
TEST_F(DatabaseFileTest, AReadOnlyDatabaseKeepsThisRunsProgressInMemory) {
    constexpr int NoUser = 77;
    struct Case {
        const char* name;
        mode_t file;
        mode_t folder;
        bool stored;  // else an empty file, without the game's tables
        const char* why;
    };
    const Case cases[] = {{"a read-only file", 0444, 0777, true, "the file is read-only"},
                          {"a file in a read-only folder", 0666, 0555, true, "its folder is read-only"},
                          {"a read-only file without tables", 0444, 0777, false, "the file is read-only"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code absent;
        std::filesystem::permissions(mFile.parent_path(), std::filesystem::perms::all, std::filesystem::perm_options::add,
                                     absent);
        FreshFolder();
        if (c.stored) StoreProgress({"official", {"main", "stored"}}, "stored");
        else Platform::Files::ReplaceFile(mFile, "");
        ASSERT_EQ(::chmod(mFile.c_str(), c.file), 0);
        ASSERT_EQ(::chmod(mFile.parent_path().c_str(), c.folder), 0);
        std::string bytes = Platform::Files::ReadFileBytes(mFile);
        std::vector<std::string> names = Names();

        int status = ExitStatus(Fork([&] {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                return NoUser;
            TestSupport::LogCapture log;
            DatabaseConnection database(mFile);
            if (database.InMemory()) return 2;
            DatabaseClient::Init(database.Connection());
            if (c.stored && ArchiveRepository::LoadGameArchive() != GameArchive{"official", {"main", "stored"}}) return 3;
            for (const char* chapter : {"first", "second"}) {
                ArchiveRepository::SaveGameArchive({"official", {"main", chapter}});
                SolutionRepository::SetSolutionCompleted("official", chapter);
                PuzzleRepository::SetPuzzle("official", chapter, chapter);
                ArchiveRepository::SaveWorkshopArchive({"my_story", "my_chapter", chapter});
                DatabaseClient::WriteWhenFree();
            }
            DatabaseClient::WriteBeforeExit();
            bool read = ArchiveRepository::LoadGameArchive() == GameArchive{"official", {"main", "second"}} &&
                        SolutionRepository::GetSolution("official", "first").Completed &&
                        PuzzleRepository::GetPuzzle("official", "first")->Title == "first" &&
                        ArchiveRepository::LoadWorkshopArchive()->sketch == "second" &&
                        SolutionRepository::GetSolution("official", "stored").Completed == c.stored;
            if (!read) return 4;
            if (log.Lines().size() != 1 || !Holds(log.Lines()[0], LogType::Warning,
                                                  "cannot be written (" + std::string(c.why) +
                                                      "); this run's progress is kept in memory only and is not saved")) {
                Report(log);
                return 5;
            }
            return 0;
        }));
        if (status == NoUser) GTEST_SKIP() << "running as root, and the user nobody cannot be taken";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Platform::Files::ReadFileBytes(mFile), bytes);
        EXPECT_EQ(Names(), names);
    }
    std::filesystem::permissions(mFile.parent_path(), std::filesystem::perms::all, std::filesystem::perm_options::add);
}

}  // namespace

namespace {

// A database that cannot grow (as on a full disk): saves are kept, read back, named once in the
// log, and written with the next save once there is room again.
TEST_F(DatabaseFileTest, SavesThatFindTheDiskFullAreKeptAndWrittenWithTheNextSave) {
    DatabaseConnection database(mFile, TestWaitMs);
    DatabaseClient::Init(database.Connection());
    SolutionRepository::SetSolutionCompleted("official", "before");
    Connection& connection = *database.Connection();
    int pages = connection.Database().execAndGet("PRAGMA page_count").getInt();
    connection.Database().execAndGet("PRAGMA max_page_count = " + std::to_string(pages));

    TestSupport::LogCapture log;
    const std::string sketch(20000, 'x');  // needs pages the file may not grow by
    ArchiveRepository::SaveWorkshopArchive({"s", "c", sketch});
    SolutionRepository::SetSolutionCompleted("official", "meanwhile");
    ASSERT_EQ(ErrorCount(log), 1);
    EXPECT_TRUE(Holds(log.Lines()[0], LogType::Error, "cannot be written (database or disk is full)"));
    EXPECT_EQ(ArchiveRepository::LoadWorkshopArchive()->sketch, sketch) << "what waits is read back";
    EXPECT_TRUE(SolutionRepository::GetSolution("official", "meanwhile").Completed);
    EXPECT_EQ(StoredValue("workshop_sketch"), std::nullopt);

    connection.Database().execAndGet("PRAGMA max_page_count = 1000000");
    SolutionRepository::SetSolutionCompleted("official", "after");
    EXPECT_EQ(ErrorCount(log), 1);
    EXPECT_EQ(StoredValue("workshop_sketch"), sketch);
    Connection db(mFile.string());
    EXPECT_EQ(db.Query<Databases::Tables::SolutionTable>("SELECT * FROM SolutionTable").size(), 3u);
}

}  // namespace
