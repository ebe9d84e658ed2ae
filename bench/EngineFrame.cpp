// links: Platform
// One headless frame of a busy scene, and the task machinery's round trips.

#include <benchmark/benchmark.h>

#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Awaitables.h"
#include "Platform/Tweens/Shortcuts.h"

namespace {

// Times the engine's frame loop and its coroutine tasks. The two frame benchmarks hold a Session,
// which keeps the engine started while they call Frame in the timed loop; the plain await
// benchmark runs without one. The coroutines write to the benchmarks' locals by reference, so
// those locals must outlive them.
class Spinner : public Platform::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1; }
};

struct Session {
    // Built before Start takes it and destroyed only after Shutdown returns.
    Platform::Headless::HeadlessBackend backend;
    Session() { Platform::Engine::Start(backend); }
    ~Session() { Platform::Engine::Shutdown(); }
};

void BM_FrameWith2000ComponentsAnd200Tweens(benchmark::State& state) {
    Session session;
    for (int i = 0; i < 200; ++i) {
        auto object = Platform::GameObject::Create("view");
        // 200 objects with 10 each give the 2000; the renderers come on top.
        for (int j = 0; j < 10; ++j) object->AddComponent<Spinner>();
        auto renderer = object->AddComponent<Platform::Render::SpriteRenderer>();
        Platform::TweenSize(*renderer, {5, 5}, 1e9f);
    }
    for (auto _ : state) Platform::Engine::Frame();
}
BENCHMARK(BM_FrameWith2000ComponentsAnd200Tweens);

Platform::Task<int> Finished(int value) { co_return value; }

Platform::Task<void> AwaitFinished(int count, long long& sum) {
    for (int i = 0; i < count; ++i) sum += co_await Finished(i);
}

void BM_AwaitFinishedTask(benchmark::State& state) {
    long long sum = 0;
    for (auto _ : state) Platform::Forget(AwaitFinished(1000, sum));
    benchmark::DoNotOptimize(sum);
    // Counts the inner awaits, so the rate is per Finished task.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AwaitFinishedTask);

Platform::Task<void> WaitFrames(const bool& stop, long long& resumes) {
    while (!stop) {
        co_await Platform::NextFrame();
        ++resumes;
    }
}

// One frame of an empty scene with one task waiting for the next frame.
void BM_FrameWaiterRoundTrip(benchmark::State& state) {
    Session session;
    bool stop = false;
    long long resumes = 0;
    Platform::Forget(WaitFrames(stop, resumes));
    for (auto _ : state) Platform::Engine::Frame();
    stop = true;
    // The waiter tests stop only after resuming, so one more frame lets it leave its loop while
    // stop and resumes still exist; that resume is counted too.
    Platform::Engine::Frame();
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_FrameWaiterRoundTrip);

}  // namespace
