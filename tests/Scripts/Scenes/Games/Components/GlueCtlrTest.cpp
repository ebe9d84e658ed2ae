/*
 * Checks that ChangeGlues switches four side objects on or off to match the flags of a Glues
 * value, and leaves alone a side whose reference is null.
 */
#include "Scripts/Scenes/Games/Components/GlueCtlr.h"

#include <gtest/gtest.h>

#include <array>

#include "Platform/Engine/GameObject.h"
#include "tests/Support/EngineFixture.h"

namespace {

using Cores::Collections::Glues;
using Platform::GameObject;

class GlueCtlrTest : public TestSupport::EngineFixture {};

TEST_F(GlueCtlrTest, ShowsExactlyTheGluedSides) {
    auto ctlr = GameObject::Create("Glues")->AddComponent<Scenes::Games::Components::GlueCtlr>();
    std::array<std::shared_ptr<GameObject>, 4> sides;
    for (auto& side : sides) side = GameObject::Create("Side", &ctlr->gameObject());
    ctlr->up = sides[0];
    ctlr->down = sides[1];
    ctlr->left = sides[2];
    ctlr->right = sides[3];
    // The first two values are opposites, so each side is seen both on and off. The last turns all
    // four on, which the null check below relies on.
    for (Glues glues : {Glues(true, false, false, true), Glues(false, true, true, false), Glues(), Glues(true, true, true, true)}) {
        ctlr->ChangeGlues(glues);
        EXPECT_EQ((std::array<bool, 4>{sides[0]->activeSelf(), sides[1]->activeSelf(), sides[2]->activeSelf(),
                                       sides[3]->activeSelf()}),
                  (std::array<bool, 4>{glues.up, glues.down, glues.left, glues.right}))
            << glues.ToString();
    }
    ctlr->right = nullptr;
    // sides[3] is still active from the loop, so it would go dark here if the controller still
    // reached it.
    ctlr->ChangeGlues(Glues(false, false, false, false));
    EXPECT_TRUE(sides[3]->activeSelf()) << "a side the scene did not set is skipped";
    EXPECT_FALSE(sides[0]->activeSelf());
}

}  // namespace
