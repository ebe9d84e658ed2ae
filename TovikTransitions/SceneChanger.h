#pragma once
// Scene changes behind the transition: cover (when a transition exists), the scene stack's
// operation, uncover (when a transition exists after it, so one made by the new scene uncovers).

#include <optional>
#include <string>

#include "Platform/Tasks/Task.h"

namespace TovikTransitions {

class SceneChanger {
public:
    static Platform::Task<void> LoadScene(std::string scene);
    // Nothing, not even a cover, when the stack cannot step back.
    static Platform::Task<void> BackScene();
    static Platform::Task<void> ReloadScene();
    static std::optional<std::string> GetParentScene();
};

}  // namespace TovikTransitions
