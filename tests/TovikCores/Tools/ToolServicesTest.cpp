/*
 * Checks that clipboard text passes unchanged between the helper and the backend in both
 * directions, and that tweens are listed under the component they change and advance with the
 * frames.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tweens/Tween.h"
#include "TovikCores/Tools/ClipboardUtils.h"
#include "TovikCores/Tools/TweenEx.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;
using TovikCores::Tools::ClipboardUtils;
using TovikCores::Tools::TweenEx;

namespace {
using ToolServices = TestSupport::EngineFixture;
}

TEST_F(ToolServices, ClipboardRoundTripsThroughTheBackend) {
    ClipboardUtils::CopyToClipboard("# sketch\n");
    EXPECT_EQ(backend.GetClipboardText(), "# sketch\n");
    backend.SetClipboardText("pasted");
    EXPECT_EQ(ClipboardUtils::PasteFromClipboard(), "pasted");
}

TEST_F(ToolServices, TweensAreFoundByTheirComponentAndSnap) {
    auto go = GameObject::Create("view");
    auto renderer = go->AddComponent<Render::SpriteRenderer>();
    auto group = go->AddComponent<Ui::CanvasGroup>();
    renderer->size = {1, 1};
    auto size = TweenEx::TweenSize(*renderer, {3, 5}, 0.5f);
    TweenEx::TweenAlpha(*group, 0, 1, true);
    // Only the size tween is listed, because the alpha tween belongs to the other component.
    EXPECT_EQ(Tweens::Find(*renderer), (std::vector<std::shared_ptr<Tween>>{size}));
    Frames(1, 0.25);
    // Half the duration has passed, but the easing is already at 1 - 0.5 * 0.5 = 0.75, so x is
    // 2.5. For alpha a quarter has passed, and 1 - 0.75 * 0.75 gives 0.4375.
    EXPECT_NEAR(renderer->size.x, 1 + 2 * 0.75f, 1e-5);
    EXPECT_EQ(group->alpha, 1) << "0.4375 of the way snaps back to 1";
    Frames(1, 0.25);
    EXPECT_EQ(renderer->size, (Float2{3, 5}));
    Frames(2, 0.25);
    EXPECT_EQ(group->alpha, 0);
}
