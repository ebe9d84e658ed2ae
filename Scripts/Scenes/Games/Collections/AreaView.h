#pragma once
// The bases of the layer views: a view bound to one grid container of pieces, placing its
// pieces through its own cell conversions, so its object is the frame in which they stand.

#include "Scripts/Scenes/Games/Collections/IAreaView.h"
#include "TovikCores/Tools/Errors.h"

namespace Scenes::Games::Collections {

// TArea: a grid container of TPlacement (Cores::Collections::IArea<TPlacement>).
template <typename TArea, typename TPlacement>
class AreaView : public Commons::Components::DataView<TArea>, public virtual IAreaView {
public:
    // (x + (1 - w) / 2, y + (1 - h) / 2) for the bound layer's size (w, h).
    Float2 TilePos2Local(Float2 pos) const override {
        Int2 size = Size();
        return {pos.x + float(1 - size.x) * 0.5f, pos.y + float(1 - size.y) * 0.5f};
    }
    // (x / 2 + (1 - w) / 4, y / 2 + (1 - h) / 4) for the bound layer's size (w, h).
    Float2 GapPos2Local(Float2 pos) const override {
        Int2 size = Size();
        return {pos.x * 0.5f + float(1 - size.x) * 0.25f, pos.y * 0.5f + float(1 - size.y) * 0.25f};
    }

private:
    Int2 Size() const {
        if (!this->Data()) throw TovikCores::Tools::NullReferenceError("The layer view is not loaded.");
        return this->Data()->Size();
    }
};

// A layer view whose container is a rink (Cores::Collections::IRink<TMovement>).
template <typename TRink, typename TMovement> class RinkView : public AreaView<TRink, TMovement> {};

}  // namespace Scenes::Games::Collections
