#pragma once
// One tool button of the palette: a toggle and the image it shows.

#include <functional>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Toggle.h"

namespace Scenes::Workshops::Components {

class ToggleCtlr : public Platform::Component {
public:
    // Set in the scene data.
    Platform::Handle<Platform::Ui::Image> image;
    Platform::Handle<Platform::Ui::Toggle> toggle;

    // Subscribes action to the toggle's value changes.
    void AddListener(std::function<void(bool)> action);
    // Shows the sprite on the button; without one, logs an error and keeps the image.
    void ChangeImage(std::shared_ptr<Platform::Render::Sprite> sprite);
};

}  // namespace Scenes::Workshops::Components
