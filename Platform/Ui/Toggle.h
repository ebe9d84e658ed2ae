#pragma once
// An on/off switch. A click flips it; in a ToggleGroup turning one on turns the one that was
// on off first (its onValueChanged(false) comes before the new one's onValueChanged(true)),
// and a group that does not allow switching off keeps its toggle on when clicked again.
// graphic, when set, is shown only while the toggle is on.

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Event.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/PointerHandlers.h"

namespace Platform::Ui {

class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return mIsOn; }
    // Reports the change (and the group's switch) unless the value stays.
    void SetIsOn(bool on);
    // Sets the value without reporting it.
    void SetIsOnWithoutNotify(bool on);

    Handle<ToggleGroup> group() const { return mGroup; }
    void SetGroup(const std::shared_ptr<ToggleGroup>& group);

    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Show();
    bool mIsOn = false;
    Handle<ToggleGroup> mGroup;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Turns off every other toggle of the group that is on (reporting each).
    void TurnOthersOff(const Toggle& keep);
    bool AnyTogglesOn() const;

private:
    friend class Toggle;
    std::vector<std::weak_ptr<Toggle>> mToggles;
};

}  // namespace Platform::Ui
