/*
 * Moves a body between two cells by computing a point per physics step in cell units and
 * converting it to world space just before each move. DOFling checks its speeds first, since its
 * loop ends only by reaching the end cell or losing the body.
 */
#include "Scripts/Scenes/Games/Tools/FlingEx.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Platform/Engine/Time.h"
#include "Platform/Tasks/Awaitables.h"
#include "TovikCores/Tools/Errors.h"

namespace Scenes::Games::Tools {

namespace {

float Length(Float2 v) { return std::sqrt(v.SqrMagnitude()); }

}  // namespace

void FlingEx::CheckSpeeds(float initSpeed, float acceleration, float maxSpeed) {
    if (maxSpeed > 0 && (acceleration > 0 || initSpeed > 0)) return;
    throw TovikCores::Tools::InvalidDataError(fmt::format(
        "A fling never reaches its end with maxSpeed {} and acceleration {} from speed {}: the top speed "
        "and the acceleration or the start speed must be positive.",
        maxSpeed, acceleration, initSpeed));
}

Platform::Task<void> FlingEx::DOFling(Platform::Physics::Rigidbody2D& rigidbody, Int2 startPos, Int2 endPos,
                                      float initSpeed, float acceleration, float maxSpeed, Converter converter,
                                      bool animate, std::vector<std::shared_ptr<IHook>> hooks) {
    CheckSpeeds(initSpeed, acceleration, maxSpeed);
    const Float2 start(startPos), end(endPos);
    const Float2 offset = end - start;
    const float distance = Length(offset);
    // A fling from a cell to itself gets a zero direction instead of a division by zero.
    const Float2 direction = distance > 0.00001f ? offset / distance : Float2{};
    const float step = Platform::Time::fixedDeltaTime;
    float velocity = initSpeed;
    // Without animation p is already the end, so the first q lies on or beyond it and snaps.
    Float2 p = animate ? start : end;
    while (true) {
        // Speed rises before the move: from rest with acceleration 50 and a 0.02 s step, it
        // becomes 1 and covers 0.02 cells.
        velocity = std::min(velocity + acceleration * step, maxSpeed);
        Float2 q = p + direction * (velocity * step);
        // the last step snaps, also one that would overshoot the end
        if (Length(q - end) < OffsetEpsilon || Length(q - start) > distance) q = end;
        rigidbody.MovePosition(converter(q));
        for (auto& hook : hooks) hook->OnFlingUpdate(p, q);
        p = q;
        co_await Platform::NextPhysicsStep();
        if (!rigidbody.IsAlive()) co_return;
        // Tested after the physics step, so the last move has been carried out before the task
        // completes.
        if ((p - end).SqrMagnitude() < 9.9999994e-11f) co_return;
    }
}

}  // namespace Scenes::Games::Tools
