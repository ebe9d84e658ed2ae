/*
 * Keeps a process-wide table of templates by path and turns a template into a live object tree.
 * Load hands out shared ownership, so a template already held stays usable after its path is
 * registered again.
 */
#include "Platform/Engine/Resources.h"

#include <map>

#include "Platform/Engine/EngineState.h"

namespace Platform {

namespace {
// Built on first use, so static initialisers in other sources can register in whatever order they
// run.
std::map<std::string, std::shared_ptr<const Template>>& Templates() {
    static std::map<std::string, std::shared_ptr<const Template>> templates;
    return templates;
}
}  // namespace

void Resources::Register(const std::string& path, std::function<void(GameObject& root)> build) {
    Templates()[path] = std::make_shared<const Template>(Template{path, std::move(build)});
}

std::shared_ptr<const Template> Resources::Load(const std::string& path) {
    auto found = Templates().find(path);
    return found == Templates().end() ? nullptr : found->second;
}

std::shared_ptr<GameObject> Instantiate(const Template& source, GameObject* parent) {
    auto slash = source.path.find_last_of('/');
    // The path "ui/menu/Button" names the root "Button"; a path without a slash is used whole.
    std::string name = slash == std::string::npos ? source.path : source.path.substr(slash + 1);
    std::shared_ptr<GameObject> root;
    try {
        BuildScope scope;
        root = GameObject::Create(std::move(name), parent);
        source.build(*root);
    } catch (...) {
        // The root is still empty when its creation itself threw.
        if (root) Destroy(*root);
        throw;
    }
    return root;
}

}  // namespace Platform
