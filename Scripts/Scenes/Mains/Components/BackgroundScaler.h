#pragma once
// Fits the menu's background to the screen: as wide as the screen when the screen is wider in
// proportion than the picture, else scaled up, keeping its proportions, until it fills the height.
// It recomputes only when the screen size changes.

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"

namespace Scenes::Mains::Components {

class BackgroundScaler : public Platform::Component {
public:
    // Set in the scene data.
    Platform::Handle<Platform::Ui::RectTransform> rt;
    Platform::Handle<Platform::Ui::Image> image;

    // The screen size the background was last fitted to.
    Int2 screenSize{0, 0};
    // The background's size when the scene started.
    Float2 imagegSize;

protected:
    void Start() override;
    void Update() override;

private:
    void RefreshScaler();
};

}  // namespace Scenes::Mains::Components
