/*
 * Builds the board view's object, has AddBoardLayers fill in its parts, and puts the fitter on the
 * camera's own object, linked both to that camera and to the view.
 */
#include "Assets/Scenes/Board.h"

#include "Assets/Scenes/Look.h"
#include "Scripts/Scenes/Commons/Components/CameraCtlr.h"

namespace Assets::Scenes {

using Platform::GameObject;
using namespace ::Scenes::Games::Collections;

std::shared_ptr<PlateView> AddPlateView(GameObject* parent, Platform::Render::Camera& camera) {
    auto board = GameObject::Create("PlateView", parent);
    auto view = board->AddComponent<PlateView>();
    view->flingAc = LoadSound("Slide");

    AddBoardLayers(*board, *view);

    auto fitter = camera.gameObject().AddComponent<::Scenes::Commons::Components::CameraCtlr>();
    // shared_from_this needs a camera already owned by a shared_ptr.
    fitter->camera = std::static_pointer_cast<Platform::Render::Camera>(camera.shared_from_this());
    view->cameraCtlr = fitter;
    return view;
}

}  // namespace Assets::Scenes
