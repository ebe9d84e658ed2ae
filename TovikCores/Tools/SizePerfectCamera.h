#pragma once
// Sizes an orthographic camera so that a design region (sizeRange wide and tall in portrait,
// the other way round in landscape) is always fully visible; refits when the screen changes.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"
#include "Platform/Render/Camera.h"

namespace TovikCores::Tools {

class SizePerfectCamera : public Platform::Component {
public:
    Platform::Handle<Platform::Render::Camera> camera;
    Float2 sizeRange{3.6f, 6.4f};
    // The screen size the camera was last sized for.
    Int2 screenSize{0, 0};

    void RefreshCamera();

protected:
    void Start() override { RefreshCamera(); }
    void Update() override { RefreshCamera(); }
};

}  // namespace TovikCores::Tools
