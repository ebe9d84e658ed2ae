/*
 * Runs the engine without a window: injected events are handed out once, by the next poll, and
 * Present builds the draw list that Screenshot later rasterises with the clear colour kept beside
 * it.
 */
#include "Platform/Backends/Headless/HeadlessBackend.h"

#include <algorithm>

#include "Platform/Render/FrameDraw.h"
#include "Platform/Render/Screenshot.h"

namespace Platform::Headless {

HeadlessBackend::HeadlessBackend() { Audio::AudioOutput::SetCurrent(&sounds); }

HeadlessBackend::~HeadlessBackend() {
    // Another output may have been set since; clearing that one would silence it.
    if (Audio::AudioOutput::Current() == &sounds) Audio::AudioOutput::SetCurrent(nullptr);
}

std::vector<InputEvent> HeadlessBackend::PollEvents() {
    std::vector<InputEvent> events(std::make_move_iterator(mEvents.begin()), std::make_move_iterator(mEvents.end()));
    mEvents.clear();
    return events;
}

void HeadlessBackend::Present(int) {
    ++mPresented;
    mClear = Render::BuildFrame(mDrawList, {std::max(mScreen.x, 1), std::max(mScreen.y, 1)});
}

std::shared_ptr<Render::Texture> HeadlessBackend::Screenshot() const {
    return Render::Rasterize(mDrawList, std::max(mScreen.x, 1), std::max(mScreen.y, 1), mClear);
}

}  // namespace Platform::Headless
