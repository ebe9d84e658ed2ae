/*
 * Drives the storage repositories against an in-memory SQL database that the fixture opens and
 * hands to DatabaseClient before each of its tests. Values go in through the repositories and are
 * read back either through them, through the DAOs, or by raw SQL on the same connection, so a test
 * can tell what a call answers from what the database holds. Failures are provoked with a trigger,
 * a damaged value or a dropped table and are observed through a log capture. The plain TEST cases
 * cover titles, row keys and default archives and need no database.
 */
#include <gtest/gtest.h>

#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Databases/Tables/ConfigTable.h"
#include "Storages/Repositories/PuzzleRepository.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "Storages/Repositories/Utils/PrimaryKeyUtil.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Storages::Repositories;
using Databases::DatabaseClient;
using Models::GameArchive;
using Models::Puzzle;
using Models::Solution;
using Models::WorkshopArchive;
using Platform::Sql::Connection;

// GoogleTest builds a new fixture for each test, so each one gets its own connection and starts
// without the rows of the one before. The test bodies keep using mConnection for raw SQL on the
// database the repositories write to.
class DatabaseTest : public ::testing::Test {
protected:
    std::shared_ptr<Connection> mConnection = std::make_shared<Connection>(std::string(Connection::InMemory));
    void SetUp() override { DatabaseClient::Init(mConnection); }
};

TEST_F(DatabaseTest, FreshDatabaseHasTablesAndNoArchives) {
    for (const char* table : {"ConfigTable", "PuzzleTable", "SolutionTable"}) EXPECT_TRUE(mConnection->TableExists(table));
    EXPECT_FALSE(ArchiveRepository::LoadGameArchive());
    EXPECT_FALSE(ArchiveRepository::LoadWorkshopArchive());
    // Absence shows in two ways: a missing solution comes back as a default Solution, while a
    // missing archive or puzzle tests false.
    EXPECT_EQ(SolutionRepository::GetSolution("official", "main"), Solution{});
    EXPECT_FALSE(PuzzleRepository::GetPuzzle("official", "main"));
}

TEST_F(DatabaseTest, GameArchiveRoutes) {
    ArchiveRepository::SaveGameArchive({"official", {"main", "c2"}});
    EXPECT_EQ(DatabaseClient::ConfigDao().GetString("game_archive_chapters"), "main;c2");
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"official", {"main", "c2"}}));

    // Splitting keeps empty parts. An empty stored text is a route of one empty chapter, not an
    // empty route, and the three separators in "a;;b;" give four parts.
    DatabaseClient::ConfigDao().SetString("game_archive_chapters", "");
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), (GameArchive{"official", {""}}));
    DatabaseClient::ConfigDao().SetString("game_archive_chapters", "a;;b;");
    EXPECT_EQ(ArchiveRepository::LoadGameArchive()->chapterRoute, (std::vector<std::string>{"a", "", "b", ""}));
}

TEST_F(DatabaseTest, WorkshopArchiveNeedsEveryPart) {
    // Quotes of both kinds and a CR LF have to come back unchanged, which fails if a value is
    // pasted into SQL text or its line ends are altered.
    WorkshopArchive archive{"it's", "chap'ter", "R 'quoted' \"sketch\"\r\n"};
    ArchiveRepository::SaveWorkshopArchive(archive);
    EXPECT_EQ(ArchiveRepository::LoadWorkshopArchive(), archive);

    // The empty chapter is stored as given; it is the load that turns down the whole archive when
    // one part is empty.
    ArchiveRepository::SaveWorkshopArchive({"mine", "", "..."});
    EXPECT_EQ(DatabaseClient::ConfigDao().GetString("workshop_chapter"), "");
    EXPECT_FALSE(ArchiveRepository::LoadWorkshopArchive());
}

TEST_F(DatabaseTest, ArchiveWritesAreOneTransaction) {
    // The trigger aborts just the insert of the route's key, so the insert of the story's key
    // fails only if both belong to one transaction.
    mConnection->Execute(
        "CREATE TRIGGER full BEFORE INSERT ON ConfigTable WHEN NEW.Key = 'game_archive_chapters' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    TestSupport::LogCapture log;
    ArchiveRepository::SaveGameArchive({"official", {"main"}});
    // This looks at the table itself, past the DAO. The next check asks the DAO, which still
    // answers "official" although no row exists.
    EXPECT_EQ(mConnection->FindByKey<Databases::Tables::ConfigTable>("game_archive_story"), std::nullopt)
        << "the story's row went with the failed route's";
    EXPECT_EQ(DatabaseClient::ConfigDao().GetString("game_archive_story"), "official") << "kept for the next save";
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(DatabaseTest, ConfigValues) {
    // A default stands in for a missing key only. Stored text that is no number throws instead.
    auto& dao = DatabaseClient::ConfigDao();
    EXPECT_EQ(dao.GetInt("n", 7), 7);
    EXPECT_FALSE(dao.GetBool("b"));
    EXPECT_TRUE(dao.GetBool("b", true));
    dao.SetInt("n", -12);
    EXPECT_EQ(dao.GetString("n"), "-12");
    EXPECT_EQ(dao.GetInt("n"), -12);
    dao.SetBool("b", true);
    EXPECT_EQ(dao.GetString("b"), "True");
    EXPECT_TRUE(dao.GetBool("b"));
    // Flags compare by exact case: "True" reads as true, "true" as false.
    dao.SetString("b", "true");
    EXPECT_FALSE(dao.GetBool("b"));
    // Outer blanks and a single sign are accepted. A blank between digits, two signs or a value
    // beyond 32 bits is not.
    for (const char* text : {" 42 ", "+42", "42"}) {
        dao.SetString("n", text);
        EXPECT_EQ(dao.GetInt("n"), 42) << text;
    }
    for (const char* text : {"", "x", "4 2", "+-4", "99999999999"}) {
        dao.SetString("n", text);
        EXPECT_THROW(dao.GetInt("n"), TovikCores::Tools::FormatError) << text;
    }
    EXPECT_EQ(dao.GetVersion(), 0);
    dao.SetVersion(3);
    EXPECT_EQ(dao.TryGetVersion(), 3);
}

TEST_F(DatabaseTest, PuzzleTitles) {
    EXPECT_EQ(PuzzleRepository::SetPuzzle("official", "c'2", "it's 3").Title, "it's 3");
    auto puzzle = PuzzleRepository::GetPuzzle("official", "c'2");
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->Story, "official");
    EXPECT_EQ(puzzle->Chapter, "c'2");
    EXPECT_EQ(puzzle->Title, "it's 3");
    PuzzleRepository::SetPuzzle("official", "c'2", "4");
    EXPECT_EQ(PuzzleRepository::GetPuzzle("official", "c'2")->Title, "4");

    // A name holding the separator gives a key that does not split back.
    PuzzleRepository::SetPuzzle("a|b", "c", "5");
    // The row's key is "a|b|c". The lookup merges the same pair into the same key, so the title is
    // found, but story and chapter are split from the key and stay unset.
    auto odd = PuzzleRepository::GetPuzzle("a|b", "c");
    EXPECT_EQ(odd->Story, std::nullopt);
    EXPECT_EQ(odd->Chapter, std::nullopt);
    EXPECT_EQ(odd->Title, "5");
}

// The child index counts from zero and is shown plus one, so child 0 of "2-1" is "2-1-1". An empty
// or unset parent title leaves the number alone, without a dash.
TEST(PuzzleTitle, ChildTitles) {
    EXPECT_EQ(Puzzle("s", "c", "2-1").CreateChildTitle(0), "2-1-1");
    EXPECT_EQ(Puzzle("s", "c", "3").CreateChildTitle(1), "3-2");
    EXPECT_EQ(Puzzle("s", "c", "").CreateChildTitle(0), "1");
    EXPECT_EQ(Puzzle("s", "c", std::nullopt).CreateChildTitle(1), "2");
}

TEST_F(DatabaseTest, SolutionsAreOneRowPerChapter) {
    SolutionRepository::SetSolutionCompleted("official", "main");
    SolutionRepository::SetSolutionCompleted("official", "main");
    EXPECT_EQ(mConnection->Query<Databases::Tables::SolutionTable>("SELECT * FROM SolutionTable").size(), 1u);
    Solution solution = SolutionRepository::GetSolution("official", "main");
    EXPECT_EQ(solution, (Solution{"official", "main", true}));
    EXPECT_EQ(solution.ToString(), "Story: official, Chapter: main, Completed: True");
    DatabaseClient::SolutionDao().Update({"official|c2", 0});
    EXPECT_FALSE(SolutionRepository::GetSolution("official", "c2").Completed);
}

TEST_F(DatabaseTest, StoredSolvedFlagsAreReadWhole) {
    // Solved means greater than zero over all 64 bits. 4294967296 is 2 to the 32nd, whose low 32
    // bits are zero, so narrowing before the comparison would read it as unsolved.
    const std::pair<std::int64_t, bool> cases[] = {
        {1, true}, {0, false}, {-1, false}, {2, true}, {4294967296, true}, {-4294967296, false}, {4294967297, true}};
    for (auto [stored, solved] : cases) {
        mConnection->Execute("INSERT OR REPLACE INTO SolutionTable VALUES (?, ?)", std::string("official|c"), stored);
        EXPECT_EQ(SolutionRepository::GetSolution("official", "c").Completed, solved) << stored;
    }
}

TEST(RowKeys, MergeAndSplit) {
    using Utils::PrimaryKeyUtil;
    EXPECT_EQ(PrimaryKeyUtil::MergeStoryChapter("s", "c"), "s|c");
    EXPECT_EQ(PrimaryKeyUtil::MergeStoryChapter(std::nullopt, "c"), "|c");
    using Pair = std::pair<std::optional<std::string>, std::optional<std::string>>;
    EXPECT_EQ(PrimaryKeyUtil::SplitStoryChapter("s|c"), (Pair{"s", "c"}));
    EXPECT_EQ(PrimaryKeyUtil::SplitStoryChapter("|"), (Pair{"", ""}));
    // A key splits only into exactly two parts: "sc" has one and "a|b|c" three, so both halves
    // stay unset, whereas "|" has two empty parts.
    for (const char* key : {"", "sc", "a|b|c"}) EXPECT_EQ(PrimaryKeyUtil::SplitStoryChapter(key), Pair{}) << key;
    EXPECT_EQ(PrimaryKeyUtil::SplitStoryChapter(std::nullopt), Pair{});
}

TEST(Archives, Defaults) {
    EXPECT_EQ(GameArchive::Default(), (GameArchive{"official", {"main"}}));
    EXPECT_EQ(GameArchive::Default().ToString(), "story: official, chapterRoute: main");
    EXPECT_EQ((GameArchive{"s", {"a", "b"}}).ToString(), "story: s, chapterRoute: a, b");
    WorkshopArchive workshop = WorkshopArchive::Default();
    EXPECT_EQ(workshop.story, "my_story");
    EXPECT_EQ(workshop.chapter, "my_chapter");
    EXPECT_EQ(workshop.sketch.substr(0, 15), "\r\n...........\r\n");
    // A leading CR LF, then eleven rows of eleven characters with a CR LF each: 2 + 11 * 13 = 145.
    EXPECT_EQ(workshop.sketch.size(), 2u + 11u * 13u);
    EXPECT_EQ(workshop.sketch.substr(workshop.sketch.size() - 26), ".0.0.0.0.0.\r\n...........\r\n");
}

TEST_F(DatabaseTest, DamagedVersionIsLoggedAndReadAsZero) {
    // A missing table and an unreadable version are set up together, to show that Init logs the
    // version error once and still goes on to create the table.
    DatabaseClient::DropTable("PuzzleTable");
    DatabaseClient::ConfigDao().SetString("version", "v1");
    TestSupport::LogCapture log;
    DatabaseClient::Init(mConnection);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, Platform::LogType::Error);
    EXPECT_NE(log.Lines()[0].message.find("version"), std::string::npos);
    EXPECT_TRUE(mConnection->TableExists("PuzzleTable"));
    DatabaseClient::DropTables();
    EXPECT_FALSE(mConnection->TableExists("ConfigTable"));
}

}  // namespace
