#pragma once
// The scene singletons' creation rule: the first instance stays and is kept across scene
// loads; a later one destroys its own object and does nothing else.

#include <memory>

#include "Platform/Engine/GameObject.h"

namespace Platform {

// Call from Awake. Returns false when another live instance exists (self's object is then
// destroyed); otherwise makes self the instance and keeps its object across loads.
template <typename T> bool ClaimSingleton(Handle<T>& instance, T& self) {
    if (instance) {
        Destroy(self.gameObject());
        return false;
    }
    instance = std::static_pointer_cast<T>(self.shared_from_this());
    DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace Platform
