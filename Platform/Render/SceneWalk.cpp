/*
 * Recurses depth first from the roots in the engine state, passing components to the visitor.
 */
#include "Platform/Render/SceneWalk.h"

#include "Platform/Engine/EngineState.h"

namespace Platform::Render {

namespace {

void Walk(const GameObject& object, const std::function<void(Component&)>& visit) {
    // Stopping here skips the whole subtree, so an active child of an inactive object is not
    // visited either.
    if (!object.IsAlive() || !object.activeSelf()) return;
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled()) visit(*component);
    }
    for (const auto& child : object.children()) Walk(*child, visit);
}

}  // namespace

void WalkActiveComponents(const std::function<void(Component&)>& visit) {
    for (const auto& root : State().roots) Walk(*root, visit);
}

}  // namespace Platform::Render
