/*
 * Creates and deletes prop views strictly one at a time, replacing the base class's concurrent
 * versions, because each teleport takes its number from the shared mTeleportIndex.
 */
#include "Scripts/Scenes/Games/Collections/PropsView.h"

#include "Scripts/Scenes/Games/Placements/PropViews.h"
#include "Storages/Repositories/PuzzleRepository.h"

namespace Scenes::Games::Collections {

using namespace Cores::Models;
using namespace Placements;
using Storages::Repositories::PuzzleRepository;

Platform::Task<void> PropsView::MakeItemViews() {
    mTeleportIndex = 0;
    Int2 size = Data()->Size();
    // On a 3 by 2 board the order is (0,1), (1,1), (2,1), then (0,0), (1,0), (2,0).
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x)
            if (auto prop = Data()->Get(x, y)) co_await InsertItemView(prop);
}

Platform::Task<void> PropsView::DeleteItemViews() {
    Int2 size = Data()->Size();
    for (int y = size.y - 1; y >= 0; --y)
        for (int x = 0; x < size.x; ++x)
            if (auto prop = Data()->Get(x, y); prop && mItemViews.contains(prop)) co_await RemoveItemView(prop);
    mTeleportIndex = 0;
}

Platform::Task<void> PropsView::InsertItemView(std::shared_ptr<IProp> prop) {
    auto self = Self<PropsView>();
    if (auto teleport = std::dynamic_pointer_cast<ITeleport>(prop)) {
        std::int32_t index = mTeleportIndex;
        if (mPuzzle) {
            std::string story = mPuzzle->Story.value_or("");
            // An existing record is left as it is; only a missing one gets a title built from this
            // teleport's number.
            if (!PuzzleRepository::GetPuzzle(story, teleport->Chapter()))
                PuzzleRepository::SetPuzzle(story, teleport->Chapter(), mPuzzle->CreateChildTitle(index));
        }
        auto view = co_await TeleportView::Generate(teleport, self, index);
        // Advances only after the view is made, so a failed creation uses up no number. Removing a
        // teleport does not lower it: after loading three, the next one inserted gets 3.
        ++mTeleportIndex;
        mItemViews[prop] = view;
    } else if (auto exit = std::dynamic_pointer_cast<IExit>(prop)) {
        auto view = co_await ExitView::Generate(exit, self);
        mItemViews[prop] = view;
    } else {
        // A null prop also ends here, as both casts yield null.
        throw TovikCores::Tools::InvalidDataError();
    }
}

Platform::Task<void> PropsView::RemoveItemView(std::shared_ptr<IProp> prop) {
    auto view = TakeItemView(prop);
    co_await view->Delete();
}

}  // namespace Scenes::Games::Collections
