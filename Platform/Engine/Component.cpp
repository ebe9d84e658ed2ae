#include "Platform/Engine/Component.h"

#include "Platform/Engine/EngineState.h"

namespace Platform {

GameObject& Component::gameObject() const {
    auto object = mGameObject.lock();
    if (!object) throw MissingReferenceError("The component's game object has been freed.");
    // The tree or a task keeps the object; the lock only proves it still exists.
    return *object;
}

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    Lifecycle::Refresh(*this);
}

Object* Component::Holder() { return mGameObject.lock().get(); }

}  // namespace Platform
