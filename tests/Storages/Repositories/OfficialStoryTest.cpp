// The shipped story plays: each chapter of "official" is solved by its route of swipes,
// the hub's teleports lead into them, and the hub counts as solved once they all are.

#include <gtest/gtest.h>

#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Models/Story.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/StoryRepository.h"
#include "Storages/Repositories/Utils/PlateEx.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Cores::Models;
using namespace Storages::Repositories;

// The y axis points up, so Up adds one to y, and row 0 of a board is its bottom row.
constexpr Int2 Up{0, 1};
constexpr Int2 Right{1, 0};
constexpr Int2 Down{0, -1};
constexpr Int2 Left{-1, 0};

// Remembers the chapter of the last teleport a swipe reached.
class TeleportSpy : public Cores::Observers::IObserver<PlateUpdater>, public PlateUpdater {
public:
    // The spy is its own updater, so an event raised on the plate arrives in the override below.
    PlateUpdater* Updater() override { return this; }
    void OnTriggerTeleport(const std::shared_ptr<PlateTeleportOperate>& operate) override {
        reached = operate->Teleport->Chapter();
    }
    std::string reached;
};

class OfficialStoryTest : public ::testing::Test {
protected:
    TestSupport::LogCapture mLog;  // keeps the swipe lines off the output
    // This initializer runs before SetUp, so the story is loaded before this test's database is
    // opened.
    std::shared_ptr<Models::IStory> mStory = StoryRepository::LoadStory("official");

    void SetUp() override {
        Databases::DatabaseClient::Init(
            std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory)));
    }
    std::shared_ptr<IPlate> Build(const std::string& chapter) {
        auto loaded = mStory->GetChapter(chapter, StoryRepository::LoadChapter);
        // A null result lets the caller's ASSERT_TRUE name the chapter that failed to load.
        if (!loaded) return nullptr;
        auto plate = Sketches::SketchEx::ToPlate(loaded->Sketch());
        plate->Record();
        return plate;
    }
};

TEST_F(OfficialStoryTest, EveryChapterIsSolvedByItsRoute) {
    const std::pair<std::string, std::vector<Int2>> routes[] = {
        {"first_steps", {Down, Down, Right, Right, Right}},
        {"slide", {Right, Down, Left}},
        {"knives", {Right, Right, Right}},
        {"wake_up", {Down, Right, Down}},
    };
    auto hub = Build("main");
    ASSERT_TRUE(hub);
    for (const auto& [chapter, route] : routes) {
        // At the start of each pass at least one chapter is still unsolved, so the hub must not
        // count as completed yet.
        EXPECT_FALSE(Utils::PlateEx::CheckCompleted(hub.get(), "official", "main", true));
        auto plate = Build(chapter);
        ASSERT_TRUE(plate) << chapter;
        for (std::size_t i = 0; i < route.size(); ++i) {
            // Checking before each swipe shows that the route has no spare moves: the board may
            // complete only on the last one.
            EXPECT_EQ(plate->State(), IPlate::EState::Active) << chapter << " before swipe " << i;
            EXPECT_TRUE(plate->Swipe(route[i])) << chapter << " swipe " << i;
            plate->Record();
        }
        EXPECT_EQ(plate->State(), IPlate::EState::Completed) << chapter;
        // This check has to come before the next pass, since the hub's result depends on the
        // chapters solved so far.
        EXPECT_TRUE(Utils::PlateEx::CheckCompleted(plate.get(), "official", chapter, false)) << chapter;
    }
    EXPECT_TRUE(Utils::PlateEx::CheckCompleted(hub.get(), "official", "main", true));
    // The hub is never swiped here; its own stored solution comes from the completed check just
    // above.
    EXPECT_TRUE(SolutionRepository::GetSolution("official", "main").Completed);
}

TEST_F(OfficialStoryTest, HubTeleportsLeadIntoTheChapters) {
    const std::pair<std::vector<Int2>, std::string> walks[] = {
        {{Up}, "slide"},
        {{Left, Left}, "first_steps"},
        {{Right, Right}, "knives"},
        {{Down}, "wake_up"},
    };
    for (const auto& [walk, chapter] : walks) {
        // A new hub for each walk puts the pieces back at their start, so the walks do not depend
        // on their order.
        auto hub = Build("main");
        TeleportSpy spy;
        hub->AddObserver(&spy);
        for (Int2 direction : walk) {
            hub->Swipe(direction);
            hub->Record();
        }
        // The hub was given the address of a local object, so the spy is taken off before it goes
        // out of scope.
        hub->RemoveObserver(&spy);
        // The name starts empty, so a walk that meets no teleport fails here.
        EXPECT_EQ(spy.reached, chapter);
        EXPECT_TRUE(Build(chapter)) << chapter;
    }
}

}  // namespace
