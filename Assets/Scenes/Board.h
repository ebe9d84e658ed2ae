#pragma once
// The board view's object tree, for the scenes that show a board.

#include <memory>
#include <string>

#include "Assets/Scenes/Look.h"
#include "Assets/Scenes/Placements.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Games/Collections/GapsView.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Games/Collections/LandsView.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "Scripts/Scenes/Games/Collections/PropsView.h"
#include "Scripts/Scenes/Games/Collections/WareView.h"

namespace Assets::Scenes {

// Under the board view's object: the rounded background panel (the view sizes it to the
// board), the mask (one unit square, scaled to the board) and the five layer views.
template <typename TData>
void AddBoardLayers(Platform::GameObject& board, ::Scenes::Games::Collections::WareView<TData>& view) {
    using namespace ::Scenes::Games::Collections;
    using Platform::GameObject;
    auto background = GameObject::Create("Background", &board)->AddComponent<Platform::Render::SpriteRenderer>();
    background->sprite = LoadSprite("Ui/BoardBackground", 32);
    background->drawMode = Platform::Render::SpriteRenderer::EDrawMode::Sliced;
    background->sortingOrder = BoardOrder::Background;
    view.sr = background;
    view.mask = GameObject::Create("Mask", &board)->AddComponent<Platform::Render::SpriteMask>();
    view.groundsView = GameObject::Create("Grounds", &board)->AddComponent<GroundsView>();
    view.gapsView = GameObject::Create("Gaps", &board)->AddComponent<GapsView>();
    view.landsView = GameObject::Create("Lands", &board)->AddComponent<LandsView>();
    view.propsView = GameObject::Create("Props", &board)->AddComponent<PropsView>();
    view.plibsView = GameObject::Create("Plibs", &board)->AddComponent<PlibsView>();
}

// A "PlateView" object under parent (a root without one) with its background, mask and five
// layer views, and a camera fitter on the camera's object. The board stands centred on the
// world's origin.
std::shared_ptr<::Scenes::Games::Collections::PlateView> AddPlateView(Platform::GameObject* parent,
                                                                      Platform::Render::Camera& camera);

}  // namespace Assets::Scenes
