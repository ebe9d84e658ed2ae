// Reads arbitrary bytes as sketch text. A malformed text must end in one of the
// model's errors; a text that reads must write a text that reads back into the same text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Base/Debug.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikCores/Tools/Errors.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Debug::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Storages::Repositories::Sketches::SketchEx;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        written = SketchEx::ToSketch(*SketchEx::ToPlate(text));
    } catch (const TovikCores::Tools::Error&) {
        return 0;
    }
    if (SketchEx::ToSketch(*SketchEx::ToPlate(written)) != written) __builtin_trap();
    return 0;
}
