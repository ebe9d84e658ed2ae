/*
 * Checks that a background is sized from the screen's proportions and its own when it starts, and
 * again only when the screen size changes. Background sets the size and the link before the first
 * frame, because the scaler uses them then. The factor a is screen height / width times background
 * width / height, and it applies only above 1.
 */
#include "Scripts/Scenes/Mains/Components/BackgroundScaler.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "tests/Support/EngineFixture.h"

using Scenes::Mains::Components::BackgroundScaler;

namespace {

class BackgroundScalerTest : public TestSupport::EngineFixture {
protected:
    // A background of the size, fitted in its first frame.
    std::shared_ptr<Platform::Ui::RectTransform> Background(Float2 size) {
        auto object = Platform::GameObject::Create("Background");
        auto rect = object->AddComponent<Platform::Ui::RectTransform>();
        rect->sizeDelta = size;
        object->AddComponent<BackgroundScaler>()->rt = rect;
        Frames(1);
        return rect;
    }
};

}  // namespace

TEST_F(BackgroundScalerTest, FillsTheScreenKeepingItsProportions) {
    struct Case {
        Int2 screen;
        Float2 background;
        Float2 fitted;
    };
    // The float literal keeps the whole chain in float; in integers it would be cut to 3 instead
    // of about 3.16.
    const float a = 1920.0f * 1920 / 1080 / 1080;
    // In the last case a = 1200 / 540 * 1080 / 1920 = 1.25; in the third it is about 0.32, so the
    // size stays.
    for (const Case& c : {Case{{1080, 1920}, {1080, 1920}, {1080, 1920}},   // same proportions: a = 1
                          Case{{1080, 1920}, {1920, 1080}, {1920 * a, 1080 * a}},
                          Case{{1920, 1080}, {1080, 1920}, {1080, 1920}},   // the screen is wider: as is
                          Case{{540, 1200}, {1080, 1920}, {1080 * 1.25f, 1920 * 1.25f}}}) {
        backend.SetScreenSize(c.screen);
        auto rect = Background(c.background);
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, c.fitted.x) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(rect->sizeDelta.y, c.fitted.y) << c.screen.x << "x" << c.screen.y;
        Platform::Destroy(rect->gameObject());
    }
}

TEST_F(BackgroundScalerTest, RecomputesOnlyWhenTheScreenSizeChanges) {
    backend.SetScreenSize({1080, 1920});
    auto rect = Background({1920, 1080});
    rect->sizeDelta = {1, 1};
    Frames(2);
    EXPECT_EQ(rect->sizeDelta, (Float2{1, 1})) << "same screen: nothing to do";

    backend.SetScreenSize({1080, 2160});
    Frames(1);
    // About 3.56. Scaling the {1, 1} set above would give only that, not 1920 times as much.
    float a = 1920.0f * 2160 / 1080 / 1080;
    EXPECT_FLOAT_EQ(rect->sizeDelta.x, 1920 * a) << "fitted from the size read at start";
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 1080 * a);
}
