#pragma once
// Flies a kinematic body from one cell to another, one physics step at a time: from a start
// speed, accelerating up to a top speed, snapping onto the end cell at the last step.

#include <functional>
#include <memory>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Tasks/Task.h"

namespace Scenes::Games::Tools {

class FlingEx {
public:
    // Cells: a step that ends this close to the end cell snaps onto it.
    static constexpr float OffsetEpsilon = 0.001f;

    // Told about every step, in cells.
    class IHook {
    public:
        virtual ~IHook() = default;
        virtual void OnFlingUpdate(Float2 lastPos, Float2 currPos) = 0;
    };

    // From a point in cells to the world point the body moves to.
    using Converter = std::function<Float2(Float2 cell)>;

    // Speeds in cells per second (per second). A fling reaches its end only with a positive top
    // speed and a positive acceleration or start speed; anything else is refused (InvalidDataError).
    static void CheckSpeeds(float initSpeed, float acceleration, float maxSpeed);

    // Asks the body for one move per physics step and completes once it stands on the end cell;
    // without animation (or from a cell to itself) that takes one step. It stops at once when the
    // body is destroyed meanwhile.
    static Platform::Task<void> DOFling(Platform::Physics::Rigidbody2D& rigidbody, Int2 startPos, Int2 endPos,
                                        float initSpeed, float acceleration, float maxSpeed, Converter converter,
                                        bool animate, std::vector<std::shared_ptr<IHook>> hooks);
};

}  // namespace Scenes::Games::Tools
