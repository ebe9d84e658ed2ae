/*
 * Assembles the editor's board as an object tree and wires its parts to each other. The frame is
 * the root and carries the fitter, the board hangs below it, and the layers, highlights and
 * handles hang below the board, so they follow when the frame or board moves. One collider serves
 * both the view and the fitter, and one camera handle serves both fitters.
 */
#include "Assets/Scenes/WorkshopBoard.h"

#include <string>

#include "Assets/Scenes/Board.h"
#include "Assets/Scenes/Look.h"
#include "Assets/Scenes/Placements.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Commons/Components/CameraCtlr.h"
#include "Scripts/Scenes/Workshops/Components/BoardAreaFitter.h"
#include "Scripts/Scenes/Workshops/Components/MoldInput.h"
#include "Scripts/Scenes/Workshops/Components/ResizeHandles.h"

namespace Assets::Scenes {

using Platform::GameObject;
using namespace ::Scenes::Workshops::Components;

namespace {

// Above the pieces, below the cell highlights; also what makes a handle take the pointer
// before the board's collider, which it lies on.
constexpr int HandleOrder = 20;
// A handle's sprite is one cell; it takes the pointer over a larger box, longer along its side.
constexpr Float2 HandleGrip{1.8f, 1.3f};

// The one flag picks both the sprite and the orientation of the grip, so the two stay matched. The
// collider is sized on its own and does not follow the sprite.
std::shared_ptr<ResizeHandle> AddHandle(GameObject& handles, std::string name, bool vertical) {
    auto object = GameObject::Create(std::move(name), &handles);
    auto sprite = object->AddComponent<Platform::Render::SpriteRenderer>();
    sprite->sprite = LoadSprite(vertical ? "Workshops/HandleVertical" : "Workshops/Handle");
    sprite->sortingOrder = HandleOrder;
    object->AddComponent<Platform::Physics::BoxCollider2D>()->size =
        vertical ? Float2{HandleGrip.y, HandleGrip.x} : HandleGrip;
    return object->AddComponent<ResizeHandle>();
}

}  // namespace

std::shared_ptr<MoldView> AddMoldView(Platform::Render::Camera& camera,
                                      const std::shared_ptr<Platform::Ui::RectTransform>& boardArea,
                                      const std::shared_ptr<ToolsView>& toolsView) {
    // shared_from_this gives a pointer to the base type, so it is cast back to Camera. The camera
    // must already be owned by a shared_ptr; a camera on the stack would make this call throw.
    auto cameraHandle = std::static_pointer_cast<Platform::Render::Camera>(camera.shared_from_this());
    auto frame = GameObject::Create("BoardFrame");
    auto board = GameObject::Create("MoldView", frame.get());
    auto view = board->AddComponent<MoldView>();
    auto collider = board->AddComponent<Platform::Physics::BoxCollider2D>();
    // The same collider goes to the fitter below, so the area that takes the pointer and the area
    // that is fitted to the screen are one box.
    view->cd = collider;
    view->input = board->AddComponent<MoldInput>();
    view->toolsView = toolsView;

    auto fitter = frame->AddComponent<BoardAreaFitter>();
    fitter->camera = cameraHandle;
    fitter->area = boardArea;
    fitter->board = collider;

    // Fills in the view's layers, which is why both the board object and its view are passed and
    // must exist by now.
    AddBoardLayers(*board, *view);
    view->indicatorsT = GameObject::Create("Indicators", board.get());

    auto handles = GameObject::Create("ResizeHandles", board.get())->AddComponent<ResizeHandles>();
    // Handles become children of the ResizeHandles object, which is itself under the board.
    handles->upHandle = AddHandle(handles->gameObject(), "UpHandle", true);
    handles->downHandle = AddHandle(handles->gameObject(), "DownHandle", true);
    handles->leftHandle = AddHandle(handles->gameObject(), "LeftHandle", false);
    handles->rightHandle = AddHandle(handles->gameObject(), "RightHandle", false);
    view->resizeHandles = handles;

    // Lives on the camera's object rather than in the board's tree, so it is not removed along
    // with BoardFrame.
    auto cameraFitter = camera.gameObject().AddComponent<::Scenes::Commons::Components::CameraCtlr>();
    cameraFitter->camera = cameraHandle;
    view->cameraCtlr = cameraFitter;
    return view;
}

}  // namespace Assets::Scenes
