#include "Assets/Scenes/Board.h"

#include <string>

#include "Assets/Scenes/Look.h"
#include "Assets/Scenes/Placements.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Commons/Components/CameraCtlr.h"
#include "Scripts/Scenes/Games/Collections/GapsView.h"
#include "Scripts/Scenes/Games/Collections/GroundsView.h"
#include "Scripts/Scenes/Games/Collections/LandsView.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "Scripts/Scenes/Games/Collections/PropsView.h"

namespace Assets::Scenes {

using Platform::GameObject;
using namespace ::Scenes::Games::Collections;

namespace {

template <typename TLayer> std::shared_ptr<TLayer> AddLayer(GameObject& board, std::string name) {
    return GameObject::Create(std::move(name), &board)->AddComponent<TLayer>();
}

}  // namespace

std::shared_ptr<PlateView> AddPlateView(GameObject* parent, Platform::Render::Camera& camera) {
    auto board = GameObject::Create("PlateView", parent);
    auto view = board->AddComponent<PlateView>();
    view->flingAc = LoadSound("Slide");

    // a rounded panel 0.1 beyond the board on every side, resized with it
    auto background = GameObject::Create("Background", board.get())->AddComponent<Platform::Render::SpriteRenderer>();
    background->sprite = LoadSprite("Ui/BoardBackground", 32);
    background->drawMode = Platform::Render::SpriteRenderer::EDrawMode::Sliced;
    background->sortingOrder = BoardOrder::Background;
    view->sr = background;
    // one unit square, scaled to the board
    view->mask = GameObject::Create("Mask", board.get())->AddComponent<Platform::Render::SpriteMask>();

    view->groundsView = AddLayer<GroundsView>(*board, "Grounds");
    view->gapsView = AddLayer<GapsView>(*board, "Gaps");
    view->landsView = AddLayer<LandsView>(*board, "Lands");
    view->propsView = AddLayer<PropsView>(*board, "Props");
    view->plibsView = AddLayer<PlibsView>(*board, "Plibs");

    auto fitter = camera.gameObject().AddComponent<::Scenes::Commons::Components::CameraCtlr>();
    fitter->camera = std::static_pointer_cast<Platform::Render::Camera>(camera.shared_from_this());
    view->cameraCtlr = fitter;
    return view;
}

}  // namespace Assets::Scenes
