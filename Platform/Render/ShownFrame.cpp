#include "Platform/Render/ShownFrame.h"

namespace Platform::Render {

bool ShownFrame::Replace(const DrawList& list, Color clear, Int2 size) {
    SDL_Color c = ToSdlColor(clear);
    if (mKept && size == mSize && c.r == mClear.r && c.g == mClear.g && c.b == mClear.b && c.a == mClear.a &&
        list == mList) {
        return false;
    }
    mList = list;
    mClear = c;
    mSize = size;
    mKept = true;
    return true;
}

}  // namespace Platform::Render
