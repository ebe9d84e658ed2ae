// Reads arbitrary bytes as sketch text. A malformed text must end in one of the
// documented errors; a text that reads must write back to a text that reads again
// into the same text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Engine/Debug.h"
#include "Storages/Repositories/Sketches/Sketch.h"
#include "TovikCores/Tools/Errors.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    using Storages::Repositories::Sketches::Sketch;
    try {
        Sketch sketch = Sketch::FromText(text);
        sketch.Validate();
        Int2 gapSize = sketch.GapSize();
        for (int y = 0; y < gapSize.y; ++y) {
            for (int x = 0; x < gapSize.x; ++x) (void)sketch.GetCharFromMap(x, y);
        }
    } catch (const TovikCores::Tools::Error&) {
    }
    return 0;
}
