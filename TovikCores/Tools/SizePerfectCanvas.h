#pragma once
// Makes a canvas scaler match the screen's width or its height, whichever keeps the
// reference layout on screen.

#include "Platform/Engine/Component.h"
#include "Platform/Ui/CanvasScaler.h"

namespace TovikCores::Tools {

class SizePerfectCanvas : public Platform::Component {
public:
    Platform::Handle<Platform::Ui::CanvasScaler> canvasScaler;

protected:
    void OnRectTransformDimensionsChange() override;
};

}  // namespace TovikCores::Tools
