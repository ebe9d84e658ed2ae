/*
 * Works out when each frame is due and sleeps until then. Wait reads the clock, takes the deadline
 * from Due and sleeps on that same clock. The last due time is the one value carried between
 * frames, and Due moves it at each call, so a frame asks for it once.
 */
#include "Platform/Engine/FramePacer.h"

#include <time.h>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

class MonotonicClock final : public FramePacer::Clock {
public:
    double Now() const override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    // Rounds up to the nanosecond, so it does not wake just before the time.
    void SleepUntil(double time) const override {
        auto nanoseconds = static_cast<long long>(std::ceil(time * 1e9));
        timespec deadline{time_t(nanoseconds / 1000000000), long(nanoseconds % 1000000000)};
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr);
    }
};

}  // namespace

const FramePacer::Clock& FramePacer::SystemClock() {
    static const MonotonicClock clock;
    return clock;
}

double FramePacer::Due(double now, int targetFrameRate) {
    // At 50 frames per second and a last due time of 1.00, a frame ending at 1.005 waits until
    // 1.02. One ending at 1.05 is due at once, and the next period counts from 1.05.
    mLastDue = targetFrameRate > 0 ? std::max(now, mLastDue + 1.0 / targetFrameRate) : now;
    return mLastDue;
}

double FramePacer::Wait(const Clock& clock, int targetFrameRate) {
    double now = clock.Now();
    double due = Due(now, targetFrameRate);
    // A signal can end the sleep early, so the clock decides when to leave.
    while (now < due) {
        clock.SleepUntil(due);
        now = clock.Now();
    }
    return now;
}

}  // namespace Platform
