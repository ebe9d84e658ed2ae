#pragma once
// Visits the live, enabled components of the active objects in hierarchy order: roots in
// creation order, each object before its children, components in attachment order.

#include <functional>

#include "Platform/Engine/Component.h"

namespace Platform::Render {

void WalkActiveComponents(const std::function<void(Component&)>& visit);

}  // namespace Platform::Render
