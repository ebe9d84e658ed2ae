#include "Platform/Backends/Headless/HeadlessBackend.h"

namespace Platform::Headless {

std::vector<InputEvent> HeadlessBackend::PollEvents() {
    std::vector<InputEvent> events(std::make_move_iterator(mEvents.begin()), std::make_move_iterator(mEvents.end()));
    mEvents.clear();
    return events;
}

}  // namespace Platform::Headless
