#pragma once
// Visits the live, enabled components of the active objects in hierarchy order: roots in
// creation order, each object before its children, components in attachment order.

#include <functional>
#include <memory>

#include "Platform/Engine/Component.h"

namespace Platform::Render {

void WalkActiveComponents(const std::function<void(Component&)>& visit);

// The first such component of type T, or null; for tests and tools that look for a scene's part.
template <typename T> std::shared_ptr<T> FindActive() {
    std::shared_ptr<T> found;
    WalkActiveComponents([&](Component& component) {
        if (auto* typed = dynamic_cast<T*>(&component); typed && !found)
            found = std::static_pointer_cast<T>(typed->shared_from_this());
    });
    return found;
}

}  // namespace Platform::Render
