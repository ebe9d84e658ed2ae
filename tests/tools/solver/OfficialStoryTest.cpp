// The built-in story that a new game starts: every chapter reads as the writer writes it and fits a
// portrait screen, every one is reached from the entry chapter and solved by the solver, and
// playing the solver's routes through the game marks every chapter solved, the hubs included.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "Cores/Models/Game.h"
#include "Cores/Tools/PlateEx.h"
#include "Platform/Base/Debug.h"
#include "Platform/Files/TextResources.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Models/GameArchive.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/StoryRepository.h"
#include "Storages/Repositories/Utils/PlateEx.h"
#include "tests/Support/LogCapture.h"
#include "tools/solver/StorySolver.h"

namespace {

using namespace Cores::Models;
using namespace Storages::Repositories;
using Solver::ChapterResult;

const Models::GameArchive Start = Models::GameArchive::Default();
const std::string& StoryName = Start.story;
const std::string& EntryChapter = Start.chapterRoute.front();

// The built-in chapters of the story by name, as their resources hold them.
std::map<std::string, std::string> BuiltInChapters() {
    std::map<std::string, std::string> chapters;
    std::string prefix = "Stories/" + StoryName + "/";
    for (const auto& text : Platform::Files::EmbeddedTexts()) {
        if (text.path.starts_with(prefix))
            chapters[std::string(text.path.substr(prefix.size()))] = *Platform::Files::LoadTextResource(text.path);
    }
    return chapters;
}

// The solver's results from the entry chapter, in the order a player meets the chapters;
// worked out once per test program.
const std::vector<ChapterResult>& Solved() {
    static const std::vector<ChapterResult> results = Solver::StorySolver::Solve(
        Solver::StorySolver::LoaderOf(StoryRepository::LoadStory(StoryName)), EntryChapter, false);
    return results;
}

const ChapterResult& Result(const std::string& chapter) {
    for (const ChapterResult& result : Solved())
        if (result.chapter == chapter) return result;
    throw std::out_of_range(chapter);
}

TEST(OfficialStoryTest, EveryChapterReadsAsTheWriterWritesItAndFitsAPortraitScreen) {
    auto chapters = BuiltInChapters();
    EXPECT_TRUE(chapters.contains(EntryChapter));
    TestSupport::LogCapture log;
    for (const auto& [name, text] : chapters) {
        std::string idea = text.substr(0, text.find('\n'));
        EXPECT_TRUE(idea.starts_with("# ") && idea.size() > 2) << name << ": the first line names the idea";
        log.Clear();
        std::shared_ptr<IPlate> plate;
        ASSERT_NO_THROW(plate = Sketches::SketchEx::ToPlate(text)) << name;
        EXPECT_EQ(log.Messages(), std::vector<std::string>{}) << name;
        EXPECT_LE(plate->Size().x, 9) << name;
        EXPECT_LE(plate->Size().y, 13) << name;
        EXPECT_EQ(text, idea + "\n" + Sketches::SketchEx::ToSketch(*plate)) << name;
    }
}

// Every swipe logs a line; the searches make many thousands, which only slow a test when recorded.
class QuietTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::Debug::SetEchoToStderr(false); }
    void TearDown() override { Platform::Debug::SetEchoToStderr(true); }
};

using OfficialStorySolveTest = QuietTest;

TEST_F(OfficialStorySolveTest, EveryChapterIsReachedFromTheEntryChapterAndSolved) {
    std::set<std::string> reached;
    std::printf("%-28s %7s %7s  %s\n", "chapter", "swipes", "states", "idea");
    int puzzles = 0;
    for (const ChapterResult& result : Solved()) {
        const Solver::BoardResult& board = result.board;
        reached.insert(result.chapter);
        std::string name = std::string(std::size_t(2 * result.depth), ' ') + result.chapter;
        std::string swipes = board.hub ? "hub" : board.solution ? std::to_string(board.solution->size()) : "-";
        std::printf("%-28s %7s %7zu  %s\n", name.c_str(), swipes.c_str(), board.states, result.idea.c_str());

        EXPECT_EQ(board.error, "") << result.chapter;
        EXPECT_FALSE(board.capped) << result.chapter;
        EXPECT_TRUE(board.Solved()) << result.chapter;
        for (const auto& goal : board.teleports) EXPECT_TRUE(goal.route) << result.chapter << " -> " << goal.chapter;
        if (board.hub) {
            EXPECT_EQ(board.hasExit, result.nested) << result.chapter;
        } else if (board.solution && ++puzzles > 2) {
            EXPECT_GE(board.solution->size(), 2u) << result.chapter << " is solved by a single swipe";
        }
    }
    std::set<std::string> builtIn;
    for (const auto& [name, text] : BuiltInChapters()) builtIn.insert(name);
    EXPECT_EQ(reached, builtIn);
}

// The game scene's part in a play opened from the main menu: the stored route follows the boards
// entered and left, and a swipe that completes a board marks the chapters of the route solved
// from the innermost outwards, as long as each one's teleports all lead to solved chapters.
class CampaignPlay final : public Cores::Observers::IObserver<GameUpdater>, public GameUpdater {
public:
    CampaignPlay()
        : mStory(StoryRepository::LoadStory(StoryName)),
          mGame([this](const std::string& chapter, bool tryExit) { return Chapter2Plate(chapter, tryExit); },
                [this](const std::shared_ptr<IPlate>& plate) { Utils::PlateEx::BindCache(plate.get(), *mStory); }) {
        ArchiveRepository::SaveGameArchive(Start);
        auto root = Chapter2Plate(EntryChapter, false);
        root->Record();
        mGame.EnterPlate(root);
        mGame.AddObserver(this);
    }
    ~CampaignPlay() override { mGame.RemoveObserver(this); }
    CampaignPlay(const CampaignPlay&) = delete;
    CampaignPlay& operator=(const CampaignPlay&) = delete;

    Game& Play() { return mGame; }

    GameUpdater* Updater() override { return this; }
    void OnEnterPlate(IPlate* plate) override {
        auto archive = *ArchiveRepository::LoadGameArchive();
        archive.chapterRoute.push_back(plate->Chapter());
        ArchiveRepository::SaveGameArchive(archive);
    }
    void OnExitPlate() override {
        auto archive = *ArchiveRepository::LoadGameArchive();
        archive.chapterRoute.pop_back();
        if (!archive.chapterRoute.empty()) ArchiveRepository::SaveGameArchive(archive);
    }
    void OnLoadPlate(IPlate*) override {}
    void OnUnloadPlate() override {}
    void OnNoPlateToPeekWhenExitPlate() override {}
    void OnChange(IGame*, IGame*) override {}
    void OnSwipe(const std::shared_ptr<GameSwipeOperate>& operate) override {
        if (!operate->CompletedOperate) return;
        auto archive = *ArchiveRepository::LoadGameArchive();
        for (auto chapter = archive.chapterRoute.rbegin(); chapter != archive.chapterRoute.rend(); ++chapter) {
            auto board = Chapter2Plate(*chapter, false);
            if (!Utils::PlateEx::CheckCompleted(board.get(), archive.story, *chapter, true)) break;
        }
    }

private:
    std::shared_ptr<IPlate> Chapter2Plate(const std::string& chapter, bool tryExit) {
        auto found = mStory->GetChapter(chapter, StoryRepository::LoadChapter);
        if (!found) return nullptr;
        auto plate = Sketches::SketchEx::ToPlate(found->Sketch());
        plate->Story(mStory->Name());
        plate->Chapter(chapter);
        if (tryExit) Cores::Tools::PlateEx::SetExit(*plate);
        Utils::PlateEx::BindCache(plate.get(), *mStory);
        return plate;
    }

    std::shared_ptr<Models::IStory> mStory;
    Game mGame;
};

class CampaignPlayTest : public QuietTest {
protected:
    void SetUp() override {
        QuietTest::SetUp();
        Databases::DatabaseClient::Init(
            std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory)));
    }

    void Walk(Game& game, const Solver::Route& route, const std::string& chapter) {
        for (Int2 direction : route) EXPECT_TRUE(game.Swipe(direction)) << chapter << " " << Solver::RouteText(route);
    }

    // Plays the active board, the chapter's: a puzzle along its solution; a hub by walking from its
    // first state onto each teleport and playing the chapter behind it, then, when it was entered
    // through a teleport, onto its exit.
    void PlayChapter(Game& game, const std::string& chapter) {
        const ChapterResult& result = Result(chapter);
        std::shared_ptr<IPlate> board = game.ActivePlate();
        ASSERT_TRUE(board);
        ASSERT_EQ(board->Chapter(), chapter);
        if (!result.board.hub) {
            ASSERT_TRUE(result.board.solution) << chapter;
            Walk(game, *result.board.solution, chapter);
            EXPECT_EQ(board->State(), IPlate::EState::Completed) << chapter;
            EXPECT_NE(game.ActivePlate(), board) << chapter << " is left once completed";
            return;
        }
        for (const auto& goal : result.board.teleports) {
            ASSERT_TRUE(goal.route) << chapter << " -> " << goal.chapter;
            game.Reset();
            Walk(game, *goal.route, chapter);
            PlayChapter(game, goal.chapter);
            if (HasFatalFailure()) return;
            ASSERT_EQ(game.ActivePlate(), board) << "back in " << chapter << " from " << goal.chapter;
        }
        if (result.nested) {
            ASSERT_TRUE(result.board.exit) << chapter;
            game.Reset();
            Walk(game, *result.board.exit, chapter);
            EXPECT_NE(game.ActivePlate(), board) << chapter << " is left through its exit";
        }
    }
};

TEST_F(CampaignPlayTest, PlayingTheSolverRoutesMarksEveryChapterSolved) {
    CampaignPlay play;
    PlayChapter(play.Play(), EntryChapter);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(play.Play().ActivePlate()->Chapter(), EntryChapter);
    EXPECT_EQ(ArchiveRepository::LoadGameArchive(), Start);
    for (const auto& [name, text] : BuiltInChapters())
        EXPECT_TRUE(SolutionRepository::GetSolution(StoryName, name).Completed) << name;
}

}  // namespace
