/*
 * Keeps a toggle's value, its graphic and its group in step. Clicks go through SetIsOn, which asks
 * the group to turn the others off before it stores and reports the new value. The group holds its
 * toggles weakly, so each use locks them first.
 */
#include "Platform/Ui/Toggle.h"

#include <algorithm>

#include "Platform/Ui/Button.h"

namespace Platform::Ui {

void Toggle::SetIsOn(bool on) {
    if (on == mIsOn || !IsAlive()) return;
    if (on) {
        if (auto g = mGroup.Get()) g->TurnOthersOff(*this);
    }
    mIsOn = on;
    Show();
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    mIsOn = on;
    Show();
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& group) {
    mGroup = group;
    if (!group) return;
    auto self = std::dynamic_pointer_cast<Toggle>(shared_from_this());
    auto& toggles = group->mToggles;
    // Dropping dead entries here keeps the list from growing as toggles come and go; the search
    // below keeps a toggle from being listed twice.
    std::erase_if(toggles, [](const auto& t) { return t.expired(); });
    if (std::none_of(toggles.begin(), toggles.end(), [&](const auto& t) { return t.lock() == self; })) {
        toggles.push_back(self);
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable(*this, interactable)) return;
    auto g = mGroup.Get();
    if (mIsOn && g && !g->allowSwitchOff) return;
    SetIsOn(!mIsOn);
}

void Toggle::OnEnable() { Show(); }

void Toggle::Show() {
    if (auto g = graphic.Get()) g->SetEnabled(mIsOn);
}

void ToggleGroup::TurnOthersOff(const Toggle& keep) {
    // Works on a copy, because a listener called by SetIsOn(false) may call SetGroup, which
    // changes mToggles.
    auto toggles = mToggles;
    for (const auto& weak : toggles) {
        auto toggle = weak.lock();
        if (toggle && toggle.get() != &keep && toggle->IsAlive() && toggle->isOn()) toggle->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(mToggles.begin(), mToggles.end(), [](const auto& weak) {
        auto toggle = weak.lock();
        return toggle && toggle->IsAlive() && toggle->isOn();
    });
}

}  // namespace Platform::Ui
