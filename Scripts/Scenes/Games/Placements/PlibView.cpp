/*
 * Turns one Plib's data and change notices into what the player sees and hears. Loading binds the
 * data, attaches a DataObserver and hands a LoadPosture to HandlePosture; from then on OnFlung
 * collects operates and OnChange packs them with two snapshots into a ChangePosture. That posture
 * flies the body through FlingEx and then applies ChangeState and ChangeGlues, which write to the
 * view's own material. The looks need that material, so the load posture has to run before a
 * change posture can succeed.
 */
#include "Scripts/Scenes/Games/Placements/PlibView.h"

#include <algorithm>

#include <fmt/format.h>

#include "Cores/Models/IGroups.h"
#include "Cores/Models/Plib.h"
#include "Scripts/Audios/AudioManager.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "Scripts/Scenes/Games/Placements/ViewTemplate.h"
#include "Scripts/Scenes/Games/Tools/FlingEx.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"

namespace Scenes::Games::Placements {

using Cores::Collections::Glues;
using Cores::Models::IPlib;
using Platform::Render::Material;
using TovikCores::Tools::Log;

namespace {

// The body material's properties, named once for the class.
struct ShaderProperties {
    int mainTex = Material::PropertyToID("_MainTex");
    int borderColor = Material::PropertyToID("_BorderColor");
    int glueUp = Material::PropertyToID("_GlueUp");
    int glueDown = Material::PropertyToID("_GlueDown");
    int glueLeft = Material::PropertyToID("_GlueLeft");
    int glueRight = Material::PropertyToID("_GlueRight");
    int glueUr = Material::PropertyToID("_GlueUR");
    int glueDr = Material::PropertyToID("_GlueDR");
    int glueDl = Material::PropertyToID("_GlueDL");
    int glueUl = Material::PropertyToID("_GlueUL");
};

// The ids are looked up at the first call and kept, so no PropertyToID call runs during static
// initialisation.
const ShaderProperties& Properties() {
    static const ShaderProperties properties;
    return properties;
}

void PlayOnce(const std::shared_ptr<Platform::Audio::AudioClip>& clip) {
    if (auto audio = Audios::AudioManager::Instance()) audio->PlayOnce(clip);
}

// A snapshot handed over by the Plib's history, which keeps it only until the Plib's next notice:
// shared here, so that it lives while its posture waits.
std::shared_ptr<IPlib> Snapshot(Cores::Recordables::IRecordable* recordable) {
    // The cast gives null both for a null pointer and for a recordable of another type, so either
    // one ends in InvalidCastError.
    auto* plib = dynamic_cast<Cores::Models::Plib*>(recordable);
    if (!plib) throw TovikCores::Tools::InvalidCastError();
    return plib->shared_from_this();
}

}  // namespace

// Shared by all Plib views and empty until the first Generate, when InstantiateView fills it;
// later views skip the load.
std::shared_ptr<const Platform::Template> PlibView::sTemplate;

Platform::Task<std::shared_ptr<PlibView>> PlibView::Generate(std::shared_ptr<IPlib> data,
                                                             std::shared_ptr<Collections::PlibsView> containerView) {
    return GenerateView<PlibView>(sTemplate, "Placements/Plib", "Plib", std::move(data), containerView,
                                  containerView->gameObject());
}

Platform::Task<void> PlibView::LoadData(std::shared_ptr<IPlib> data) {
    // a Plib's fling starts at rest
    Tools::FlingEx::CheckSpeeds(0, flingAcceleration, flingMaxSpeed);
    // The base load comes first because the observer and the posture below both read Data(). The
    // speed check stands before it, so refused values leave nothing bound.
    co_await TileView::LoadData(std::move(data));
    mDataObserver = std::make_unique<DataObserver>(this);
    mDataObserver->Observe(Data());
    HandlePosture(std::make_shared<LoadPosture>(this, Data()));
}

Platform::Task<void> PlibView::UnloadData() {
    // The observer goes before the data is unloaded, because its handlers reach back into the view
    // and its Data().
    mDataObserver.reset();
    co_await TileView::UnloadData();
}

Platform::Task<void> PlibView::Delete() {
    co_await UnloadData();
    co_await TileView::Delete();
}

// A fruit without an entry in plibStyles throws std::out_of_range here instead of reading past the
// vector.
const PlibStyle& PlibView::Style() const { return plibStyles.at(std::size_t(Data()->Fruit())); }

Platform::Render::Material& PlibView::BodyMaterial() const {
    auto& material = bodyMr->material;
    if (!material) throw Platform::MissingReferenceError("The Plib view's body has no material.");
    return *material;
}

void PlibView::ChangeState(const IPlib* start, const IPlib* end) {
    if (!end) throw TovikCores::Tools::InvalidOperationError();
    // An unchanged state returns before the switch, so a Paired Plib that only moves does not play
    // its sound again. A null start, as on load, always goes through.
    if (start && start->State() == end->State()) return;
    const PlibStyle& style = Style();
    Material& material = BodyMaterial();
    const ShaderProperties& ids = Properties();
    switch (end->State()) {
        case IPlib::EState::Active:
            material.SetColor(ids.borderColor, activeColor);
            material.SetTexture(ids.mainTex, style.activeTexture);
            break;
        case IPlib::EState::Paired:
            // one sound for the group: from its first Plib only
            if (Data()->Graph()->At(0) == Data().get()) PlayOnce(style.pairedAc);
            material.SetColor(ids.borderColor, style.pairedColor);
            material.SetTexture(ids.mainTex, style.activeTexture);
            break;
        case IPlib::EState::Sleep:
        case IPlib::EState::Dead:
            material.SetColor(ids.borderColor, sleepColor);
            material.SetTexture(ids.mainTex, style.sleepTexture);
            break;
    }
}

void PlibView::ChangeGlues(std::optional<Glues> start, std::optional<Glues> end) {
    if (!end) throw TovikCores::Tools::InvalidDataError();
    // Compares side by side, so one lost side is enough and several lost together still give one
    // sound. From up and left to left only it plays; from left to up and left it stays silent, as
    // it does with no start.
    if (start && ((start->up && !end->up) || (start->down && !end->down) || (start->left && !end->left) ||
                  (start->right && !end->right)))
        PlayOnce(tearAc);
    Material& material = BodyMaterial();
    const ShaderProperties& ids = Properties();
    // The body shader counts a glue float of 0.5 or more as on, so 1 and 0 fall clearly on either
    // side.
    auto flag = [](bool on) { return on ? 1.0f : 0.0f; };
    material.SetFloat(ids.glueUp, flag(end->up));
    material.SetFloat(ids.glueDown, flag(end->down));
    material.SetFloat(ids.glueLeft, flag(end->left));
    material.SetFloat(ids.glueRight, flag(end->right));
    // a corner is filled when a third Plib of the group closes it, found through the group's links
    const IPlib& plib = *Data();
    // The neighbour is asked for only when both sides are glued. With up and right glued and a
    // Plib at {1, 1} the top right corner gets 1; with up alone it gets 0, whatever lies on the
    // diagonal.
    auto corner = [&](bool vertical, bool horizontal, Int2 diagonal) {
        return flag(vertical && horizontal && plib.GetNeighbor(diagonal) != nullptr);
    };
    material.SetFloat(ids.glueUr, corner(end->up, end->right, {1, 1}));
    material.SetFloat(ids.glueUl, corner(end->up, end->left, {-1, 1}));
    material.SetFloat(ids.glueDr, corner(end->down, end->right, {1, -1}));
    material.SetFloat(ids.glueDl, corner(end->down, end->left, {-1, -1}));
}

// Scales the area's local point and then shifts it by the layer's position: local (2, 3) with
// scale 0.5 and origin (10, 0) gives (11, 1.5). The layer is read anew at each call, so a fling in
// progress follows a layer that moves. Without a parent the local point is returned as it is.
Float2 PlibView::CellToWorld(Float2 cell) const {
    Float2 local = RequireAreaView()->TilePos2Local(cell);
    const Platform::GameObject* layer = gameObject().parent();
    if (!layer) return local;
    Float3 origin = layer->position();
    Float3 scale = layer->lossyScale();
    return {origin.x + scale.x * local.x, origin.y + scale.y * local.y};
}

void PlibView::DataObserver::OnChange(Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end) {
    // The operates gathered since the last change belong to this one. A moved-from vector has no
    // promised content, so the clear makes sure the next change starts with none.
    auto operates = std::move(mCurrentOperates);
    mCurrentOperates.clear();
    owner->HandlePosture(std::make_shared<ChangePosture>(owner, Snapshot(start), Snapshot(end), std::move(operates)));
}

void PlibView::DataObserver::OnJoined(Cores::Collections::IGraph*) { Log::N(fmt::format("pos:{0}", owner->Data()->Pos())); }

void PlibView::DataObserver::OnSeparated() { Log::N(fmt::format("pos:{0}", owner->Data()->Pos())); }

// Only stores the operate; it takes effect with the next OnChange, so a fling has to be announced
// before its change to be animated.
void PlibView::DataObserver::OnFlung(const std::shared_ptr<Cores::StateMachines::IOperate>& operate) {
    mCurrentOperates.push_back(operate);
}

PlibView::LoadPosture::LoadPosture(PlibView* owner, std::shared_ptr<IPlib> data)
    : mOwner(owner), mData(std::move(data)) {}

Platform::Task<void> PlibView::LoadPosture::Execute() {
    PlibView& view = *mOwner;
    co_await view.ChangeOffset(mData->Pos(), mData->Pos());
    if (!view.bodyMatPfb) throw Platform::MissingReferenceError("The Plib view has no body material.");
    // A copy for this view alone: the looks written below would otherwise show on every view
    // drawing with the shared material. It must be in place before ChangeState and ChangeGlues,
    // which write through BodyMaterial().
    auto material = std::make_shared<Material>(*view.bodyMatPfb);
    material->SetTexture(Properties().mainTex, view.Style().activeTexture);
    view.bodyMr->material = material;
    // With no start to compare against, the state look is always applied and no tear sound can
    // play.
    view.ChangeState(nullptr, mData.get());
    view.ChangeGlues(std::nullopt, mData->Glues());
}

PlibView::ChangePosture::ChangePosture(PlibView* owner, std::shared_ptr<IPlib> start, std::shared_ptr<IPlib> end,
                                       std::vector<std::shared_ptr<Cores::StateMachines::IOperate>> operates)
    : mOwner(owner), mStart(std::move(start)), mEnd(std::move(end)), mOperates(std::move(operates)) {}

Platform::Task<void> PlibView::ChangePosture::Execute() {
    PlibView* view = mOwner;
    // Observers hear of the start before anything moves. The matching end is sent only after the
    // new looks are applied, so it does not come when the view dies during the flight or a step
    // throws.
    view->NotifyObserver([view](Commons::Components::DataViewUpdater& updater) { updater.OnChangeStart(view); });
    // One fling record among the operates is enough; an empty list gives false, and the body is
    // put straight on the end cell.
    bool animate = std::any_of(mOperates.begin(), mOperates.end(), [](const auto& operate) {
        return dynamic_cast<const Cores::Models::Plib::FlingOperate*>(operate.get()) != nullptr;
    });
    auto body = view->rb.Get();
    if (!body) throw Platform::MissingReferenceError("The Plib view has no rigid body.");
    Tools::FlingEx::Converter converter = [view](Float2 cell) { return view->CellToWorld(cell); };
    // The start speed of 0 is the one LoadData checked the acceleration and top speed against.
    auto fling = Tools::FlingEx::DOFling(*body, mStart->Pos(), mEnd->Pos(), 0, view->flingAcceleration,
                                         view->flingMaxSpeed, converter, animate, {});
    co_await fling;
    // a view deleted meanwhile (its layer has let go of it) shows and plays nothing more
    if (!view->IsAlive()) co_return;
    // Runs after the flight, so the paired and tear sounds are heard on arrival, not at take-off.
    view->ChangeState(mStart.get(), mEnd.get());
    view->ChangeGlues(mStart->Glues(), mEnd->Glues());
    view->NotifyObserver([view](Commons::Components::DataViewUpdater& updater) { updater.OnChangeEnd(view); });
}

}  // namespace Scenes::Games::Placements
