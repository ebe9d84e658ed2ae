#pragma once
// Keeps a board in view: animates the orthographic camera's size so that the board, with a
// margin, fits the screen, and fits again by itself when the screen's aspect ratio changes.
// One world unit is one cell.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/Camera.h"
#include "Platform/Tasks/Task.h"

namespace Scenes::Commons::Components {

class CameraCtlr : public Platform::Component {
public:
    static constexpr float Tolerance = 0.001f;

    Float2 defaultSize{0, 0};
    float duration = 0.33f;
    Platform::Handle<Platform::Render::Camera> camera;

    // Stores the board size (cells) and fits the camera to it.
    Platform::Task<void> AdapterWare(Int2 wareSize);

protected:
    void Start() override;
    void Update() override;

private:
    Platform::Task<void> AdapterScreen();
    Platform::Task<void> RefitForScreen();

    Int2 mWareSize{3, 3};
    float mScreenRatio = 0;
    bool mIsAdaptingScreen = false;
};

}  // namespace Scenes::Commons::Components
