#pragma once
// The props layer view: exits and teleports, made one after another, top row first and left to
// right, so the teleports are numbered 0, 1, 2, ... in that order. With a board puzzle set, the
// chapters the teleports lead to get puzzle titles of their own when they have none yet.

#include <cstdint>
#include <memory>
#include <optional>

#include "Cores/Collections/IArea.h"
#include "Cores/Models/Props.h"
#include "Scripts/Scenes/Games/Collections/LayerView.h"
#include "Scripts/Scenes/Games/Placements/PlacementView.h"
#include "Storages/Repositories/Models/Puzzle.h"

namespace Scenes::Games::Collections {

using PropsArea = Cores::Collections::IArea<Cores::Models::IProp>;

class PropsView : public LayerView<AreaView<PropsArea, Cores::Models::IProp>, PropsArea, Cores::Models::IProp,
                                   PropsArea::IUpdater, Placements::IPropView> {
public:
    using PropsObserver = ContainerObserver;

    // The puzzle record of the board whose props are shown; none in the editor.
    const std::optional<Storages::Repositories::Models::Puzzle>& Puzzle() const { return mPuzzle; }
    void Puzzle(std::optional<Storages::Repositories::Models::Puzzle> puzzle) { mPuzzle = std::move(puzzle); }

    // Any prop but a teleport or an exit is refused (InvalidDataError).
    Platform::Task<void> InsertItemView(std::shared_ptr<Cores::Models::IProp> prop) override;
    Platform::Task<void> RemoveItemView(std::shared_ptr<Cores::Models::IProp> prop) override;

protected:
    Platform::Task<void> MakeItemViews() override;
    Platform::Task<void> DeleteItemViews() override;

private:
    std::optional<Storages::Repositories::Models::Puzzle> mPuzzle;
    std::int32_t mTeleportIndex = 0;  // the next teleport's number; restarts at every load and unload
};

}  // namespace Scenes::Games::Collections
