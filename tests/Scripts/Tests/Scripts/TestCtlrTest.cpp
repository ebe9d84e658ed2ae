/*
 * Presses and releases the pointer in the middle of the scene "Test" and checks that this click
 * leaves exactly one expected log line.
 */
#include <gtest/gtest.h>

#include "Platform/Sql/Connection.h"
#include "Scripts/Audios/AudioManager.h"
#include "Scripts/Tests/Scripts/TestCtlr.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Platform;
using EType = InputEvent::EType;

class TestCtlrTest : public TestSupport::EngineFixture {
protected:
    TestCtlrTest() {
        // An in-memory database takes what the click stores, so a run leaves nothing on disk.
        Storages::Repositories::Databases::DatabaseClient::Init(
            std::make_shared<Sql::Connection>(std::string(Sql::Connection::InMemory)));
        Tests::Scripts::RegisterTestScene();
        backend.SetScreenSize({1080, 1920});
    }
};

TEST_F(TestCtlrTest, SolutionButtonStoresAndLogsTheSolution) {
    StartScene("Test");
    Frames(1);  // Start subscribes the click handler
    // Capture begins after the start frame, so lines logged during start-up stay out of the exact
    // comparison below.
    TestSupport::LogCapture log;
    // Half of the 1080 by 1920 screen set in the constructor: 540, 960.
    backend.Inject({EType::PointerDown, {}, false, {540, 960}, -1});
    backend.Inject({EType::PointerUp, {}, false, {540, 960}, -1});
    Frames(1);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                  "[TestCtlr.OnSolutionClick] Solution:Story: my_story2, Chapter: my_chapter2, "
                                  "Completed: True"}));
    EXPECT_NE(Audios::AudioManager::Instance(), nullptr);
}

}  // namespace
