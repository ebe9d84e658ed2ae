#pragma once
// The observer of one board piece on behalf of its view. It queues an offset posture on the view
// when the piece is shifted by a resize; the other notices keep the model's empty defaults
// unless a concrete observer overrides them. Its registration on the piece ends with it.

#include <memory>

#include "Cores/Observers/Registration.h"
#include "Platform/Base/Math.h"
#include "Scripts/StateMachines/IPosture.h"

namespace Scenes::Games::Models {

// TDataView: the piece view (a placement view); TUpdater: the piece's observer interface.
template <typename TDataView, typename TUpdater>
class PlacementObserver : public Cores::Observers::IObserver<TUpdater>, public virtual TUpdater {
public:
    // Puts the view on the new cell when it runs; the old cell is not used.
    class OffsetPosture : public StateMachines::IPosture {
    public:
        OffsetPosture(TDataView* dataView, Int2 oldPos, Int2 newPos)
            : mDataView(dataView), mOldPos(oldPos), mNewPos(newPos) {}
        Platform::Task<void> Execute() override { co_await mDataView->ChangeOffset(mOldPos, mNewPos); }

    private:
        TDataView* mDataView;  // the view runs its postures, so it outlives them
        Int2 mOldPos;
        Int2 mNewPos;
    };

    explicit PlacementObserver(TDataView* view) : owner(view) {}

    TUpdater* Updater() override { return this; }
    void OnOffseted(Int2 oldPos, Int2 newPos) override {
        owner->HandlePosture(std::make_shared<OffsetPosture>(owner, oldPos, newPos));
    }

    // Registers this observer on the piece until this observer ends or observes another piece.
    template <typename TPiece> void Observe(const std::shared_ptr<TPiece>& piece) {
        mRegistration = Cores::Observers::Registration::Add<TUpdater>(piece, this);
    }

protected:
    TDataView* owner;  // back-edge: the view owns its observer

private:
    Cores::Observers::Registration mRegistration;
};

template <typename TDataView, typename TUpdater>
class TileObserver : public PlacementObserver<TDataView, TUpdater> {
public:
    using PlacementObserver<TDataView, TUpdater>::PlacementObserver;
};
template <typename TDataView, typename TUpdater>
class EdgeObserver : public PlacementObserver<TDataView, TUpdater> {
public:
    using PlacementObserver<TDataView, TUpdater>::PlacementObserver;
};
template <typename TDataView, typename TUpdater>
class ApexObserver : public PlacementObserver<TDataView, TUpdater> {
public:
    using PlacementObserver<TDataView, TUpdater>::PlacementObserver;
};
template <typename TDataView, typename TUpdater>
class GapObserver : public PlacementObserver<TDataView, TUpdater> {
public:
    using PlacementObserver<TDataView, TUpdater>::PlacementObserver;
};

}  // namespace Scenes::Games::Models
