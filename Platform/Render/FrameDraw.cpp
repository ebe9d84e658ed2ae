/*
 * Fills the list back to front: the canvases are added after the world and so cover it.
 */
#include "Platform/Render/FrameDraw.h"

#include "Platform/Render/WorldDrawer.h"
#include "Platform/Ui/UiLayout.h"

namespace Platform::Render {

Color BuildFrame(DrawList& list, Int2 screen) {
    list.Clear();
    Color clear = DrawWorld(list, screen);
    Ui::DrawCanvases(list, screen);
    return clear;
}

}  // namespace Platform::Render
