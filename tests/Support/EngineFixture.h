#pragma once
// A headless engine for one test: started before the test, shut down (every object and task
// freed) after it. Steps frames with a chosen delta.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Backends/Headless/HeadlessBackend.h"

namespace TestSupport {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    // Runs frames, each delta seconds long.
    void Frames(int count = 1, double delta = 0.02);
    // Frames of one physics step each.
    void PhysicsSteps(int count) { Frames(count, 0.02); }
    // Shuts the engine down and starts it again, as the next run of the program would.
    void Restart();
    // Requests the registered scene and runs the frame that activates it.
    void StartScene(const std::string& name, double delta = 0.02);
    // Runs frames of delta seconds until predicate holds; false when it never did in maxFrames.
    template <typename Predicate> bool FramesUntil(Predicate predicate, int maxFrames = 1000, double delta = 0.02) {
        for (int i = 0; i < maxFrames && !predicate(); ++i) Frames(1, delta);
        return predicate();
    }

    Platform::Headless::HeadlessBackend backend;
};

}  // namespace TestSupport
