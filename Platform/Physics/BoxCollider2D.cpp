/*
 * Tests a world point against a box placed and scaled by its object; rotation is not considered.
 */
#include "Platform/Physics/BoxCollider2D.h"

#include <cmath>

#include "Platform/Engine/GameObject.h"

namespace Platform::Physics {

bool BoxCollider2D::Contains(Float2 world) const {
    const GameObject& object = gameObject();
    Float3 scale = object.lossyScale();
    Float2 centre = object.position().xy() + Float2{offset.x * scale.x, offset.y * scale.y};
    // The absolute values keep a mirrored object (negative scale) hittable, and points exactly on
    // an edge count as inside.
    return std::abs(world.x - centre.x) <= std::abs(size.x * scale.x) / 2 &&
           std::abs(world.y - centre.y) <= std::abs(size.y * scale.y) / 2;
}

}  // namespace Platform::Physics
