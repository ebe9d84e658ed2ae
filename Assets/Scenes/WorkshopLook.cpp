/*
 * Builds the editor's selectable tiles by laying a ring over an image and letting a Toggle on that
 * image show or hide it. The plain image variant creates its face and then relies on the ring
 * function for the rest.
 */
#include "Assets/Scenes/WorkshopLook.h"

namespace Assets::Scenes::Workshop {

std::shared_ptr<Platform::Ui::Toggle> AddRingedToggle(Platform::GameObject& parent, std::string name,
                                                      std::shared_ptr<Platform::Render::Sprite> sprite, Float2 offset,
                                                      float size) {
    auto image = AddImage(parent, std::move(name), std::move(sprite), Scenes::Palette::White, Centre, offset,
                          {size, size});
    // Leaves 10 units of ring on each side: a 100-unit image gets a 120-unit ring.
    return AddSelectionRing(*image, {size + 20, size + 20});
}

std::shared_ptr<Platform::Ui::Toggle> AddSelectionRing(Platform::Ui::Image& face, Float2 size) {
    auto ring = AddImage(face.gameObject(), "Selected", LoadSprite("Workshops/Selected", 32), Palette::Selection,
                         Centre, {}, size);
    ring->type = Platform::Ui::Image::EType::Sliced;
    // The ring covers the face, so it must let the pointer through to the object that carries the
    // toggle.
    ring->raycastTarget = false;
    auto toggle = face.gameObject().AddComponent<Platform::Ui::Toggle>();
    toggle->graphic = ring;
    return toggle;
}

}  // namespace Assets::Scenes::Workshop
