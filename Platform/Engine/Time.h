#pragma once
// The engine's clocks. Frame time advances once a frame by the backend's delta; physics time
// is the time of the latest physics step and only advances with steps.

namespace Platform {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;

    static double time();
    static float deltaTime();
    static float fixedTime();
    // Frames begun since Start; 0 before the first one.
    static int frameCount();
    // Physics steps taken since Start.
    static int physicsStepCount();
};

}  // namespace Platform
