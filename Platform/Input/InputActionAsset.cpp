/*
 * Builds an asset of action maps from JSON text and looks up maps and actions in it by name. The
 * asset owns its maps and each map owns its actions, while all actions share the InputDevices
 * given to FromJson. In each map the actions are created before the bindings, which refer to them
 * by name. Enabling or disabling the asset passes down through the maps to each action.
 */
#include "Platform/Input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Platform::Input {

namespace {

using nlohmann::json;

// Names are compared in the normalised form used for control paths, so spellings that normalise
// alike are the same name.
bool SameName(std::string_view a, std::string_view b) { return NormalizeControlPath(a) == NormalizeControlPath(b); }

// A missing key or a value that is not a string gives an empty string, so optional fields need no
// check by the caller.
std::string Text(const json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true counts; the string "true" or the number 1 gives false.
bool Flag(const json& node, const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_boolean() && it->get<bool>();
}

InputActionType ParseType(const std::string& type, const std::string& action) {
    if (SameName(type, "Button")) return InputActionType::Button;
    if (SameName(type, "Value")) return InputActionType::Value;
    throw std::runtime_error("Action " + action + " has unknown type " + type + ".");
}

// Bindings form a flat list in which a composite is followed directly by its parts.
// compositeAction remembers whose composite is open: after a composite for Move, parts for Move
// are accepted, but a part for another action throws.
void ReadBindings(const json& bindings, InputActionMap& map) {
    InputAction* compositeAction = nullptr;
    for (const json& node : bindings) {
        std::string actionName = Text(node, "action");
        InputAction* action = map.FindAction(actionName);
        if (!action) {
            throw std::runtime_error("Binding names unknown action " + actionName + ".");
        }
        if (Flag(node, "isPartOfComposite")) {
            if (action != compositeAction) {
                throw std::runtime_error("Composite part of " + actionName + " has no composite.");
            }
            // AddCompositePart appends to the action's last binding, which the check above ensures
            // is the open composite. The part name is normalised because InputAction compares it
            // with exact text such as "up".
            action->AddCompositePart(NormalizeControlPath(Text(node, "name")), NormalizeControlPath(Text(node, "path")));
            continue;
        }
        InputBinding binding{Text(node, "id"), Text(node, "name"), NormalizeControlPath(Text(node, "path")),
                             Flag(node, "isComposite"), {}};
        if (binding.isComposite && binding.path != "2dvector") {
            throw std::runtime_error("Composite " + binding.path + " is not supported.");
        }
        // A plain binding closes the composite, so a part that comes after it is refused.
        compositeAction = binding.isComposite ? action : nullptr;
        action->AddBinding(std::move(binding));
    }
}

}  // namespace

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    // The map holds pointers, so the returned reference stays valid when the vector grows.
    mActions.push_back(std::move(action));
    return *mActions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& action : mActions) {
        if (SameName(action->name(), name)) return action.get();
    }
    return nullptr;
}

void InputActionMap::Enable() {
    // The flag is set first because enabling an action may already call handlers through its
    // initial state check.
    mEnabled = true;
    for (const auto& action : mActions) action->Enable();
}

void InputActionMap::Disable() {
    mEnabled = false;
    for (const auto& action : mActions) action->Disable();
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text, InputDevices& devices) {
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the next check reports.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        throw std::runtime_error("Input action asset is not a JSON object.");
    }
    std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
    asset->mName = Text(root, "name");
    // A missing "maps" key gives an asset without maps, while a value of another type, null
    // included, is an error.
    const json maps = root.value("maps", json::array());
    if (!maps.is_array()) throw std::runtime_error("Input action asset has no map list.");
    for (const json& mapNode : maps) {
        auto map = std::make_unique<InputActionMap>(Text(mapNode, "name"), Text(mapNode, "id"));
        for (const json& node : mapNode.value("actions", json::array())) {
            std::string name = Text(node, "name");
            // Each action keeps the address of its map. The map lives on the heap, so that address
            // still holds after the pointer moves into the asset.
            map->AddAction(std::make_unique<InputAction>(*map, devices, name, Text(node, "id"),
                                                         ParseType(Text(node, "type"), name),
                                                         Text(node, "expectedControlType"),
                                                         Flag(node, "initialStateCheck")));
        }
        // An exception here or above leaves through the owning pointers, which free whatever was
        // built so far.
        ReadBindings(mapNode.value("bindings", json::array()), *map);
        asset->mMaps.push_back(std::move(map));
    }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (const auto& map : mMaps) {
        if (SameName(map->name(), name)) return map.get();
    }
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    // "Player/Move" looks for Move in the map Player only. A bare "Move" searches the maps in
    // order and gives the first match, so a name used in two maps needs the path form.
    if (auto slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = FindActionMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : mMaps) {
        if (InputAction* action = map->FindAction(nameOrPath)) return action;
    }
    return nullptr;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    for (const auto& map : mMaps) {
        for (const auto& own : map->actions()) {
            // Identity decides, not the name: an equally named action of another asset is not
            // contained.
            if (own.get() == &action) return true;
        }
    }
    return false;
}

void InputActionAsset::Enable() {
    for (const auto& map : mMaps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : mMaps) map->Disable();
}

}  // namespace Platform::Input
