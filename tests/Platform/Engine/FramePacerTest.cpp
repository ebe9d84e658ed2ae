#include "Platform/Engine/FramePacer.h"

#include <gtest/gtest.h>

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
