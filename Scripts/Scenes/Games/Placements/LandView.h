#pragma once
// The view of one land cell: its part of the land's shape, joined to the neighbouring lands of
// its fruit and tinted by it, and the fruit's mark, the same whether the land is paired or not.
// Made by the lands layer view.

#include <memory>
#include <vector>

#include "Cores/Models/ILand.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Games/Models/RuleSprite.h"
#include "Scripts/Scenes/Games/Placements/PieceView.h"

namespace Scenes::Games::Collections {
class LandsView;
}

namespace Scenes::Games::Placements {

class LandView : public PieceView<LandView, TileView<Cores::Models::ILand>, Cores::Models::ILand,
                                  Cores::Models::LandUpdater, Models::TileObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/Land";
    static constexpr const char* ObjectName = "Land";

    Platform::Handle<Platform::Render::SpriteRenderer> bodySr;
    std::vector<std::shared_ptr<Platform::Render::Sprite>> bodies;  // one per fruit, by its EFruit value
    Platform::Handle<Platform::Render::SpriteRenderer> shapeSr;
    Models::RuleSprite shapeSprites;  // picks the sprite from which neighbouring cells hold lands of the fruit
    std::vector<Color> shapeColors;   // the shape's tint, one per fruit, by its EFruit value

    static Platform::Task<std::shared_ptr<LandView>> Generate(std::shared_ptr<Cores::Models::ILand> data,
                                                              std::shared_ptr<Collections::LandsView> containerView);

    // Picks the shape again, after a neighbouring cell gained or lost a land (the editor).
    void RefreshLook();

protected:
    void ApplyLook(const Cores::Models::ILand& data) override;
};

}  // namespace Scenes::Games::Placements
