/*
 * Checks how toggles change state, alone and in a group, and what their listeners hear. Clicks are
 * made by calling OnPointerClick directly, so no pointer events or frames are needed and the log
 * can be read at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Toggle.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;

class ToggleTest : public TestSupport::EngineFixture {
protected:
    std::shared_ptr<Toggle> Make(const std::string& name, const std::shared_ptr<ToggleGroup>& group) {
        auto toggle = GameObject::Create(name)->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // Captures the name by copy, since the listener runs long after the caller's string may be
        // gone.
        toggle->onValueChanged.AddListener([this, name](bool on) { log.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }
    std::vector<std::string> log;
};

TEST_F(ToggleTest, GroupTurnsTheOldOneOffBeforeTheNewOneOn) {
    auto group = GameObject::Create("group")->AddComponent<ToggleGroup>();
    auto a = Make("a", group), b = Make("b", group), c = Make("c", group);
    a->SetIsOn(true);
    b->OnPointerClick({});
    b->OnPointerClick({});  // a group without switching off keeps b on
    c->SetIsOn(true);
    // The second click on b leaves no entry: nothing changed, so nobody is told.
    EXPECT_EQ(log, (std::vector<std::string>{"a on", "a off", "b on", "b off", "c on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(c->isOn());
    group->allowSwitchOff = true;
    c->OnPointerClick({});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, LoneToggleFlipsAndShowsItsGraphic) {
    auto toggle = Make("t", nullptr);
    auto check = GameObject::Create("check", &toggle->gameObject())->AddComponent<Image>();
    toggle->graphic = check;
    toggle->OnPointerClick({});
    EXPECT_TRUE(check->enabled());
    toggle->OnPointerClick({});
    EXPECT_FALSE(check->enabled());
    // Changes the state and the graphic but adds no third log entry.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log, (std::vector<std::string>{"t on", "t off"}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
}

TEST_F(ToggleTest, ADestroyedToggleTellsNoListener) {
    auto toggle = Make("t", nullptr);
    Destroy(toggle->gameObject());
    // The shared pointer still keeps the component alive after Destroy, so the call is valid; it
    // just must not reach the listener.
    toggle->SetIsOn(true);
    EXPECT_TRUE(log.empty());
}

}  // namespace
