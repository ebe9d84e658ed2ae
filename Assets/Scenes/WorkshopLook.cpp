#include "Assets/Scenes/WorkshopLook.h"

namespace Assets::Scenes::Workshop {

std::shared_ptr<Platform::Ui::Toggle> AddRingedToggle(Platform::GameObject& parent, std::string name,
                                                      std::shared_ptr<Platform::Render::Sprite> sprite, Float2 offset,
                                                      float size) {
    auto image = AddImage(parent, std::move(name), std::move(sprite), Scenes::Palette::White, Centre, offset,
                          {size, size});
    auto ring = AddImage(image->gameObject(), "Selected", LoadSprite("Workshops/Selected", 32), Palette::Selection,
                         Centre, {}, {size + 20, size + 20});
    ring->type = Platform::Ui::Image::EType::Sliced;
    ring->raycastTarget = false;
    auto toggle = image->gameObject().AddComponent<Platform::Ui::Toggle>();
    toggle->graphic = ring;
    return toggle;
}

}  // namespace Assets::Scenes::Workshop
