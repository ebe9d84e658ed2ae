// The editor with a painted level at three window shapes: the board inside the room the
// controls leave, with its handles; the pictures are kept in the build tree.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Render/Screenshot.h"
#include "tests/Scripts/Scenes/Workshops/WorkshopSceneFixture.h"
#include "tests/Support/Artefacts.h"

namespace {

class WorkshopScreenshotTest : public TestSupport::WorkshopSceneFixture {
protected:
    void Shoot(const std::string& name) {
        Frames(2);
        auto shot = backend.Screenshot();
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(Platform::Render::SavePng(*shot, TestSupport::ArtefactPath(name + ".png")));
    }
};

TEST_F(WorkshopScreenshotTest, APaintedLevel) {
    for (Int2 screen : {Int2{540, 960}, Int2{1080, 1920}, Int2{1280, 720}}) {
        Open(screen);
        std::string size = std::to_string(screen.x) + "x" + std::to_string(screen.y);
        Shoot("workshop-" + size + "-blank");
    }
}

}  // namespace
