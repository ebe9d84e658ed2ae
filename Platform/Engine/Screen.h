#pragma once
// The screen in pixels (never a zero side) and the application's target frame rate.

#include "Platform/Base/Math.h"

namespace Platform {

class Screen {
public:
    static int width() { return size().x; }
    static int height() { return size().y; }
    static Int2 size();
};

class Application {
public:
    // Frames per second the loop paces to; not positive: as fast as the backend presents.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace Platform
