/*
 * Checks tweens on the engine's clock: frames of chosen length are run and the values written are
 * compared with the ease curve. A tween is followed through the callback's values, through
 * IsComplete and through tasks that await it. Endings get the most attention: reaching the end
 * value, having no length, being killed, or losing the target must each finish the tween and stop
 * its writes.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tasks/Awaitables.h"
#include "Platform/Tweens/Shortcuts.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;

namespace {
using Tweens_ = TestSupport::EngineFixture;
}

TEST_F(Tweens_, FloatTweenEasesAndEndsExactlyOnItsEndValue) {
    std::vector<float> values;
    auto tween = TweenFloat(0.1f, 0.3f, 0.1f, [&](float v) { values.push_back(v); });
    Frames(1, 0.025);
    Frames(3, 0.025);
    ASSERT_EQ(values.size(), 4u);
    EXPECT_TRUE(tween->IsComplete());
    // A quarter of the time gives an ease of t * (2 - t) = 0.25 * 1.75 = 0.4375, so the value is
    // 0.1 + 0.2 * 0.4375 = 0.1875.
    EXPECT_NEAR(values[0], 0.1f + 0.2f * (0.25f * 1.75f), 1e-6);
    EXPECT_LT(values[0], values[1]);
    // Compared exactly: the last call must pass the end value itself, not a rounded sum near it.
    EXPECT_EQ(values.back(), 0.3f);
}

// The ease reaches 1 in float a little before the tween's time is up: that frame is its last,
// so whoever awaits it (the transition switching its mask off) runs in the frame that shows the end.
TEST_F(Tweens_, AnUpdateThatReachesTheEndValueIsTheLast) {
    std::vector<float> values;
    bool resumed = false;
    auto tween = TweenFloat(1, 0, 0.5f, [&](float v) { values.push_back(v); });
    Forget([](std::shared_ptr<Tween> awaited, bool& done) -> Task<void> {
        co_await awaited;
        done = true;
    }(tween, resumed));
    // t = 0.9999 leaves 1 - 0.0001 * 0.0001 for the ease, which is nearer to 1 than float can tell
    // apart.
    Frames(1, 0.5 - 0.00005);
    EXPECT_EQ(values, (std::vector<float>{0}));
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(resumed);
    Frames(1);
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(Tweens_, ZeroLengthTweenUpdatesOnceWithItsEndValue) {
    std::vector<float> values;
    // The returned pointer is dropped and the tween still runs. Three frames show that it updates
    // once and not again.
    TweenFloat(1, 0, 0, [&](float v) { values.push_back(v); });
    Frames(3);
    EXPECT_EQ(values, (std::vector<float>{0}));
}

TEST_F(Tweens_, LaterTweenWinsAndKillByTargetStopsIt) {
    auto go = GameObject::Create("camera");
    auto camera = go->AddComponent<Render::Camera>();
    TweenOrthographicSize(*camera, 10, 1);
    // Writes the same field as the tween before it, and the later one has the last word in a
    // frame. Passing the camera as target lets Find and Kill reach it.
    auto later = TweenFloat(5, 7, 1, [&](float v) { camera->orthographicSize = v; }, camera.get());
    Frames(1, 0.5);
    // At half time the ease is 0.5 * 1.5 = 0.75, giving 6.5.
    EXPECT_NEAR(camera->orthographicSize, 5 + 2 * 0.75f, 1e-5);
    EXPECT_EQ(Tweens::Find(*camera).size(), 2u);
    EXPECT_EQ(Tweens::Kill(*camera), 2);
    float stopped = camera->orthographicSize;
    Frames(2, 0.5);
    EXPECT_EQ(camera->orthographicSize, stopped);
    // A killed tween counts as complete although it never reached 7.
    EXPECT_TRUE(later->IsComplete());
}

TEST_F(Tweens_, TweenOnADestroyedTargetCompletesItsAwaiter) {
    for (bool held : {true, false}) {  // the target dead but still referenced, or dead and freed
        auto go = GameObject::Create("scaled");
        std::shared_ptr<GameObject> keep = held ? go : nullptr;
        bool resumed = false;
        Forget([](std::shared_ptr<Tween> tween, bool& done) -> Task<void> {
            co_await tween;
            done = true;
        }(TweenScale(*go, {2, 2, 2}, 1), resumed));
        Frames(1, 0.25);
        // Taken partway through the tween, before the target dies, to compare with after the next
        // frame.
        float scale = go->localScale.x;
        std::weak_ptr<GameObject> weak = go;
        Destroy(*go);
        go.reset();
        Frames();
        // Without the extra reference nothing may keep the object alive, the tween included.
        EXPECT_EQ(weak.expired(), !held);
        EXPECT_TRUE(resumed);
        if (keep) {
            EXPECT_EQ(keep->localScale.x, scale) << "no write to a dead target";
        }
    }
}

TEST_F(Tweens_, WhenAllAwaitsTweensAndTasksTogether) {
    auto go = GameObject::Create("view");
    auto camera = go->AddComponent<Render::Camera>();
    auto frames = []() -> Task<void> {
        for (int i = 0; i < 3; ++i) co_await NextFrame();
    };
    auto all = WhenAll(TweenScale(*go, {2, 2, 2}, 0.1f), frames(), TweenOrthographicSize(*camera, 1, 0.2f));
    // At 0.05 s a frame the scale ends after 2 frames, the task after 3 and the camera after 4, so
    // the slowest decides.
    Frames(3, 0.05);
    EXPECT_FALSE(all.IsCompleted());
    Frames(1, 0.05);
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(go->localScale, (Float3{2, 2, 2}));
    EXPECT_EQ(camera->orthographicSize, 1);
}
