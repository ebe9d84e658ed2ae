/*
 * Queues move requests in the shared engine state and carries them out together in ApplyBodyMoves,
 * holding the bodies only by weak reference.
 */
#include "Platform/Physics/Rigidbody2D.h"

#include <utility>

#include "Platform/Engine/EngineState.h"
#include "Platform/Engine/GameObject.h"

namespace Platform::Physics {

void Rigidbody2D::MovePosition(Float2 world) {
    if (!IsAlive()) return;
    // A set mPendingMove means the body is already queued, so a repeated request just overwrites
    // the target and the dereference in ApplyBodyMoves finds a value.
    if (!mPendingMove) State().pendingBodyMoves.push_back(weak_from_this());
    mPendingMove = world;
}

Float2 Rigidbody2D::position() const { return gameObject().position().xy(); }

void ApplyBodyMoves() {
    // Moves requested while these are carried out wait for the next step.
    auto moves = std::move(State().pendingBodyMoves);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    State().pendingBodyMoves.clear();
    for (auto& weak : moves) {
        auto object = weak.lock();
        if (!object || !object->IsAlive()) continue;
        auto& body = static_cast<Rigidbody2D&>(*object);
        // Emptying the request before moving lets a later MovePosition queue the body again.
        Float2 target = *std::exchange(body.mPendingMove, std::nullopt);
        GameObject& moved = body.gameObject();
        moved.SetPosition({target.x, target.y, moved.position().z});
    }
}

}  // namespace Platform::Physics
