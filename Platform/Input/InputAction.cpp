/*
 * Turns control changes into started, performed and canceled events. While an action is enabled it
 * is attached to InputDevices, and each change reaches OnControlChanged, which rereads the
 * bindings and passes the resulting value to MoveTo. MoveTo decides which phases that value
 * causes, and Report stores the new state before it calls the handlers.
 */
#include "Platform/Input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "Platform/Base/Debug.h"
#include "Platform/Input/InputDevices.h"

namespace Platform::Input {

namespace {

constexpr float PressPoint = 0.5f;

Float2 PartDirection(const std::string& part) {
    if (part == "up") return {0, 1};
    if (part == "down") return {0, -1};
    if (part == "left") return {-1, 0};
    if (part == "right") return {1, 0};
    // An unknown part name adds nothing to the composite's direction.
    return {};
}

}  // namespace

// Ids count up from 1 and are not reused, so an old id cannot remove a newer handler.
int InputActionEvent::Add(Handler handler) {
    mHandlers.emplace_back(mNextId, std::move(handler));
    return mNextId++;
}

void InputActionEvent::Remove(int id) {
    std::erase_if(mHandlers, [id](const auto& entry) { return entry.first == id; });
}

void InputActionEvent::Invoke(const CallbackContext& context) const {
    // Working on a copy means a handler removed during the call still runs this time, and one
    // added runs from the next call on.
    auto handlers = mHandlers;  // a handler may change the list
    for (const auto& [id, handler] : handlers) {
        try {
            handler(context);
        } catch (...) {
            // An exception is logged here so that the remaining handlers still run.
            Debug::LogException(std::current_exception());
        }
    }
}

InputAction::InputAction(InputActionMap& map, InputDevices& devices, std::string name, std::string id,
                         InputActionType type, std::string expectedControlType, bool initialStateCheck)
    : mMap(&map), mDevices(&devices), mName(std::move(name)), mId(std::move(id)), mType(type),
      mExpectedControlType(std::move(expectedControlType)), mInitialStateCheck(initialStateCheck) {}

// Detaching here means the devices must outlive the action.
InputAction::~InputAction() { mDevices->Detach(this); }

void InputAction::Enable() {
    if (enabled()) return;
    mPhase = InputActionPhase::Waiting;
    mValue = {};
    mDevices->Attach(this);
    if (mType == InputActionType::Button) {
        // The held state is recorded even without the initial check. A button already down at
        // enabling then reports nothing until it is released and pressed again.
        mPressed = std::any_of(mBindings.begin(), mBindings.end(),
                               [this](const InputBinding& b) { return BindingValue(b).x >= PressPoint; });
        if (mInitialStateCheck && mPressed) MoveTo({1, 0});
    } else {
        mDriver = Strongest(std::nullopt);
        if (mInitialStateCheck && mDriver) MoveTo(BindingValue(mBindings[*mDriver]));
    }
}

void InputAction::Disable() {
    if (!enabled()) return;
    mDevices->Detach(this);
    // The cancel is reported before the phase becomes Disabled, so handlers of canceled still find
    // the action enabled.
    if (mPhase == InputActionPhase::Started || mPhase == InputActionPhase::Performed) MoveTo({});
    mPhase = InputActionPhase::Disabled;
    mValue = {};
    mPressed = false;
    mDriver.reset();
}

void InputAction::OnControlChanged(const std::string& normalizedPath) {
    for (std::size_t i = 0; i < mBindings.size(); ++i) {
        // The enabled state is tested on every round because a handler called by MoveTo may
        // disable the action.
        if (!enabled() || !Uses(mBindings[i], normalizedPath)) continue;
        if (mType == InputActionType::Button) {
            // All bindings count together: with two keys bound, pressing the second while the
            // first is held changes nothing, and release comes when both are up.
            bool pressed = std::any_of(mBindings.begin(), mBindings.end(),
                                       [this](const InputBinding& b) { return BindingValue(b).x >= PressPoint; });
            if (pressed == mPressed) return;
            mPressed = pressed;
            MoveTo(pressed ? Float2{1, 0} : Float2{});
            return;
        }
        Float2 value = BindingValue(mBindings[i]);
        if (value != Float2{}) {
            mDriver = i;
        } else if (!mDriver || *mDriver == i) {
            // The driver went quiet, so the strongest other binding takes over. If a stick returns
            // to zero while a bound key is held, the action moves to the key's value without being
            // canceled.
            mDriver = Strongest(i);
            value = mDriver ? BindingValue(mBindings[*mDriver]) : Float2{};
        } else {
            continue;  // a binding that was not driving the action went quiet
        }
        MoveTo(value);
    }
}

// Zero cancels only an action in progress. A first non-zero value reports both started and
// performed; after that an unchanged value reports nothing.
void InputAction::MoveTo(Float2 value) {
    bool inProgress = mPhase == InputActionPhase::Started || mPhase == InputActionPhase::Performed;
    if (value == Float2{}) {
        mValue = {};
        if (inProgress) Report(InputActionPhase::Canceled, {});
        return;
    }
    if (!inProgress) {
        Report(InputActionPhase::Started, value);
        Report(InputActionPhase::Performed, value);
    } else if (value != mValue) {
        Report(InputActionPhase::Performed, value);
    }
}

void InputAction::Report(InputActionPhase phase, Float2 value) {
    mValue = value;
    // Canceled is only an event: handlers see it in the context, while the action itself goes back
    // to Waiting.
    mPhase = phase == InputActionPhase::Canceled ? InputActionPhase::Waiting : phase;
    CallbackContext context(*this, phase, value);
    switch (phase) {
        case InputActionPhase::Started: started.Invoke(context); break;
        case InputActionPhase::Performed: performed.Invoke(context); break;
        case InputActionPhase::Canceled: canceled.Invoke(context); break;
        case InputActionPhase::Disabled:
        case InputActionPhase::Waiting: break;
    }
}

Float2 InputAction::BindingValue(const InputBinding& binding) const {
    if (!binding.isComposite) return mDevices->Read(binding.path);
    Float2 sum;
    for (const auto& [part, path] : binding.parts) {
        if (mDevices->Read(path).x >= PressPoint) sum += PartDirection(part);
    }
    // The sum is scaled to length 1, so up and right give about (0.71, 0.71). Opposite parts such
    // as up and down cancel to zero, which must not be divided by.
    float length = std::sqrt(sum.SqrMagnitude());
    return length > 0 ? sum / length : Float2{};
}

bool InputAction::Uses(const InputBinding& binding, const std::string& path) const {
    if (!binding.isComposite) return binding.path == path;
    return std::any_of(binding.parts.begin(), binding.parts.end(), [&](const auto& p) { return p.second == path; });
}

std::optional<std::size_t> InputAction::Strongest(std::optional<std::size_t> except) const {
    std::optional<std::size_t> best;
    float bestMagnitude = 0;
    for (std::size_t i = 0; i < mBindings.size(); ++i) {
        if (i == except) continue;
        float magnitude = BindingValue(mBindings[i]).SqrMagnitude();
        // Squared magnitudes order the same as lengths. The strict comparison keeps the earlier
        // binding on a tie and never picks one at zero.
        if (magnitude > bestMagnitude) {
            best = i;
            bestMagnitude = magnitude;
        }
    }
    return best;
}

}  // namespace Platform::Input
