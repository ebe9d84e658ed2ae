#pragma once
// The view of one Plib, the only piece view that animates. Its body is a mesh drawn by the body
// shader through its own material copy ("_MainTex", "_BorderColor" and eight glue floats). Every
// change notice of the Plib becomes a change posture: the body flies from the change's start cell
// to its end cell when the change carries the Plib's fling record (else it is put there in one
// physics step), then the state and glue looks follow, with the paired and tear sounds. The view
// reports the start and the end of each change posture to its observers.

#include <memory>
#include <optional>
#include <vector>

#include "Cores/Collections/Glues.h"
#include "Cores/Models/IPlib.h"
#include "Cores/StateMachines/Operate.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Scenes/Games/Models/PlacementObserver.h"
#include "Scripts/Scenes/Games/Placements/PlacementView.h"
#include "Scripts/Scenes/Games/Placements/PlibStyle.h"
#include "Scripts/StateMachines/IPosture.h"

namespace Scenes::Games::Collections {
class PlibsView;
}

namespace Scenes::Games::Placements {

class PlibView : public TileView<Cores::Models::IPlib> {
public:
    class DataObserver;
    class LoadPosture;
    class ChangePosture;

    // Set in the template data.
    Platform::Handle<Platform::Physics::Rigidbody2D> rb;  // on the view's own object
    Platform::Handle<Platform::Render::MeshRenderer> bodyMr;
    std::shared_ptr<Platform::Render::Material> bodyMatPfb;  // each view draws with a copy of its own
    std::vector<PlibStyle> plibStyles;                       // one per fruit, by its EFruit value
    Color sleepColor;
    Color activeColor;
    std::shared_ptr<Platform::Audio::AudioClip> tearAc;
    float flingAcceleration = 50;  // cells per second per second
    float flingMaxSpeed = 20;      // cells per second

    // Makes, places and loads a view for the Plib under the Plibs layer view; a view that fails
    // is destroyed again.
    static Platform::Task<std::shared_ptr<PlibView>> Generate(std::shared_ptr<Cores::Models::IPlib> data,
                                                              std::shared_ptr<Collections::PlibsView> containerView);

    // Refuses fling values with which a fling would never end (InvalidDataError).
    Platform::Task<void> LoadData(std::shared_ptr<Cores::Models::IPlib> data) override;
    Platform::Task<void> UnloadData() override;
    Platform::Task<void> Delete() override;

    // Border colour, texture and paired sound for the state of end (required).
    void ChangeState(const Cores::Models::IPlib* start, const Cores::Models::IPlib* end);
    // Glue floats for the sides of end (required); the tear sound when start had a side end lost.
    void ChangeGlues(std::optional<Cores::Collections::Glues> start, std::optional<Cores::Collections::Glues> end);

private:
    const PlibStyle& Style() const;
    Platform::Render::Material& BodyMaterial() const;
    // The world point of a cell of the Plibs layer, whatever the layer object's transform.
    Float2 CellToWorld(Float2 cell) const;

    std::unique_ptr<DataObserver> mDataObserver;  // none while unloaded

    static std::shared_ptr<const Platform::Template> sTemplate;
};

class PlibView::DataObserver : public Models::TileObserver<PlibView, Cores::Models::PlibUpdater> {
public:
    using TileObserver::TileObserver;

    void OnChange(Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end) override;
    void OnJoined(Cores::Collections::IGraph* graph) override;
    void OnSeparated() override;
    void OnFlung(const std::shared_ptr<Cores::StateMachines::IOperate>& operate) override;

private:
    std::vector<std::shared_ptr<Cores::StateMachines::IOperate>> mCurrentOperates;
};

// The look read from the Plib when the view is loaded; it reports no change.
class PlibView::LoadPosture : public StateMachines::Posture {
public:
    LoadPosture(PlibView* owner, std::shared_ptr<Cores::Models::IPlib> data);
    Platform::Task<void> Execute() override;

private:
    PlibView* mOwner;  // the view runs its postures, so it outlives them
    std::shared_ptr<Cores::Models::IPlib> mData;
};

class PlibView::ChangePosture : public StateMachines::IPosture {
public:
    // start and end: the snapshots of the turn left and the turn reached.
    ChangePosture(PlibView* owner, std::shared_ptr<Cores::Models::IPlib> start, std::shared_ptr<Cores::Models::IPlib> end,
                  std::vector<std::shared_ptr<Cores::StateMachines::IOperate>> operates);
    Platform::Task<void> Execute() override;

private:
    PlibView* mOwner;
    std::shared_ptr<Cores::Models::IPlib> mStart;
    std::shared_ptr<Cores::Models::IPlib> mEnd;
    std::vector<std::shared_ptr<Cores::StateMachines::IOperate>> mOperates;
};

}  // namespace Scenes::Games::Placements
