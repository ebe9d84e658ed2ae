/*
 * Holds one piece of the board and carries it through a fling, which is a run of single slides in
 * one direction. BeginFling opens the run; within it BeginSlide saves the present step, Slide
 * shifts the position, and CommitSlide or RollbackSlide closes the step, so calls out of this
 * order throw. EndFling turns the committed steps into one notice for the observers. Glues and
 * group change through the callbacks Joined, Separated, Glued and Deglued, while Store packs the
 * same four values (cell, state, glues, group) into records that Apply puts back.
 */
#include "Cores/Models/Plib.h"

#include <algorithm>

#include "Cores/Models/Collage.h"
#include "Cores/Models/IWare.h"
#include "Cores/Tools/WareEx.h"
#include "TovikCores/Tools/Errors.h"

namespace Cores::Models {

using TovikCores::Tools::InvalidOperationError;

std::shared_ptr<Plib> Plib::Make(EFruit fruit, EState state) {
    return std::make_shared<Plib>(Key{}, fruit, EGum::Gum4, state);
}

Plib::Plib(EFruit fruit, EGum gum, EState state) : mState(state), mFruit(fruit), mGum(gum) {
    // No shared_ptr owns the piece during construction, so shared_from_this can't be used by
    // anything this call reaches.
    mGraph = Collage::CreateFrom(this);
}

// Copies only the Tile part; state, group, glues, fruit and gum come from Change, which EndFling
// therefore calls right after Copy. The copy gets an ownership of its own, not the source's.
Plib::Plib(const Plib& source)
    : Recordables::IRecordable(), Collections::IPlacement(), ITile(), Collections::IMovement(),
      Collections::INeighborhood(), Collections::IFragment(), IFruitable(), IGumable(), IPairable(),
      IFlingTransaction(), ISlideTransaction(), IPlib(), Tile(source), std::enable_shared_from_this<Plib>() {}

void Plib::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    Placement::Change(source, target);
    auto& from = As<Plib>(source);
    auto& to = As<Plib>(target);
    to.mState = from.mState;
    to.mGraph = from.mGraph;
    to.mGlues = from.mGlues;
    to.mFruit = from.mFruit;
    to.mGum = from.mGum;
}

// The states in twelve bytes each: the cell, and in one word the glues, the state and the run of
// the Plib's group and layer, which change seldom and are kept once for every run of states that
// share them (up to 2^26 runs).
class Plib::Store final : public Recordables::RecordStore {
public:
    std::uint32_t Add(Recordables::RecordableObject& object) override {
        auto& plib = static_cast<Plib&>(object);
        // Only the last run is compared, so a return to an earlier group opens a new run. Run
        // numbers thus never fall from one state to the next, which Truncate relies on.
        if (mParts.empty() || mParts.back().graph != plib.mGraph || mParts.back().area != plib.Area())
            mParts.push_back({plib.mGraph, plib.Area()});
        // For example run 3, glued up and left, state value 1: 3 << 6 | (1 | 4) << 2 | 1 = 213.
        // The state must fit in two bits or it would spill into the glues.
        mStates.push_back({plib.Pos(), std::uint32_t(mParts.size() - 1) << 6 | GluesAndState(plib)});
        return std::uint32_t(mStates.size() - 1);
    }
    void Truncate(std::uint32_t index) override {
        mStates.resize(index);
        // The last state kept has the highest run still in use, so later ones go, and their hold
        // on the groups with them. With index 0 there is no last state to ask.
        mParts.resize(index ? PartOf(mStates.back()) + 1 : 0);
    }
    bool Holds(Recordables::RecordableObject& object, std::uint32_t index) override {
        auto& plib = static_cast<Plib&>(object);
        auto& state = mStates[index];
        return plib.Pos() == state.pos && GluesAndState(plib) == (state.word & 63) && plib.mGraph == mParts[PartOf(state)].graph;
    }
    void Restore(std::uint32_t index, Recordables::RecordableObject& object) override {
        auto& state = mStates[index];
        // The run's bits remain above the four glues, harmless since each glue is tested by its
        // own bit: 213 >> 2 is 53, whose low bits 0101 give up and left.
        auto glues = state.word >> 2;
        static_cast<Plib&>(object).Apply({state.pos, EState(state.word & 3),
                                          {bool(glues & 1), bool(glues & 2), bool(glues & 4), bool(glues & 8)},
                                          mParts[PartOf(state)].graph});
    }
    std::shared_ptr<Recordables::IRecordable> Snapshot(std::uint32_t index, Recordables::RecordableObject& owner) override {
        auto snapshot = MakeSnapshot(index, owner);
        // Apply leaves the layer alone, so the snapshot takes it from the run.
        static_cast<Plib&>(*snapshot->AsRecordableObject()).SetArea(mParts[PartOf(mStates[index])].area);
        return snapshot;
    }

private:
    struct State {
        Int2 pos;
        std::uint32_t word;  // run << 6 | glues (up, down, left, right from bit 2) | state
    };
    struct Part {
        // Shared, so a recorded group outlives the moment its last piece leaves it.
        std::shared_ptr<ICollage> graph;
        Collections::IAreaBase* area;  // the layer the snapshot refers to; not owned
    };
    // The glues and the state as the low six bits of a state's word.
    static std::uint32_t GluesAndState(const Plib& plib) {
        auto& g = plib.mGlues;
        return (std::uint32_t(g.up) | std::uint32_t(g.down) << 1 | std::uint32_t(g.left) << 2 | std::uint32_t(g.right) << 3) << 2 |
               std::uint32_t(plib.mState);
    }
    static std::uint32_t PartOf(const State& state) { return state.word >> 6; }

    std::vector<State> mStates;
    std::vector<Part> mParts;
};

std::unique_ptr<Recordables::RecordStore> Plib::MakeStore() { return std::make_unique<Store>(); }

void Plib::Moved(Int2 start, Int2 end) {
    SetPos(end);
    mSubjectDelegate.NotifyObserver([&](PlibUpdater& updater) { updater.OnMoved(Rink(), start, end); });
}

void Plib::Joined(Collections::IGraph* graph) {
    ICollage* collage = &Collage::Of(*graph);
    // Shares the ownership of the graph but points at its ICollage side.
    mGraph = std::shared_ptr<ICollage>(graph->SharedGraph(), collage);
    mSubjectDelegate.NotifyObserver([&](PlibUpdater& updater) { updater.OnJoined(graph); });
}

void Plib::Separated(Collections::IGraph* graph) {
    mGraph = Collage::SeparateFrom(this, &Collage::Of(*graph));
    mSubjectDelegate.NotifyObserver([](PlibUpdater& updater) { updater.OnSeparated(); });
}

bool Plib::CanGlue(const Collections::IFragment* other) const {
    Int2 d = other->Pos() - Pos();
    // Only direct neighbours pass: a diagonal gives 2 and the same cell 0.
    if (std::abs(d.x) + std::abs(d.y) != 1) return false;
    // Without a board there are no gaps to look in, so nothing can part the two.
    if (!mWare) return true;
    Int2 gap = Tools::GapEx::GetGapPosBetweenTiles(Pos(), other->Pos());
    auto& piece = mWare->GetGap(gap.x, gap.y);
    return !piece || !piece->AsKnife();
}

void Plib::Glued(Int2 direction, Collections::INeighborhood*) {
    // Sets this piece's side only; a direction without a side is ignored.
    if (auto* flag = mGlues.Side(direction)) *flag = true;
}

void Plib::Deglued(Int2 direction, Collections::INeighborhood*) {
    if (auto* flag = mGlues.Side(direction)) *flag = false;
}

void Plib::RequireFling() const {
    if (!mFlinging) throw InvalidOperationError();
}

void Plib::RequireSlide() const {
    RequireFling();
    if (!mSliding) throw InvalidOperationError();
}

void Plib::BeginFling(Int2 direction) {
    if (mFlinging) throw InvalidOperationError();
    mFlinging = true;
    mFlingDirection = direction;
}

void Plib::EndFling() {
    RequireFling();
    mFlinging = false;
    if (mSteps.empty()) return;
    // The backups serve the notice alone, so without observers none are made.
    if (!mSubjectDelegate.Empty()) {
        auto fling = std::make_shared<FlingOperate>();
        fling->Direction = mFlingDirection;
        for (auto& step : mSteps) {
            auto slide = std::make_shared<SlideOperate>();
            slide->Direction = mFlingDirection;
            slide->Backup = Copy();
            Change(*this, *slide->Backup);
            // A step holds what was true before its slide: after slides from (0,0) to (2,0) the
            // backups stand at (0,0) and (1,0).
            slide->Backup->Apply(step);
            fling->SlideOperates.push_back(std::move(slide));
        }
        std::shared_ptr<StateMachines::IOperate> record = fling;
        mSteps.clear();  // the fling is over when its notice is heard
        mSubjectDelegate.NotifyObserver([&](PlibUpdater& updater) { updater.OnFlung(record); });
    }
    mSteps.clear();
}

// Rolled back slides don't count, as only CommitSlide adds a step.
bool Plib::IsSlidedInFlinging() const {
    RequireFling();
    return !mSteps.empty();
}

void Plib::BeginSlide() {
    RequireFling();
    if (mSliding) throw InvalidOperationError();
    mSliding = true;
    mOpenStep = {Pos(), mState, mGlues, mGraph};
}

void Plib::Slide() {
    RequireSlide();
    // The layer isn't told yet; CommitSlide does that, which is why a rollback needs to restore
    // only the piece.
    SetPos(Pos() + mFlingDirection);
}

void Plib::RollbackSlide() {
    RequireSlide();
    mSliding = false;
    Apply(std::move(mOpenStep));
}

void Plib::Apply(Step step) {
    SetPos(step.pos);
    mState = step.state;
    mGlues = step.glues;
    mGraph = std::move(step.graph);
}

void Plib::CommitSlide() {
    RequireSlide();
    mSliding = false;
    mSteps.push_back(std::move(mOpenStep));
    // On a board the layer is its Plibs layer; anywhere else ask the layer what it is.
    Collections::IRink<IPlib>* rink = nullptr;
    if (mWare && static_cast<Collections::IAreaBase*>(mWare->Plibs().get()) == Area()) rink = mWare->Plibs().get();
    else rink = dynamic_cast<Collections::IRink<IPlib>*>(Area());
    if (!rink) throw TovikCores::Tools::InvalidCastError();
    // The saved step gives the cell left, Pos() the cell reached. shared_from_this needs a piece
    // already owned by a shared_ptr, as Make returns.
    rink->Move(mSteps.back().pos, Pos(), shared_from_this());
}

Int2 Plib::GetSlideDirection() const {
    // Stricter than the fling itself: between two slides the direction is set but not given out.
    if (!mSliding) throw InvalidOperationError();
    return mFlingDirection;
}

void Plib::AddObserver(Observers::IObserver<PlibUpdater>* observer) {
    // The observer is registered in two places, so RemoveObserver must undo both.
    AddTileObserver(observer);
    mSubjectDelegate.AddObserver(observer);
}

void Plib::RemoveObserver(Observers::IObserver<PlibUpdater>* observer) {
    RemoveTileObserver(observer);
    mSubjectDelegate.RemoveObserver(observer);
}

}  // namespace Cores::Models
