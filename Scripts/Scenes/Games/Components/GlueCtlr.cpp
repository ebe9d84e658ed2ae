/*
 * Switches four side objects on or off to match the glue flags; a side whose handle has no object
 * is skipped.
 */
#include "Scripts/Scenes/Games/Components/GlueCtlr.h"

namespace Scenes::Games::Components {

namespace {
void Show(const Platform::Handle<Platform::GameObject>& side, bool glued) {
    if (auto object = side.Get()) object->SetActive(glued);
}
}  // namespace

void GlueCtlr::ChangeGlues(Cores::Collections::Glues glues) {
    Show(up, glues.up);
    Show(down, glues.down);
    Show(left, glues.left);
    Show(right, glues.right);
}

}  // namespace Scenes::Games::Components
