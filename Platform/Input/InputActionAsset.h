#pragma once
// An input-action asset read from JSON: named maps of actions and their bindings.
//
// { "name": "...", "maps": [ { "name": "Game", "id": "...",
//     "actions": [ { "name": "Swipe", "type": "Value", "id": "...", "expectedControlType": "Vector2",
//                    "initialStateCheck": true } ],
//     "bindings": [ { "name": "WSAD", "id": "...", "path": "2DVector", "action": "Swipe", "isComposite": true },
//                   { "name": "up", "id": "...", "path": "<Keyboard>/w", "action": "Swipe", "isPartOfComposite": true },
//                   { "name": "", "id": "...", "path": "<Keyboard>/z", "action": "Undo" } ] } ] }
//
// Names are looked up case-insensitively; a malformed asset throws std::runtime_error.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Input/InputAction.h"
#include "Platform/Input/InputDevices.h"

namespace Platform::Input {

class InputActionMap {
public:
    InputActionMap(std::string name, std::string id) : mName(std::move(name)), mId(std::move(id)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return mName; }
    const std::string& id() const { return mId; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return mActions; }
    InputAction& AddAction(std::unique_ptr<InputAction> action);
    // The action of that name, or null.
    InputAction* FindAction(std::string_view name) const;

    bool enabled() const { return mEnabled; }
    void Enable();
    void Disable();

private:
    std::string mName;
    std::string mId;
    std::vector<std::unique_ptr<InputAction>> mActions;
    bool mEnabled = false;
};

class InputActionAsset {
public:
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json,
                                                      InputDevices& devices = InputDevices::Main());
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return mName; }
    const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return mMaps; }
    // The map of that name, or null.
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action name searched in every map; null when missing.
    InputAction* FindAction(std::string_view nameOrPath) const;
    bool Contains(const InputAction& action) const;

    void Enable();
    void Disable();

private:
    InputActionAsset() = default;
    std::string mName;
    std::vector<std::unique_ptr<InputActionMap>> mMaps;
};

}  // namespace Platform::Input
