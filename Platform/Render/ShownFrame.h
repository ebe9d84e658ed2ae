#pragma once
// The frame a window shows, kept to tell whether the next one would draw other pixels. A frame's
// pixels follow from its draw list alone (a texture never changes once made: a mesh, a text or a
// material that changes draws a new one), its clear colour and the drawable's size, so those are
// what is compared.

#include "Platform/Render/DrawList.h"

namespace Platform::Render {

class ShownFrame {
public:
    // Makes this the frame shown; false when it is the one shown already and the window has kept
    // its pixels, so it need not be drawn again.
    bool Replace(const DrawList& list, Color clear, Int2 size);
    // The window's pixels are lost (exposed, resized, its renderer reset): the next frame is drawn.
    void Lose() { mKept = false; }

private:
    DrawList mList;
    Color mClear;
    Int2 mSize;
    bool mKept = false;
};

}  // namespace Platform::Render
