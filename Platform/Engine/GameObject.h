#pragma once
// A node of the scene tree: name, active flag, transform (local position and scale; the world
// position composes the parents'), children and components. A game object owns its children
// and its components; the engine owns the roots.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Base/Math.h"
#include "Platform/Engine/Component.h"

namespace Platform {

class GameObject final : public Object {
public:
    // A new active object under parent (a root of the active scene without one). Its components'
    // Awake runs when the scene builder or template that creates it ends, or at once outside one.
    static std::shared_ptr<GameObject> Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    bool activeSelf() const { return mActive; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return mParent; }
    // Moves the object under parent (a root without one), keeping its local position and scale.
    void SetParent(GameObject* parent);
    const std::vector<std::shared_ptr<GameObject>>& children() const { return mChildren; }
    GameObject& root();
    // Kept across scene loads (set on roots by DontDestroyOnLoad).
    bool persistent() const { return mPersistent; }

    Float3 localPosition;
    Float3 localScale{1, 1, 1};
    Float3 position() const;
    void SetPosition(Float3 world);
    Float3 lossyScale() const;
    // The world point in this object's local space; an axis scaled to zero maps to 0.
    Float3 InverseTransformPoint(Float3 world) const;

    template <typename T, typename... Args> std::shared_ptr<T> AddComponent(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    // The first live component of type T, or none.
    template <typename T> std::shared_ptr<T> GetComponent() const {
        for (auto& component : mComponents)
            if (auto typed = std::dynamic_pointer_cast<T>(component); typed && typed->IsAlive()) return typed;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return mComponents; }

private:
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);
    friend void DontDestroyOnLoad(GameObject&);

    explicit GameObject(std::string name) : mName(std::move(name)) {}
    void Attach(const std::shared_ptr<Component>& component);
    void RefreshEnabled();

    std::string mName;
    bool mActive = true;
    bool mPersistent = false;
    GameObject* mParent = nullptr;  // back-edge
    std::vector<std::shared_ptr<GameObject>> mChildren;
    std::vector<std::shared_ptr<Component>> mComponents;
};

// Makes an object dead at once: no more callbacks (OnDisable and OnDestroy come first),
// detached from its parent; freed at the end of the frame or when its last reference goes.
// Destroying a dead object does nothing.
void Destroy(GameObject& object);
void Destroy(Component& component);

// Keeps the object's root across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace Platform
