/*
 * Ties the engine's run to the fixture's lifetime and steps it by hand, with one backend object
 * kept across restarts.
 */
#include "tests/Support/EngineFixture.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/SceneManager.h"

namespace TestSupport {

EngineFixture::EngineFixture() { Platform::Engine::Start(backend); }

// This body runs before the backend member is destroyed, so the engine stops while its backend
// still exists.
EngineFixture::~EngineFixture() { Platform::Engine::Shutdown(); }

void EngineFixture::Restart() {
    Platform::Engine::Shutdown();
    Platform::Engine::Start(backend);
}

void EngineFixture::Frames(int count, double delta) {
    backend.SetFrameDelta(delta);
    for (int i = 0; i < count; ++i) Platform::Engine::Frame();
}

void EngineFixture::StartScene(const std::string& name, double delta) {
    Platform::SceneManager::LoadSceneAsync(name);
    Frames(1, delta);
}

}  // namespace TestSupport
