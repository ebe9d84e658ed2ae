/*
 * Comparison goes from the flag and small values to the whole list, which is copied only on a
 * difference or after Lose.
 */
#include "Platform/Render/ShownFrame.h"

namespace Platform::Render {

bool ShownFrame::Replace(const DrawList& list, Color clear, Int2 size) {
    if (mKept && size == mSize && clear == mClear && list == mList) return false;
    mList = list;
    mClear = clear;
    mSize = size;
    mKept = true;
    return true;
}

}  // namespace Platform::Render
