#pragma once
// An input action: a named Button or Value bound to controls, reporting its phases.
// Button: started then performed on press, canceled on release.
// Value: started then performed when it leaves zero, performed on each change, canceled back at zero.
// With the initial state check, enabling reports the current state at once; disabling an action
// in progress cancels it. The binding that changed last drives a Value action; when it returns
// to zero the strongest other binding takes over.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Base/Math.h"

namespace Platform::Input {

class InputAction;
class InputActionMap;
class InputDevices;

enum class InputActionType { Button, Value };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// A plain binding has a control path; a "2DVector" composite has up/down/left/right parts.
struct InputBinding {
    std::string id;
    std::string name;
    std::string path;  // normalised control path, or "2dvector" for a composite
    bool isComposite = false;
    std::vector<std::pair<std::string, std::string>> parts;  // part name, control path (normalised)
};

class CallbackContext {
public:
    CallbackContext(const InputAction& action, InputActionPhase phase, Float2 value)
        : mAction(&action), mPhase(phase), mValue(value) {}

    const InputAction& action() const { return *mAction; }
    InputActionPhase phase() const { return mPhase; }
    bool started() const { return mPhase == InputActionPhase::Started; }
    bool performed() const { return mPhase == InputActionPhase::Performed; }
    bool canceled() const { return mPhase == InputActionPhase::Canceled; }
    Float2 ReadValue() const { return mValue; }
    bool ReadValueAsButton() const { return mValue.x >= 0.5f; }

private:
    const InputAction* mAction;
    InputActionPhase mPhase;
    Float2 mValue;
};

// Handlers of one phase; Add returns an id for Remove. Handlers may add or remove during a call.
class InputActionEvent {
public:
    using Handler = std::function<void(const CallbackContext&)>;
    int Add(Handler handler);
    void Remove(int id);
    void Invoke(const CallbackContext& context) const;
    std::size_t size() const { return mHandlers.size(); }

private:
    std::vector<std::pair<int, Handler>> mHandlers;
    int mNextId = 1;
};

class InputAction {
public:
    InputAction(InputActionMap& map, InputDevices& devices, std::string name, std::string id, InputActionType type,
                std::string expectedControlType, bool initialStateCheck);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return mName; }
    const std::string& id() const { return mId; }
    InputActionType type() const { return mType; }
    const std::string& expectedControlType() const { return mExpectedControlType; }
    bool initialStateCheck() const { return mInitialStateCheck; }
    InputActionMap& actionMap() const { return *mMap; }
    const std::vector<InputBinding>& bindings() const { return mBindings; }
    void AddBinding(InputBinding binding) { mBindings.push_back(std::move(binding)); }
    // Adds a part to the composite binding added last.
    void AddCompositePart(std::string part, std::string path) { mBindings.back().parts.emplace_back(std::move(part), std::move(path)); }

    bool enabled() const { return mPhase != InputActionPhase::Disabled; }
    InputActionPhase phase() const { return mPhase; }
    Float2 ReadValue() const { return mValue; }
    void Enable();
    void Disable();

    InputActionEvent started;
    InputActionEvent performed;
    InputActionEvent canceled;

    // Called by the devices for every changed control path while enabled.
    void OnControlChanged(const std::string& normalizedPath);

private:
    Float2 BindingValue(const InputBinding& binding) const;
    bool Uses(const InputBinding& binding, const std::string& path) const;
    // The strongest non-zero binding other than `except`, if any.
    std::optional<std::size_t> Strongest(std::optional<std::size_t> except) const;
    void Report(InputActionPhase phase, Float2 value);
    void MoveTo(Float2 value);

    InputActionMap* mMap;
    InputDevices* mDevices;
    std::string mName;
    std::string mId;
    InputActionType mType;
    std::string mExpectedControlType;
    bool mInitialStateCheck;
    std::vector<InputBinding> mBindings;

    InputActionPhase mPhase = InputActionPhase::Disabled;
    Float2 mValue;
    bool mPressed = false;  // Button: whether some bound control is held
    std::optional<std::size_t> mDriver;  // Value: the binding whose value the action carries
};

}  // namespace Platform::Input
