#pragma once
// Reads sketch text into a Mold.

#include <memory>
#include <string_view>

#include "Scripts/Scenes/Workshops/Models/IMold.h"

namespace Scenes::Workshops::Tools {

class MoldEx {
public:
    // The sketch on a blank Mold of its size; the reader's failures pass unchanged.
    static std::shared_ptr<Models::IMold> ToMold(std::string_view sketch);
};

}  // namespace Scenes::Workshops::Tools
