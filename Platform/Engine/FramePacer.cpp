#include "Platform/Engine/FramePacer.h"

#include <algorithm>

namespace Platform {

double FramePacer::Due(double now, int targetFrameRate) {
    mLastDue = targetFrameRate > 0 ? std::max(now, mLastDue + 1.0 / targetFrameRate) : now;
    return mLastDue;
}

}  // namespace Platform
