#pragma once
// A Plib: moves only through its group's fling and slide transactions.

#include <memory>
#include <string>
#include <vector>

#include "Cores/Models/IGroups.h"

namespace Cores::Models {

class Plib final : public Tile, public virtual IPlib, public std::enable_shared_from_this<Plib> {
    struct Key {};

public:
    // For the factories and Copy only, which make a Plib in one allocation with its count: the key
    // cannot be named outside this class.
    Plib(Key, EFruit fruit, EGum gum, EState state) : Plib(fruit, gum, state) {}
    Plib(Key, const Plib& source) : Plib(source) {}

    CORES_SUBJECT_USING(Tile);

    // One cell step: its direction and the Plib as it was when the step opened.
    class SlideOperate {
    public:
        Int2 Direction;
        std::shared_ptr<Plib> Backup;
    };
    // One swipe's movement: one step record per committed step.
    class FlingOperate : public StateMachines::Operate {
    public:
        Int2 Direction;
        std::vector<std::shared_ptr<SlideOperate>> SlideOperates;
    };

    static std::shared_ptr<Plib> Normal(EFruit fruit) { return Make(fruit, EState::Active); }
    static std::shared_ptr<Plib> Sleep(EFruit fruit) { return Make(fruit, EState::Sleep); }

    std::shared_ptr<Recordables::IRecordable> Backup() const override { return Copy(); }
    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override;
    std::string ToString() const override { return "Plib(Pos: " + Pos().ToString() + ")"; }

    IWare* Ware() const override { return mWare; }
    void Ware(IWare* ware) override { mWare = ware; }
    EState State() const override { return mState; }
    void State(EState state) override { mState = state; }
    void Wakeup() override { mState = EState::Active; }
    void Moved(Int2 start, Int2 end) override;
    ICollage* Graph() const override { return mGraph.get(); }
    Collections::IGraph* GraphBase() const override { return mGraph.get(); }
    void Joined(Collections::IGraph* graph) override;
    void Separated(Collections::IGraph* graph) override;
    bool CanGlue(const Collections::IFragment* other) const override;
    Collections::Glues Glues() const override { return mGlues; }
    void Glued(Int2 direction, Collections::INeighborhood* neighbor) override;
    void Deglued(Int2 direction, Collections::INeighborhood* neighbor) override;
    EFruit Fruit() const override { return mFruit; }
    EGum Gum() const override { return mGum; }

    void BeginFling(Int2 direction) override;
    bool IsFlinging() const override { return mFlinging; }
    void EndFling() override;
    bool IsSlidedInFlinging() const override;
    void BeginSlide() override;
    void Slide() override;
    void RollbackSlide() override;
    void CommitSlide() override;
    Int2 GetSlideDirection() const override;

    void AddObserver(Observers::IObserver<PlibUpdater>* observer) override;
    void RemoveObserver(Observers::IObserver<PlibUpdater>* observer) override;
    void NotifyObserver(const std::function<void(PlibUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

protected:
    std::unique_ptr<Recordables::RecordStore> MakeStore() override;

private:
    class Store;

    // What a step opened on: what a rollback brings back and what the step's record backs up.
    struct Step {
        Int2 pos;
        EState state;
        Collections::Glues glues;
        std::shared_ptr<ICollage> graph;
    };

    static std::shared_ptr<Plib> Make(EFruit fruit, EState state);
    Plib(EFruit fruit, EGum gum, EState state);
    Plib(const Plib& source);
    // A snapshot in one allocation with its reference count.
    std::shared_ptr<Plib> Copy() const { return std::make_shared<Plib>(Key{}, *this); }
    // Takes the cell, state, glues and group of the step.
    void Apply(Step step);
    void RequireFling() const;
    void RequireSlide() const;

    IWare* mWare = nullptr;  // not owned
    EState mState = EState::Sleep;
    std::shared_ptr<ICollage> mGraph;  // a member keeps its group alive
    Collections::Glues mGlues;
    EFruit mFruit = EFruit::Fruit0;
    EGum mGum = EGum::Gum4;
    // The open fling and step. Their records are made when the fling ends, and only for observers.
    bool mFlinging = false;
    bool mSliding = false;
    Int2 mFlingDirection;
    std::vector<Step> mSteps;  // the committed steps of the open fling
    Step mOpenStep;
    Observers::SubjectDelegate<PlibUpdater> mSubjectDelegate;
};

}  // namespace Cores::Models
