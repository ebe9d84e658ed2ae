#pragma once
// Templates: object trees built by functions registered under resource paths.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"

namespace Platform {

// A registered builder. The engine makes the root object (named after the path's last part)
// and the builder fills it with components and children.
struct Template {
    std::string path;
    std::function<void(GameObject& root)> build;
};

class Resources {
public:
    static void Register(const std::string& path, std::function<void(GameObject& root)> build);
    // The template registered under path, or none. Never suspends.
    static std::shared_ptr<const Template> Load(const std::string& path);
};

// Builds the template's tree under parent (a root without one) and runs its components'
// Awake and OnEnable before it returns. A builder's failure is rethrown after the part built
// so far has been destroyed.
std::shared_ptr<GameObject> Instantiate(const Template& source, GameObject* parent = nullptr);

}  // namespace Platform
