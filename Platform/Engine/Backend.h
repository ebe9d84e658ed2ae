#pragma once
// What the frame loop needs from the machine it runs on: a window (or none), clocks, events,
// presentation and the clipboard. The SDL backend serves the game; the headless one tests.

#include <string>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Engine/InputEvent.h"

namespace Platform {

class Backend {
public:
    virtual ~Backend() = default;

    // Seconds since the previous frame began.
    virtual double FrameDelta() = 0;
    // The events that arrived since the last poll, in arrival order.
    virtual std::vector<InputEvent> PollEvents() = 0;
    // Pixels; the engine treats a zero side as one.
    virtual Int2 ScreenSize() = 0;
    // Draws the finished frame and waits to keep targetFrameRate (none when it is not positive).
    virtual void Present(int targetFrameRate) = 0;

    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace Platform
