/*
 * Registers a builder function under each demo scene's name, so that loading by name can create
 * the scene's objects in code. The first scene also sets up the transition that the later ones
 * reuse.
 */
#include "TovikTransitions/Samples/Scripts/SampleScenes.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Image.h"
#include "TovikTransitions/SimpleTransition.h"
#include "TovikTransitions/Samples/Scripts/EndCtlr.h"
#include "TovikTransitions/Samples/Scripts/LoadCtlr.h"
#include "TovikTransitions/Samples/Scripts/MiddleCtlr.h"

namespace Plugins::TovikTransitions::Samples::Scripts {

void RegisterSampleScenes() {
    using Platform::GameObject;
    Platform::SceneManager::Register("1. Start", [] {
        auto transition = GameObject::Create("Transition");
        auto mask = GameObject::Create("Mask", transition.get())->AddComponent<Platform::Ui::Image>();
        // Matches the transition's own progress, which starts at 1. The screen is thus covered
        // from the outset, and the first Enter has no distance to travel.
        mask->material->SetFloat(::TovikTransitions::SimpleTransition::MatProgress, 1);
        auto simple = transition->AddComponent<::TovikTransitions::SimpleTransition>();
        simple->mask = mask;
        simple->initMask = true;
        // Added once the mask is wired up, because its Start begins a scene change that makes the
        // transition use the mask.
        GameObject::Create("LoadCtlr")->AddComponent<LoadCtlr>();
    });
    // This scene and the next create no transition of their own; they rely on the one kept from
    // "1. Start". Without it the scenes would still change, but uncovered.
    Platform::SceneManager::Register("2. Middle", [] { GameObject::Create("MiddleCtlr")->AddComponent<MiddleCtlr>(); });
    Platform::SceneManager::Register("3. End", [] { GameObject::Create("EndCtlr")->AddComponent<EndCtlr>(); });
}

}  // namespace Plugins::TovikTransitions::Samples::Scripts
