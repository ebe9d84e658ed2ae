/*
 * Passes listeners on to the toggle and swaps the sprite on the button's image, turning down a
 * null sprite so the old picture stays.
 */
#include "Scripts/Scenes/Workshops/Components/ToggleCtlr.h"

#include "TovikCores/Tools/Log.h"

namespace Scenes::Workshops::Components {

using TovikCores::Tools::Log;

void ToggleCtlr::AddListener(std::function<void(bool)> action) { toggle->onValueChanged.AddListener(std::move(action)); }

void ToggleCtlr::ChangeImage(std::shared_ptr<Platform::Render::Sprite> sprite) {
    if (!sprite) {
        Log::E("Error sprite.");
        return;
    }
    image->sprite = std::move(sprite);
}

}  // namespace Scenes::Workshops::Components
