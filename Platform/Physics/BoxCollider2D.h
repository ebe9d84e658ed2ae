#pragma once
// An axis-aligned box for pointer hits: size world units (times the object's scale) centred
// on the object's position plus offset.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"

namespace Platform::Physics {

class BoxCollider2D : public Component {
public:
    Float2 size{1, 1};
    Float2 offset;

    bool Contains(Float2 world) const;

    BoxCollider2D* AsBoxCollider2D() override { return this; }
};

}  // namespace Platform::Physics
