/*
 * Runs flings, slides and pairing for whole glue groups by passing the calls on to the members. A
 * collage tracks its progress: BeginFling opens a fling, a step is BeginSlide, Slide and then
 * CommitSlide or RollbackSlide, and EndFling closes the fling. A step or an end without an open
 * fling, or a second begin, throws InvalidOperationError. A contour compares its cells with a
 * collage's and marks both as paired when they match.
 */
#include "Cores/Models/Collage.h"

#include <algorithm>
#include <typeinfo>

#include "TovikCores/Tools/Errors.h"

namespace Cores::Models {

using TovikCores::Tools::InvalidOperationError;

// The slides are cloned too, so changing a slide in the copy leaves this record alone.
std::shared_ptr<Collage::FlingOperate> Collage::FlingOperate::Clone() const {
    auto clone = std::make_shared<FlingOperate>();
    clone->Direction = Direction;
    for (auto& slide : SlideOperates) clone->SlideOperates.push_back(slide->Clone());
    return clone;
}

// Beyond the graph part nothing is copied: the snapshot starts with no open fling or slide, zero
// steps and no collage observers.
Collage::Collage(const Collage& source)
    : Recordables::IRecordable(), Collections::IGraph(), Collections::IGraphOf<IPlib>(), IPairable(),
      IFlingTransaction(), ISlideTransaction(), ICollage(), Graph(source) {}

Collage& Collage::Of(Collections::IGraph& graph) {
    auto* object = graph.AsRecordableObject();
    // The exact type is checked first, so the static_cast below cannot meet another kind of graph.
    if (typeid(*object) != typeid(Collage)) throw TovikCores::Tools::InvalidCastError();
    return static_cast<Collage&>(*object);
}

std::shared_ptr<Collage> Collage::SeparateFrom(IPlib* plib, ICollage* source) {
    auto collage = CreateFrom(plib);
    if (source) {
        auto& from = Of(*source);
        // The new group takes over the state without calling BeginFling or BeginSlide on plib. If
        // source has 2 committed steps and an open slide, CommitSlide on the new group is accepted
        // and brings its own count to 3.
        collage->mFlinging = from.mFlinging;
        collage->mSliding = from.mSliding;
        collage->mFlingDirection = from.mFlingDirection;
        collage->mSteps = from.mSteps;
    }
    return collage;
}

void Collage::Wakeup() {
    ForEachPlib([](IPlib& plib) { plib.Wakeup(); });
}

// One member that is awake makes the whole group awake; an empty group counts as asleep.
bool Collage::IsSleep() const {
    for (std::size_t i = 0; i < Count(); ++i)
        if (!At(i)->IsSleep()) return false;
    return true;
}

bool Collage::IsActive() const {
    for (std::size_t i = 0; i < Count(); ++i)
        if (!At(i)->IsActive()) return false;
    return true;
}

bool Collage::IsPaired() const {
    for (std::size_t i = 0; i < Count(); ++i)
        if (!At(i)->IsPaired()) return false;
    return true;
}

void Collage::SetPaired() {
    ForEachPlib([](IPlib& plib) { plib.SetPaired(); });
}

void Collage::RequireFling() const {
    if (!mFlinging) throw InvalidOperationError();
}

void Collage::RequireSlide() const {
    RequireFling();
    if (!mSliding) throw InvalidOperationError();
}

void Collage::BeginFling(Int2 direction) {
    if (mFlinging) throw InvalidOperationError();
    mFlinging = true;
    mFlingDirection = direction;
    mSteps = 0;
    ForEachPlib([&](IPlib& plib) { plib.BeginFling(direction); });
}

void Collage::EndFling() {
    RequireFling();
    // Cleared before the notice, so observers already find IsFlinging() false.
    mFlinging = false;
    // Two commits and a rollback leave mSteps at 2, so the record gets 2 slides, both in the
    // fling's direction. Without a commit no record is sent.
    if (mSteps && !mSubjectDelegate.Empty()) {
        auto fling = std::make_shared<FlingOperate>();
        fling->Direction = mFlingDirection;
        for (std::size_t i = 0; i < mSteps; ++i) {
            fling->SlideOperates.push_back(std::make_shared<SlideOperate>());
            fling->SlideOperates.back()->Direction = mFlingDirection;
        }
        std::shared_ptr<StateMachines::IOperate> record = fling;
        mSubjectDelegate.NotifyObserver([&](CollageUpdater& updater) { updater.OnFlung(record); });
    }
    ForEachPlib([](IPlib& plib) { plib.EndFling(); });
}

bool Collage::IsSlidedInFlinging() const {
    RequireFling();
    return mSteps > 0;
}

void Collage::BeginSlide() {
    RequireFling();
    if (mSliding) throw InvalidOperationError();
    mSliding = true;
    ForEachPlib([](IPlib& plib) { plib.BeginSlide(); });
}

void Collage::Slide() {
    RequireSlide();
    ForEachPlib([](IPlib& plib) { plib.Slide(); });
}

void Collage::RollbackSlide() {
    RequireSlide();
    mSliding = false;
    ForEachPlib([](IPlib& plib) { plib.RollbackSlide(); });
}

void Collage::CommitSlide() {
    RequireSlide();
    mSliding = false;
    ++mSteps;
    ForEachPlib([](IPlib& plib) { plib.CommitSlide(); });
}

Int2 Collage::GetSlideDirection() const {
    if (!mSliding) throw InvalidOperationError();
    return mFlingDirection;
}

Contour::Contour(const Contour& source)
    : Recordables::IRecordable(), Collections::IGraph(), Collections::IGraphOf<ILand>(), IPairable(), IContour(),
      Graph(source) {}

// Taking each land's match out one by one leaves nothing exactly when both groups cover the same
// cells as often, so the cells are compared sorted.
bool Contour::CheckPaired(ICollage* collage) {
    if (Count() == 0 || collage->Count() == 0) return false;
    // At(0) relies on the emptiness check above. Only the first members' fruits are compared, each
    // standing for its whole group.
    if (At(0)->Fruit() != collage->At(0)->Fruit() || Count() != collage->Count()) return false;
    // Orders by row, then by x: (5, 0) comes before (0, 1).
    auto before = [](Int2 a, Int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    std::vector<Int2> lands, plibs;
    for (std::size_t i = 0; i < Count(); ++i) lands.push_back(At(i)->Pos());
    for (std::size_t i = 0; i < collage->Count(); ++i) plibs.push_back(collage->At(i)->Pos());
    std::sort(lands.begin(), lands.end(), before);
    std::sort(plibs.begin(), plibs.end(), before);
    if (lands != plibs) return false;
    SetPaired();
    collage->SetPaired();
    return true;
}

bool Contour::IsPaired() const {
    for (std::size_t i = 0; i < Count(); ++i)
        if (!At(i)->IsPaired()) return false;
    return true;
}

void Contour::SetPaired() {
    for (std::size_t i = 0; i < Count(); ++i) At(i)->SetPaired();
}

}  // namespace Cores::Models
