/*
 * Hands the sketch reader a factory for blank Molds, so it starts from a board whose cells all
 * have ground.
 */
#include "Scripts/Scenes/Workshops/Tools/MoldEx.h"

#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "Storages/Repositories/Sketches/SketchEx.h"

namespace Scenes::Workshops::Tools {

std::shared_ptr<Models::IMold> MoldEx::ToMold(std::string_view sketch) {
    return Storages::Repositories::Sketches::SketchEx::ToWare<Models::IMold>(
        sketch, [](int width, int height) { return Models::Mold::Blank(width, height); });
}

}  // namespace Scenes::Workshops::Tools
