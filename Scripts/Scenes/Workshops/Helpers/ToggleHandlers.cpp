/*
 * Paints and erases on the Mold, with each tool working on one layer: ground, gaps, lands, props
 * or Plibs. Every Handle passes Stroke its own decision flag, its grid and three lambdas that
 * test, insert and erase at the cell. The flag outlives the call, so a stroke across mixed cells
 * does the same thing to all of them. The release has to reach the handler that painted, or its
 * next stroke would go on with the old decision.
 */
#include "Scripts/Scenes/Workshops/Helpers/ToggleHandlers.h"

#include <fmt/format.h>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plib.h"
#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"
#include "TovikCores/Tools/Log.h"
#include "TovikCores/Tools/MathEx.h"

namespace Scenes::Workshops::Helpers {

using namespace Cores::Models;
using Models::IMold;
using TovikCores::Tools::Log;

namespace {

// The step every handler shares. has: whether the cell holds the handler's thing.
template <typename Has, typename Insert, typename Erase>
void Stroke(std::optional<bool>& insertOrRemove, Int2 pos, bool press, Int2 grid, Has has, Insert insert, Erase erase) {
    // Tested before the grid, so a release outside the board ends the stroke too.
    if (!press) {
        insertOrRemove.reset();
        return;
    }
    // Outside the grid the decision waits for the stroke's first cell inside.
    if (!TovikCores::Tools::Vector2Ex::In(pos, grid)) return;
    // A stroke begun on a cell without the thing stays an insert, even over cells that already
    // have it. One begun on a cell with it stays an erase and also crosses cells without it, which
    // is why the erase lambdas check the cell again.
    if (!insertOrRemove) insertOrRemove = !has();
    if (*insertOrRemove) insert();
    else erase();
}

}  // namespace

void FloorToggleHandler::Handle(Int2 pos, bool press) {
    IMold& mold = *mData;
    Stroke(
        mInsertOrRemove, pos, press, mold.TileSize(),
        [&] { return std::dynamic_pointer_cast<IFloor>(mold.GetGround(pos.x, pos.y)) != nullptr; },
        [&] { mold.InsertGround(pos.x, pos.y, Floor::Normal()); },
        [&] {
            // The ground is replaced, not removed. HasGround does not ask for the kind, so a block
            // crossed by this stroke becomes a normal floor as well.
            if (mold.HasGround(pos.x, pos.y)) mold.InsertGround(pos.x, pos.y, Floor::Normal());
        });
}

void BlockToggleHandler::Handle(Int2 pos, bool press) {
    IMold& mold = *mData;
    Stroke(
        mInsertOrRemove, pos, press, mold.TileSize(),
        [&] { return std::dynamic_pointer_cast<IBlock>(mold.GetGround(pos.x, pos.y)) != nullptr; },
        [&] { mold.InsertGround(pos.x, pos.y, Block::Create()); },
        [&] {
            // Floors crossed by an erase stroke also pass this check, so one of another type is
            // reset to normal.
            if (mold.HasGround(pos.x, pos.y)) mold.InsertGround(pos.x, pos.y, Floor::Normal());
        });
}

void KnifeToggleHandler::Handle(Int2 pos, bool press) {
    IMold& mold = *mData;
    Stroke(
        mInsertOrRemove, pos, press, mold.GapSize(),
        [&] { return std::dynamic_pointer_cast<IKnife>(mold.GetGap(pos.x, pos.y)) != nullptr; },
        [&] {
            // A position that is neither edge nor apex gets nothing, yet it can still be the cell
            // that settles the stroke as an insert.
            if (mold.IsEdgeGap(pos.x, pos.y)) mold.InsertGap(pos.x, pos.y, Blade::Normal());
            else if (mold.IsApexGap(pos.x, pos.y)) mold.InsertGap(pos.x, pos.y, Needle::Normal());
        },
        [&] {
            // Takes whatever item the gap holds, while the test that starts the stroke asks for a
            // knife.
            if (mold.HasGap(pos.x, pos.y)) mold.RemoveGap(pos.x, pos.y);
        });
}

void LandToggleHandler::Handle(Int2 pos, bool press) {
    IMold& mold = *mData;
    Stroke(
        mInsertOrRemove, pos, press, mold.TileSize(), [&] { return mold.HasLand(pos.x, pos.y); },
        [&] { mold.InsertLand(pos.x, pos.y, Land::Normal(Inspectors::LandInspector::GetFruit())); },
        [&] {
            if (mold.HasLand(pos.x, pos.y)) mold.RemoveLand(pos.x, pos.y);
        });
}

void TeleportToggleHandler::Handle(Int2 pos, bool press) {
    IMold& mold = *mData;
    Stroke(
        mInsertOrRemove, pos, press, mold.TileSize(), [&] { return mold.HasProp(pos.x, pos.y); },
        [&] { mold.InsertProp(pos.x, pos.y, Teleport::Create("TODO chapter")); },
        [&] {
            // Props are not told apart here: a stroke begun on one that is no teleport erases it
            // too.
            if (mold.HasProp(pos.x, pos.y)) mold.RemoveProp(pos.x, pos.y);
        });
}

void PlibToggleHandler::Handle(Int2 pos, bool press) {
    IMold& mold = *mData;
    Stroke(
        mInsertOrRemove, pos, press, mold.TileSize(), [&] { return mold.HasPlib(pos.x, pos.y); },
        [&] {
            EFruit fruit = Inspectors::PlibInspector::GetFruit();
            // A state other than Sleep gives a normal Plib.
            std::shared_ptr<IPlib> plib = Inspectors::PlibInspector::GetState() == IPlib::EState::Sleep
                                              ? Plib::Sleep(fruit)
                                              : Plib::Normal(fruit);
            mold.InsertPlib(pos.x, pos.y, plib);
            Log::N(fmt::format("Mold.InsertPlib({0}, {1}, {2});", pos.x, pos.y, plib->ToString()));
        },
        [&] {
            // Returns before the log line, so the log names only cells that had a Plib to remove.
            if (!mold.HasPlib(pos.x, pos.y)) return;
            mold.RemovePlib(pos.x, pos.y);
            Log::N(fmt::format("Mold.RemovePlib({0}, {1});", pos.x, pos.y));
        });
}

}  // namespace Scenes::Workshops::Helpers
