#pragma once
// What the land and Plib panels share: fruit toggles, entry i standing for fruit i, that choose
// the fruit the tool paints and show it on the tool's button.
//
// TPanel gives its toggles through FruitToggles().

#include <memory>
#include <vector>

#include "Cores/Models/Enums.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Toggle.h"
#include "Scripts/Scenes/Workshops/Inspectors/Inspector.h"

namespace Scenes::Workshops::Inspectors {

template <typename TPanel> class FruitInspector : public Inspector<TPanel> {
public:
    // The panel's fruit; Fruit0 without a panel.
    static Cores::Models::EFruit GetFruit() {
        auto panel = Inspector<TPanel>::Instance();
        return panel ? panel->mFruit : Cores::Models::EFruit::Fruit0;
    }

    // On: the fruit of that toggle, whose sprite the tool's button then shows. Off: Fruit0, the
    // button keeping its image.
    void SetFruitToggleChanged(int index, bool check) {
        if (!check) {
            mFruit = Cores::Models::EFruit::Fruit0;
            return;
        }
        mFruit = Cores::Models::EFruit(index);
        if (auto caller = this->mCaller.Get()) caller->ChangeImage(SpriteOf(Toggles().at(std::size_t(index))));
    }

protected:
    // The listeners hold the panel weakly.
    void Start() override {
        Platform::Handle<TPanel> self(std::static_pointer_cast<TPanel>(this->shared_from_this()));
        const auto& toggles = Toggles();
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            toggles[i]->onValueChanged.AddListener([self, index = int(i)](bool check) {
                if (auto panel = self.Get()) panel->SetFruitToggleChanged(index, check);
            });
        }
    }

private:
    const std::vector<Platform::Handle<Platform::Ui::Toggle>>& Toggles() const {
        return static_cast<const TPanel&>(*this).FruitToggles();
    }
    // The sprite on the toggle's image; none when it has no image or the image no sprite.
    static std::shared_ptr<Platform::Render::Sprite> SpriteOf(const Platform::Handle<Platform::Ui::Toggle>& toggle) {
        auto live = toggle.Get();
        auto image = live ? live->gameObject().GetComponent<Platform::Ui::Image>() : nullptr;
        return image ? image->sprite : nullptr;
    }

    Cores::Models::EFruit mFruit = Cores::Models::EFruit::Fruit0;
};

}  // namespace Scenes::Workshops::Inspectors
