#pragma once
// The pace of a frame loop held to a target frame rate. Each frame is due one period after the
// previous one was due, so the time a frame spends drawing and presenting lies inside its
// period instead of being added to it; a frame that runs late starts the count afresh, so the
// frames after it are not hurried to catch up.

namespace Platform {

class FramePacer {
public:
    // What a pacer waits on: a monotonic clock in seconds, and a sleep until a time on it that
    // may end early (a signal) or late (the scheduler).
    class Clock {
    public:
        virtual ~Clock() = default;
        virtual double Now() const = 0;
        virtual void SleepUntil(double time) const = 0;
    };
    // The machine's monotonic clock; its sleep is the kernel's, to an absolute deadline.
    static const Clock& SystemClock();

    // The first frame is due a period after start.
    explicit FramePacer(double start) : mLastDue(start) {}

    // The time (on the caller's clock, in seconds) until which the frame ending at now waits
    // before it is presented; now when it is late or there is no target (not positive).
    double Due(double now, int targetFrameRate);
    // Sleeps until the frame ending now is due, without spinning; returns the time it woke.
    double Wait(const Clock& clock, int targetFrameRate);

private:
    double mLastDue;
};

}  // namespace Platform
