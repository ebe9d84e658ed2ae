#include "Platform/Engine/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Platform::FramePacer;

namespace {

// A stepped clock driving the pacer like the game's loop: each frame works for its own time,
// waits until the pacer's due time, then presents. Returns when each frame was presented.
std::vector<double> PresentTimes(const std::vector<double>& workTimes, double presentTime, int targetFrameRate) {
    FramePacer pacer(0);
    double clock = 0;
    std::vector<double> presents;
    for (double work : workTimes) {
        clock += work;
        double due = pacer.Due(clock, targetFrameRate);
        EXPECT_GE(due, clock) << "a pacer never turns the clock back";
        clock = due;
        presents.push_back(clock);
        clock += presentTime;
    }
    return presents;
}

// A stepped clock for Wait: a sleep moves it to its deadline, or to the time wakes gives that
// sleep (before the deadline: woken early; after it: woken late).
class SteppedClock final : public FramePacer::Clock {
public:
    mutable double now = 0;
    mutable int reads = 0;
    mutable std::vector<double> sleeps;  // the deadlines asked for
    std::vector<double> wakes;           // by sleep, in order; past its end sleeps end on time
    double Now() const override {
        ++reads;
        return now;
    }
    void SleepUntil(double time) const override {
        sleeps.push_back(time);
        double wake = sleeps.size() <= wakes.size() ? wakes[sleeps.size() - 1] : time;
        now = std::max(now, wake);
    }
};

}  // namespace

TEST(FramePacerTest, SixHundredFramesAt120TakeFiveSecondsWhateverThePresentCosts) {
    for (double presentTime : {0.0, 0.002, 0.006}) {
        auto presents = PresentTimes(std::vector<double>(600, 0.001), presentTime, 120);
        EXPECT_NEAR(presents.back(), 5.0, 1e-9) << "present time " << presentTime;
    }
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpByHurryingTheNextOnes) {
    std::vector<double> work(10, 0.001);
    work[4] = 0.030;
    auto presents = PresentTimes(work, 0.002, 100);
    EXPECT_NEAR(presents[4] - presents[3], 0.032, 1e-9) << "the late frame presents as soon as it is done";
    for (int i = 5; i < 10; ++i) EXPECT_NEAR(presents[i] - presents[i - 1], 0.01, 1e-9) << "frame " << i;
}

TEST(FramePacerTest, FramesLongerThanThePeriodOrWithoutATargetNeverWait) {
    auto slow = PresentTimes(std::vector<double>(5, 0.012), 0.001, 120);
    auto free = PresentTimes(std::vector<double>(5, 0.001), 0.001, 0);
    for (int i = 1; i < 5; ++i) {
        EXPECT_NEAR(slow[i] - slow[i - 1], 0.013, 1e-9);
        EXPECT_NEAR(free[i] - free[i - 1], 0.002, 1e-9);
    }
}

TEST(FramePacerTest, WaitSleepsOnceToTheDueTimeInsteadOfSpinning) {
    SteppedClock clock;
    FramePacer pacer(0);
    for (int frame = 1; frame <= 600; ++frame) {
        clock.now += 0.001;  // the frame's work
        EXPECT_NEAR(pacer.Wait(clock, 120), frame / 120.0, 1e-9);
    }
    EXPECT_EQ(clock.sleeps.size(), 600u);
    EXPECT_EQ(clock.reads, 1200) << "one read before each sleep and one after, no spin";
    EXPECT_NEAR(clock.sleeps.back(), 5.0, 1e-9);
}

TEST(FramePacerTest, WaitSleepsAgainAfterAnEarlyWakeAndALateWakeDelaysNoLaterFrame) {
    SteppedClock clock;
    // the first frame is woken early twice, the second wakes late
    clock.wakes = {0.004, 0.006, 1 / 120.0, 2 / 120.0 + 0.0003};
    FramePacer pacer(0);
    EXPECT_DOUBLE_EQ(pacer.Wait(clock, 120), 1 / 120.0);
    EXPECT_EQ(clock.sleeps, (std::vector<double>{1 / 120.0, 1 / 120.0, 1 / 120.0}));
    EXPECT_DOUBLE_EQ(pacer.Wait(clock, 120), 2 / 120.0 + 0.0003) << "a late wake is not hidden";
    EXPECT_DOUBLE_EQ(pacer.Wait(clock, 120), 3 / 120.0) << "the frame after the late one keeps the pace";
    EXPECT_EQ(clock.sleeps.size(), 5u);
}

TEST(FramePacerTest, WaitDoesNotSleepForALateFrameOrWithoutATarget) {
    SteppedClock clock;
    FramePacer pacer(0);
    clock.now = 0.012;
    EXPECT_DOUBLE_EQ(pacer.Wait(clock, 120), 0.012);
    clock.now = 0.013;
    EXPECT_DOUBLE_EQ(pacer.Wait(clock, 0), 0.013);
    EXPECT_TRUE(clock.sleeps.empty());
}
