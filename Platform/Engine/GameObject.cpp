/*
 * Keeps the scene tree: ownership runs down through the child and component lists, with the engine
 * state holding the roots, while parent pointers only point back up. Whatever changes an object's
 * effective activity walks its subtree through Lifecycle, which delivers the callbacks.
 * Destruction marks the subtree dead first, then unlinks its top object and parks it in the engine
 * state until it is freed. World positions are composed from the parents at each call, so nothing
 * cached has to be kept in step.
 */
#include "Platform/Engine/GameObject.h"

#include <algorithm>

#include "Platform/Engine/EngineState.h"

namespace Platform {

namespace {

void RemoveFrom(std::vector<std::shared_ptr<GameObject>>& list, const GameObject* object) {
    auto found = std::find_if(list.begin(), list.end(), [object](auto& entry) { return entry.get() == object; });
    if (found != list.end()) list.erase(found);
}

// Marks the subtree dead, components before children, with their OnDisable and OnDestroy.
void Kill(GameObject& object) {
    Lifecycle::MarkDead(object);
    // Iterates over a copy, as OnDisable and OnDestroy may add or destroy components; the children
    // are copied below for the same reason.
    auto components = object.components();
    for (auto& component : components) Lifecycle::Kill(*component);
    auto children = object.children();
    for (auto& child : children) Kill(*child);
}

}  // namespace

std::shared_ptr<GameObject> GameObject::Create(std::string name, GameObject* parent) {
    std::shared_ptr<GameObject> object(new GameObject(std::move(name)));
    if (parent) {
        object->mParent = parent;
        parent->mChildren.push_back(object);
        // A child made under a dead parent is born dead, so components attached to it are marked
        // dead too and never reach the engine's list.
        if (!parent->IsAlive()) Lifecycle::MarkDead(*object);
    } else {
        State().roots.push_back(object);
    }
    return object;
}

GameObject::~GameObject() {
    // A child still referenced elsewhere outlives this object, so its back pointer is cleared
    // rather than left dangling.
    for (auto& child : mChildren)
        if (child->mParent == this) child->mParent = nullptr;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object; object = object->mParent)
        if (!object->mActive || !object->IsAlive()) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (mActive == active) return;
    mActive = active;
    // The flag is set before the walk because Refresh compares each component's effective state
    // with what was last delivered. Descendants are visited too, since their activity depends on
    // every ancestor.
    RefreshEnabled();
}

void GameObject::RefreshEnabled() {
    auto components = mComponents;
    for (auto& component : components) Lifecycle::Refresh(*component);
    auto children = mChildren;
    for (auto& child : children) child->RefreshEnabled();
}

void GameObject::SetParent(GameObject* parent) {
    if (!IsAlive() || parent == mParent || parent == this) return;
    for (GameObject* ancestor = parent; ancestor; ancestor = ancestor->mParent)
        if (ancestor == this) return;  // a cycle would own itself
    // The list entry erased next may be the last owner, so this reference keeps the object alive
    // until the new list holds it.
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    RemoveFrom(mParent ? mParent->mChildren : State().roots, this);
    mParent = parent;
    (parent ? parent->mChildren : State().roots).push_back(self);
    // An object moved under a dead parent dies as well; otherwise its activity may differ under
    // the new ancestors.
    if (parent && !parent->IsAlive()) Destroy(*this);
    else RefreshEnabled();
}

GameObject& GameObject::root() {
    GameObject* object = this;
    while (object->mParent) object = object->mParent;
    return *object;
}

Float3 GameObject::lossyScale() const {
    if (!mParent) return localScale;
    Float3 parentScale = mParent->lossyScale();
    return {parentScale.x * localScale.x, parentScale.y * localScale.y, parentScale.z * localScale.z};
}

Float3 GameObject::position() const {
    if (!mParent) return localPosition;
    Float3 origin = mParent->position();
    Float3 scale = mParent->lossyScale();
    // With the parent at x 10 and scale 2, a local x of 3 gives 10 + 2 * 3 = 16;
    // InverseTransformPoint goes back with (16 - 10) / 2 = 3.
    return {origin.x + scale.x * localPosition.x, origin.y + scale.y * localPosition.y,
            origin.z + scale.z * localPosition.z};
}

void GameObject::SetPosition(Float3 world) {
    if (!mParent) {
        localPosition = world;
        return;
    }
    localPosition = mParent->InverseTransformPoint(world);
}

Float3 GameObject::InverseTransformPoint(Float3 world) const {
    Float3 origin = position();
    Float3 scale = lossyScale();
    auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(world.x - origin.x, scale.x), divide(world.y - origin.y, scale.y),
            divide(world.z - origin.z, scale.z)};
}

void GameObject::Attach(const std::shared_ptr<Component>& component) {
    // The back reference is set before any callback can run, so Awake can already reach its game
    // object.
    component->mGameObject = std::static_pointer_cast<GameObject>(shared_from_this());
    mComponents.push_back(component);
    if (!IsAlive()) {
        Lifecycle::MarkDead(*component);
        return;
    }
    auto& state = State();
    state.components.push_back(component);
    if (state.buildDepth > 0) {
        state.pendingAwake.push_back(component);
        return;
    }
    // With no build under way, this scope covers just the one component and closes on return, so
    // Awake has run before AddComponent hands the component back.
    BuildScope scope;
    state.pendingAwake.push_back(component);
}

void Destroy(GameObject& object) {
    if (!object.IsAlive()) return;
    // Holds the object while its owner's list lets go of it; the reference then moves to the
    // destroyed list. Kill runs before the unlinking, so callbacks still see the parent.
    auto self = object.shared_from_this();
    Kill(object);
    RemoveFrom(object.mParent ? object.mParent->mChildren : State().roots, &object);
    // Detached: a task may keep the object past its parent's freeing.
    object.mParent = nullptr;
    State().destroyed.push_back(std::move(self));
}

void Destroy(Component& component) {
    if (!component.IsAlive()) return;
    // Listed first, so a reference remains after the owner's entry is erased below.
    State().destroyed.push_back(component.shared_from_this());
    Lifecycle::Kill(component);
    if (auto object = component.mGameObject.lock())
        std::erase_if(object->mComponents, [&component](auto& entry) { return entry.get() == &component; });
}

// The mark goes on the root because a scene load looks only at roots, which keeps the whole tree
// around the object.
void DontDestroyOnLoad(GameObject& object) { object.root().mPersistent = true; }

}  // namespace Platform
