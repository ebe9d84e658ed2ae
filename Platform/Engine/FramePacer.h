#pragma once
// The pace of a frame loop held to a target frame rate. Each frame is due one period after the
// previous one was due, so the time a frame spends drawing and presenting lies inside its
// period instead of being added to it; a frame that runs late starts the count afresh, so the
// frames after it are not hurried to catch up.

namespace Platform {

class FramePacer {
public:
    // The first frame is due a period after start.
    explicit FramePacer(double start) : mLastDue(start) {}

    // The time (on the caller's clock, in seconds) until which the frame ending at now waits
    // before it is presented; now when it is late or there is no target (not positive).
    double Due(double now, int targetFrameRate);

private:
    double mLastDue;
};

}  // namespace Platform
