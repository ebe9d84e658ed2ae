#pragma once
// The base of every board piece, with the query of its eight neighbours.

#include <functional>

#include "Cores/Collections/Placement.h"

namespace Cores::Models {

class ITile;

class TileUpdater : public virtual Collections::PlacementUpdater {};

class ITile : public virtual Collections::IPlacement, public virtual Observers::ISubject<TileUpdater> {
public:
    using IUpdater = TileUpdater;
    CORES_SUBJECT_USING(Collections::IPlacement);
    CORES_SUBJECT_USING(Observers::ISubject<TileUpdater>);

    // Which of the eight cells around this placed tile hold a tile matching predicate (any tile when empty),
    // in the order up, ur, right, dr, down, dl, left, ul.
    virtual Collections::Near8 GetNear8(const std::function<bool(ITile*)>& predicate = {}) const = 0;
};

class Tile : public Collections::Placement, public virtual ITile {
public:
    CORES_SUBJECT_USING(Collections::Placement);

    Collections::Near8 GetNear8(const std::function<bool(ITile*)>& predicate = {}) const override;

    void AddObserver(Observers::IObserver<TileUpdater>* observer) override { AddTileObserver(observer); }
    void RemoveObserver(Observers::IObserver<TileUpdater>* observer) override { RemoveTileObserver(observer); }
    void NotifyObserver(const std::function<void(TileUpdater&)>& action) override { mSubjectDelegate.NotifyObserver(action); }

protected:
    Tile() = default;
    Tile(const Tile& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), Placement(source) {}

    void AddTileObserver(Observers::IObserverBase* observer) {
        AddPlacementObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveTileObserver(Observers::IObserverBase* observer) {
        RemovePlacementObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }

private:
    Observers::SubjectDelegate<TileUpdater> mSubjectDelegate;
};

}  // namespace Cores::Models
