#pragma once
// A kinematic 2D body: it moves only when asked. MovePosition is carried out at the next
// physics step, before the tasks waiting for that step resume, and moves the body's object to
// the world point (its z kept). A second request before that step replaces the first.

#include <optional>

#include "Platform/Engine/Component.h"
#include "Platform/Base/Math.h"

namespace Platform::Physics {

class Rigidbody2D : public Component {
public:
    // Nothing on a dead body.
    void MovePosition(Float2 world);
    // The body's position: its object's world position.
    Float2 position() const;

private:
    friend void ApplyBodyMoves();
    std::optional<Float2> mPendingMove;
};

// The physics step's first stage: carries out the moves requested before it.
void ApplyBodyMoves();

}  // namespace Platform::Physics
