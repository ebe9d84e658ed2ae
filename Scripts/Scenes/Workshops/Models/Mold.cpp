/*
 * Builds the editor's boards and resizes them in place. A resize checks the new size first, then
 * sets it, moves the layers one after the other and tells the Mold-level observers last. An
 * observer is registered twice, for the board's own events and for OnResize, and must be removed
 * from both.
 */
#include "Scripts/Scenes/Workshops/Models/Mold.h"

#include <cstdint>

#include "Storages/Repositories/Sketches/SketchLimits.h"
#include "TovikCores/Tools/EnumerableEx.h"
#include "TovikCores/Tools/Log.h"

namespace Scenes::Workshops::Models {

using Cores::Models::Floor;
using TovikCores::Tools::Log;

std::shared_ptr<IMold> Mold::Empty(int width, int height) { return std::shared_ptr<Mold>(new Mold(width, height)); }

std::shared_ptr<IMold> Mold::Blank(int width, int height) {
    auto mold = Empty(width, height);
    for (Int2 p : TovikCores::Tools::EnumerableEx::GetEnumerator(mold->Size())) mold->InsertGround(p.x, p.y, Floor::Normal());
    return mold;
}

// mSubjectDelegate is left out of the list and so starts fresh: a backup does not take over the
// OnResize observers.
Mold::Mold(const Mold& source)
    : Cores::Recordables::IRecordable(), Cores::Models::IWare(), IMold(), Ware(source) {}

std::shared_ptr<Cores::Recordables::IRecordable> Mold::Backup() const { return std::shared_ptr<Mold>(new Mold(*this)); }

void Mold::Resize(Cores::Models::Vector4Int rect) {
    // A board 5 wide with left 1 and right -2 becomes 4 wide.
    Int2 start = Size();
    // Wide enough for any margins, so huge ones are refused rather than wrapped.
    std::int64_t width = std::int64_t(start.x) + rect.left + rect.right;
    std::int64_t height = std::int64_t(start.y) + rect.down + rect.up;
    if (width <= 0 || height <= 0) return;
    constexpr int Max = Storages::Repositories::Sketches::SketchLimits::MaxBoardSide;
    // Only growth past the limit is refused, so a board already over it can still be cut down in
    // steps.
    if ((width > Max && width > start.x) || (height > Max && height > start.y)) {
        Log::W("Size(" + std::to_string(width) + ", " + std::to_string(height) + ") is larger than " +
               Int2(Max, Max).ToString() + ".");
        return;
    }
    Int2 end{std::int32_t(width), std::int32_t(height)};
    // Before any layer moves, so their observers already see the new size.
    SetSize(end);
    Grounds()->Resize(rect);
    for (Int2 p : TovikCores::Tools::EnumerableEx::GetEnumerator(end)) {
        if (!Grounds()->Get(p.x, p.y)) Grounds()->Insert(p.x, p.y, Floor::Normal());
    }
    // The gap grid has two steps per tile, so margins double: one column added on the left shifts
    // the gaps by 2.
    Gaps()->Resize({2 * rect.left, 2 * rect.down, 2 * rect.right, 2 * rect.up});
    Lands()->Resize(rect);
    Props()->Resize(rect);
    Plibs()->Resize(rect);
    mSubjectDelegate.NotifyObserver([&](MoldUpdater& updater) { updater.OnResize(start, end, rect); });
}

void Mold::AddObserver(Cores::Observers::IObserver<MoldUpdater>* observer) {
    AddWareObserver(observer);
    mSubjectDelegate.AddObserver(observer);
}

void Mold::RemoveObserver(Cores::Observers::IObserver<MoldUpdater>* observer) {
    RemoveWareObserver(observer);
    mSubjectDelegate.RemoveObserver(observer);
}

}  // namespace Scenes::Workshops::Models
