#pragma once
// Makes a piece view's object from its kind's template, under the layer view that holds it.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Scenes/Games/Collections/IAreaView.h"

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

// Makes the view under the layer view (containerView, whose object is parent), runs the kind's
// set-up and loads it with data. A view that fails any of it is destroyed again, so no unbound
// view is left on the board; the failure goes to the caller.
template <typename TView, typename TData>
Platform::Task<std::shared_ptr<TView>> GenerateView(std::shared_ptr<const Platform::Template>& cache,
                                                    const std::string& path, const std::string& name,
                                                    std::shared_ptr<TData> data,
                                                    std::shared_ptr<Collections::IAreaView> containerView,
                                                    Platform::GameObject& parent,
                                                    std::function<void(TView&)> setUp = {}) {
    auto view = InstantiateView<TView>(cache, path, name, parent);
    try {
        view->AreaView(containerView);
        if (setUp) setUp(*view);
        co_await view->LoadData(std::move(data));
    } catch (...) {
        Platform::Destroy(view->gameObject());
        throw;
    }
    co_return view;
}

}  // namespace Scenes::Games::Placements
