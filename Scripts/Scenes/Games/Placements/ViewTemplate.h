#pragma once
// Makes a piece view's object from its kind's template, under the layer view that holds it.

#include <memory>
#include <string>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"

namespace Scenes::Games::Placements {

// Loads the template into cache when it is missing, instantiates it under parent, names the new
// object and returns its TView. A missing template or view is a MissingReferenceError.
template <typename TView>
std::shared_ptr<TView> InstantiateView(std::shared_ptr<const Platform::Template>& cache, const std::string& path,
                                       const std::string& name, Platform::GameObject& parent) {
    if (!cache) cache = Platform::Resources::Load(path);
    if (!cache) throw Platform::MissingReferenceError(fmt::format("No template is registered at \"{}\".", path));
    auto object = Platform::Instantiate(*cache, &parent);
    object->SetName(name);
    auto view = object->GetComponent<TView>();
    if (!view) {
        Platform::Destroy(*object);
        throw Platform::MissingReferenceError(fmt::format("The template at \"{}\" has no view of its kind.", path));
    }
    return view;
}

}  // namespace Scenes::Games::Placements
