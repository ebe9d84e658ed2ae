#pragma once
// Views of the grounds: floors, blocks (joined into walls by their rule sprite) and countdown
// blocks, made by the grounds layer view.

#include <memory>
#include <vector>

#include "Cores/Models/Grounds.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Games/Models/RuleSprite.h"
#include "Scripts/Scenes/Games/Placements/PieceView.h"

namespace Scenes::Games::Collections {
class GroundsView;
}

namespace Scenes::Games::Placements {

// A floor shows the sprite of its type, so a player tells slip floors (and their directions)
// from normal ones.
class FloorView : public PieceView<FloorView, GroundView<Cores::Models::IFloor>, Cores::Models::IFloor,
                                   Cores::Models::TileUpdater, Models::TileObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/Floor";
    static constexpr const char* ObjectName = "Floor";

    Platform::Handle<Platform::Render::SpriteRenderer> sr;
    // One sprite per floor type, indexed by its IFloor::EType value.
    std::vector<std::shared_ptr<Platform::Render::Sprite>> typeSprites;

    static Platform::Task<std::shared_ptr<FloorView>> Generate(std::shared_ptr<Cores::Models::IFloor> data,
                                                               std::shared_ptr<Collections::GroundsView> containerView);

protected:
    void ApplyLook(const Cores::Models::IFloor& data) override;
};

class BlockView : public PieceView<BlockView, GroundView<Cores::Models::IBlock>, Cores::Models::IBlock,
                                   Cores::Models::TileUpdater, Models::TileObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/Block";
    static constexpr const char* ObjectName = "Block";

    Platform::Handle<Platform::Render::SpriteRenderer> sr;
    Models::RuleSprite ruleSprites;  // picks the sprite from which neighbouring cells hold blocks

    static Platform::Task<std::shared_ptr<BlockView>> Generate(std::shared_ptr<Cores::Models::IBlock> data,
                                                               std::shared_ptr<Collections::GroundsView> containerView);

    // Picks the sprite again, after a neighbouring cell gained or lost a block (the editor).
    void RefreshLook();

protected:
    void ApplyLook(const Cores::Models::IBlock& data) override;
};

// Looks the same for every count: the count lives in the level only.
class CountdownBlockView
    : public PieceView<CountdownBlockView, GroundView<Cores::Models::ICountdownBlock>, Cores::Models::ICountdownBlock,
                       Cores::Models::TileUpdater, Models::TileObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/CountdownBlock";
    static constexpr const char* ObjectName = "CountdownBlock";

    static Platform::Task<std::shared_ptr<CountdownBlockView>> Generate(
        std::shared_ptr<Cores::Models::ICountdownBlock> data, std::shared_ptr<Collections::GroundsView> containerView);
};

}  // namespace Scenes::Games::Placements
