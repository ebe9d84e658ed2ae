#pragma once
// The fruit toggles of the land and Plib panels: entry i stands for fruit i, and the sprite of
// its image is what the tool's button shows once it is chosen.

#include <memory>
#include <vector>

#include "Cores/Models/Enums.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Toggle.h"
#include "Scripts/Scenes/Workshops/Components/ToggleCtlr.h"

namespace Scenes::Workshops::Inspectors {

class FruitToggles {
public:
    // Subscribes panel.SetFruitToggleChanged(i, check) to toggle i; the listeners hold the panel weakly.
    template <typename TPanel>
    static void Subscribe(TPanel& panel, const std::vector<Platform::Handle<Platform::Ui::Toggle>>& toggles) {
        Platform::Handle<TPanel> self(std::static_pointer_cast<TPanel>(panel.shared_from_this()));
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            toggles[i]->onValueChanged.AddListener([self, index = int(i)](bool check) {
                if (auto live = self.Get()) live->SetFruitToggleChanged(index, check);
            });
        }
    }

    // The fruit that toggle index chooses by going on (and shows on caller's button), or Fruit0
    // when it goes off (the button keeps its image).
    static Cores::Models::EFruit Chosen(const std::vector<Platform::Handle<Platform::Ui::Toggle>>& toggles, int index,
                                        bool check, const Platform::Handle<Components::ToggleCtlr>& caller) {
        if (!check) return Cores::Models::EFruit::Fruit0;
        if (auto button = caller.Get()) button->ChangeImage(SpriteOf(toggles.at(std::size_t(index))));
        return Cores::Models::EFruit(index);
    }

private:
    // The sprite on the toggle's image; none when it has no image or the image no sprite.
    static std::shared_ptr<Platform::Render::Sprite> SpriteOf(const Platform::Handle<Platform::Ui::Toggle>& toggle) {
        auto live = toggle.Get();
        auto image = live ? live->gameObject().GetComponent<Platform::Ui::Image>() : nullptr;
        return image ? image->sprite : nullptr;
    }
};

}  // namespace Scenes::Workshops::Inspectors
