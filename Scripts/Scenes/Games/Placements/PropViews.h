#pragma once
// Views of the props: exits and teleports (with their running number), made by the props layer view.

#include <cstdint>
#include <memory>

#include "Cores/Models/Props.h"
#include "Platform/Engine/Object.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Scripts/Scenes/Games/Placements/PieceView.h"

namespace Scenes::Games::Collections {
class PropsView;
}

namespace Scenes::Games::Placements {

class ExitView : public PieceView<ExitView, PropView<Cores::Models::IExit>, Cores::Models::IExit,
                                  Cores::Models::TileUpdater, Models::TileObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/Exit";
    static constexpr const char* ObjectName = "Exit";

    static Platform::Task<std::shared_ptr<ExitView>> Generate(std::shared_ptr<Cores::Models::IExit> data,
                                                              std::shared_ptr<Collections::PropsView> containerView);
};

// Shows the number index + 1, and whether the chapter it leads to is solved, as they were when
// the view was made.
class TeleportView : public PieceView<TeleportView, PropView<Cores::Models::ITeleport>, Cores::Models::ITeleport,
                                      Cores::Models::TileUpdater, Models::TileObserver> {
public:
    static constexpr const char* TemplatePath = "Placements/Teleport";
    static constexpr const char* ObjectName = "Teleport";

    Platform::Handle<Platform::Render::MeshRenderer> mr;
    // The number, in world space so it stays on its cell whatever the camera does.
    Platform::Handle<Platform::Render::TextMesh> indexT;
    std::shared_ptr<Platform::Render::Material> undoneMat;
    Color undoneTextColor;
    std::shared_ptr<Platform::Render::Material> completedMat;
    Color completeTextColor;

    static Platform::Task<std::shared_ptr<TeleportView>> Generate(std::shared_ptr<Cores::Models::ITeleport> data,
                                                                  std::shared_ptr<Collections::PropsView> containerView,
                                                                  std::int32_t index);

protected:
    // The template's own text never shows.
    void Awake() override;
    void ApplyLook(const Cores::Models::ITeleport& data) override;

private:
    void ChangeTeleportState(const Cores::Models::ITeleport& data);

    std::int32_t mIndex = 0;
};

}  // namespace Scenes::Games::Placements
