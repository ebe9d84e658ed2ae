#pragma once
// Keeps the editor's board inside the part of the screen that no control covers. The camera
// fitter frames the board for the whole screen; each frame this component moves its object
// (the board's frame) to the centre of that part and, when the board with its collider's
// border would not fit there, shrinks it until it does. It never enlarges the board.

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/Camera.h"
#include "Platform/Ui/RectTransform.h"

namespace Scenes::Workshops::Components {

class BoardAreaFitter : public Platform::Component {
public:
    // Set in the scene data.
    Platform::Handle<Platform::Render::Camera> camera;
    Platform::Handle<Platform::Ui::RectTransform> area;  // the screen part left to the board
    // The board's pointer collider, on an object of unit scale under this one: the board and
    // its handles, which must stay inside the area.
    Platform::Handle<Platform::Physics::BoxCollider2D> board;
    float margin = 0.25f;  // cells kept free around the collider

protected:
    void Update() override;
};

}  // namespace Scenes::Workshops::Components
