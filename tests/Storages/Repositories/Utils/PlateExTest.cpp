/*
 * Checks how a board's teleports and its own solved state follow the solutions stored in the
 * database. BindCache marks the teleports whose chapters are solved, and CheckCompleted decides
 * whether the board itself is solved and stores a positive result. Each test gets its own
 * in-memory database, which SetUp must hand to DatabaseClient before the repository is used.
 */
#include "Storages/Repositories/Utils/PlateEx.h"

#include <gtest/gtest.h>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Databases/Tables/SolutionTable.h"
#include "Storages/Repositories/Models/Story.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikCores/Tools/Errors.h"

namespace {

using namespace Cores::Models;
using namespace Storages::Repositories;
using Utils::PlateEx;

class PlateExTest : public ::testing::Test {
protected:
    std::shared_ptr<Platform::Sql::Connection> mConnection =
        std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory));
    Models::Story mStory{"mine"};
    // Board cells stand at the odd columns of the map, so the T's in columns 1 and 5 become x 0
    // and 2, with the land at x 1 between them. The T lines are dealt out in order: c1 to x 0, c2
    // to x 2.
    std::shared_ptr<IPlate> mHub = Sketches::SketchEx::ToPlate(".......\n.T.a.T.\n.......\n\nT c1\nT c2\n");

    void SetUp() override { Databases::DatabaseClient::Init(mConnection); }
    // x must be 0 or 2, where the teleports stand; for any other kind of prop the cast gives null.
    bool TeleportCompleted(int x) { return std::dynamic_pointer_cast<ITeleport>(mHub->GetProp(x, 0))->Completed(); }
    std::size_t SolutionRows() {
        return mConnection->Query<Databases::Tables::SolutionTable>("SELECT * FROM SolutionTable").size();
    }
};

TEST_F(PlateExTest, TeleportsShowTheirSolvedChapters) {
    SolutionRepository::SetSolutionCompleted("mine", "c1");
    PlateEx::BindCache(mHub.get(), mStory);
    EXPECT_TRUE(TeleportCompleted(0));
    EXPECT_FALSE(TeleportCompleted(2));
    EXPECT_FALSE(PlateEx::CheckCompleted(mHub.get(), "mine", "hub", true));
    EXPECT_FALSE(SolutionRepository::GetSolution("mine", "hub").Completed);
    // The one row is c1: neither the failed check nor the lookup of the unsolved hub stored
    // anything.
    EXPECT_EQ(SolutionRows(), 1u);
}

TEST_F(PlateExTest, ChapterIsSolvedOnceEveryTeleportLeadsToASolvedChapter) {
    SolutionRepository::SetSolutionCompleted("mine", "c1");
    SolutionRepository::SetSolutionCompleted("mine", "c2");
    EXPECT_FALSE(PlateEx::CheckCompleted(mHub.get(), "mine", "hub", false));  // its land is not paired
    // BindCache has not been called yet, so CheckCompleted does not rely on the caller having run
    // it first.
    EXPECT_TRUE(PlateEx::CheckCompleted(mHub.get(), "mine", "hub", true));
    EXPECT_TRUE(PlateEx::CheckCompleted(mHub.get(), "mine", "hub", true));
    EXPECT_TRUE(SolutionRepository::GetSolution("mine", "hub").Completed);
    // The rows are c1, c2 and hub; the second successful check added no duplicate.
    EXPECT_EQ(SolutionRows(), 3u);
    PlateEx::BindCache(mHub.get(), mStory);
    EXPECT_TRUE(TeleportCompleted(0));
    EXPECT_TRUE(TeleportCompleted(2));
}

TEST_F(PlateExTest, BoardWithoutLandsAndTeleportsIsSolved) {
    auto plate = Plate::Blank(2, 2);
    // With no land to pair, the false argument does not matter, and with no teleport there is no
    // chapter to wait for.
    EXPECT_TRUE(PlateEx::CheckCompleted(plate.get(), "mine", "empty", false));
    EXPECT_TRUE(SolutionRepository::GetSolution("mine", "empty").Completed);
}

TEST_F(PlateExTest, MissingPlateIsInvalidData) {
    EXPECT_THROW(PlateEx::BindCache(nullptr, mStory), TovikCores::Tools::InvalidDataError);
    EXPECT_THROW(PlateEx::CheckCompleted(nullptr, "mine", "c", true), TovikCores::Tools::InvalidDataError);
    EXPECT_THROW(PlateEx::BindCountdownBlocks(nullptr), TovikCores::Tools::InvalidDataError);
    EXPECT_NO_THROW(PlateEx::BindCountdownBlocks(mHub.get()));
}

}  // namespace
