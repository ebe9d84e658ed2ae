/*
 * Implements a land as a tile that also belongs to a contour. It starts in a group of its own, and
 * the graph then drives it through Joined, Separated, Glued and Deglued, which update mGraph and
 * mGlues. Tile events and land events have separate observer lists, and the observer methods here
 * keep the two together.
 */
#pragma once
// A land: one cell of a target shape.

#include <memory>
#include <string>

#include "Cores/Models/IGroups.h"

namespace Cores::Models {

class Land final : public Tile, public virtual ILand {
    struct Key {};

public:
    CORES_SUBJECT_USING(Tile);

    // For Normal only, which makes a land in one allocation with its count.
    Land(Key, EFruit fruit) : Land(fruit) {}
    static std::shared_ptr<Land> Normal(EFruit fruit) { return std::make_shared<Land>(Key{}, fruit); }

    std::shared_ptr<Recordables::IRecordable> Backup() const override { return std::shared_ptr<Land>(new Land(*this)); }
    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override;
    std::string ToString() const override { return "Land(Pos: " + Pos().ToString() + ")"; }

    EState State() const override { return mState; }
    // Sets the value without notifying anyone, so a caller that needs observers to react has to
    // tell them itself.
    void State(EState state) override { mState = state; }
    IContour* Graph() const override { return mGraph.get(); }
    Collections::IGraph* GraphBase() const override { return mGraph.get(); }
    void Joined(Collections::IGraph* graph) override;
    void Separated(Collections::IGraph* graph) override;
    // Lands glue to every orthogonal neighbour, knives or not.
    bool CanGlue(const Collections::IFragment* other) const override;
    Collections::Glues Glues() const override { return mGlues; }
    void Glued(Int2 direction, Collections::INeighborhood* neighbor) override;
    void Deglued(Int2 direction, Collections::INeighborhood* neighbor) override;
    EFruit Fruit() const override { return mFruit; }

    // Registers the observer in both lists, with Tile for tile events and with mSubjectDelegate
    // for joining and separating; RemoveObserver has to undo both, or one list would keep a
    // pointer to it.
    void AddObserver(Observers::IObserver<LandUpdater>* observer) override {
        AddTileObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveObserver(Observers::IObserver<LandUpdater>* observer) override {
        RemoveTileObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }
    // Reaches the land list only, so observers added through the tile interface are not called.
    void NotifyObserver(const std::function<void(LandUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

protected:
    bool IsUnchangedSince(Recordables::IRecordable& snapshot) override;

private:
    explicit Land(EFruit fruit);
    Land(const Land& source);

    EState mState = EState::Idle;
    std::shared_ptr<IContour> mGraph;  // a member keeps its group alive
    // Records on which sides the land is glued; only Glued and Deglued write it.
    Collections::Glues mGlues;
    EFruit mFruit = EFruit::Fruit0;
    Observers::SubjectDelegate<LandUpdater> mSubjectDelegate;
};

}  // namespace Cores::Models
