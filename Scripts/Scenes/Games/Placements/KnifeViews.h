#pragma once
// Views of the knives on the gap grid: blades on edges, needles on corners, made by the gaps
// layer view.

#include <memory>

#include "Cores/Models/Knives.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Games/Placements/PieceView.h"

namespace Scenes::Games::Collections {
class GapsView;
}

namespace Scenes::Games::Placements {

class BladeView : public PieceView<BladeView, EdgeView<Cores::Models::IBlade>, Cores::Models::IBlade,
                                   Cores::Collections::PlacementUpdater, Models::EdgeObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/Blade";
    static constexpr const char* ObjectName = "Blade";

    Platform::Handle<Platform::Render::SpriteRenderer> sr;
    std::shared_ptr<Platform::Render::Sprite> bladeHS;  // on a horizontal edge
    std::shared_ptr<Platform::Render::Sprite> bladeVS;  // on a vertical edge

    // Fails ("Invalid Pos.") for a blade off an edge cell.
    static Platform::Task<std::shared_ptr<BladeView>> Generate(std::shared_ptr<Cores::Models::IBlade> data,
                                                               std::shared_ptr<Collections::GapsView> containerView);
};

class NeedleView : public PieceView<NeedleView, ApexView<Cores::Models::INeedle>, Cores::Models::INeedle,
                                    Cores::Collections::PlacementUpdater, Models::ApexObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/Needle";
    static constexpr const char* ObjectName = "Needle";

    static Platform::Task<std::shared_ptr<NeedleView>> Generate(std::shared_ptr<Cores::Models::INeedle> data,
                                                                std::shared_ptr<Collections::GapsView> containerView);
};

}  // namespace Scenes::Games::Placements
