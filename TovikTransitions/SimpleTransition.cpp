/*
 * Shows the base class's progress through a mask image: the mask is enabled before the tween, its
 * material follows the values, and it is disabled again after a full uncover.
 */
#include "TovikTransitions/SimpleTransition.h"

#include "Platform/Base/Debug.h"
#include "Platform/Render/Material.h"

namespace TovikTransitions {

const int SimpleTransition::MatProgress = Platform::Render::Material::PropertyToID("_Progress");

void SimpleTransition::BeginTransition() { mask->SetEnabled(true); }

void SimpleTransition::SetProgress(float progress) {
    // Stores the value that progress() returns, which EndTransition relies on.
    BaseTransition::SetProgress(progress);
    mask->material->SetFloat(MatProgress, progress);
}

void SimpleTransition::EndTransition() {
    // After a cover progress is 1, so the mask stays enabled while the scene loads.
    if (progress() == 0) mask->SetEnabled(false);
}

void SimpleTransition::SetDirty() {
    Platform::Debug::Log(std::string("initMask: ") + (initMask ? "True" : "False"));
    SetProgress(initMask ? 1.0f : 0.0f);
}

}  // namespace TovikTransitions
