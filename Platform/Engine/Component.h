#pragma once
// The base of every behaviour attached to a game object.
//
// Callbacks, by when the engine calls them:
// - Awake: once, after the scene builder or template that created it has run (at once for a
//   component added at any other time).
// - OnEnable / OnDisable: when it becomes enabled and active in the hierarchy, and back.
// - Start: once, in the first frame's start stage in which it is enabled and active.
// - Update: every frame after Start; FixedUpdate: every physics step after Start.
// - OnDestroy: when it or its object is destroyed (after OnDisable).
// - OnRectTransformDimensionsChange: after each OnEnable and whenever the screen size changes.
// - OnGUI: once a frame, in the draw stage.
// A callback that throws is written to the exception log; the engine goes on.

#include "Platform/Engine/Object.h"

namespace Platform {

class GameObject;
namespace Render {
class Camera;
class Renderer;
class SpriteMask;
}  // namespace Render
namespace Physics {
class BoxCollider2D;
}  // namespace Physics
namespace Ui {
class Canvas;
}  // namespace Ui

class Component : public Object {
public:
    // Throws MissingReferenceError once the game object has been freed.
    GameObject& gameObject() const;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Alive, enabled, awoken and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return mEnableDelivered; }

    Object* Holder() override;

    // What the engine's walks over every component look for (each frame, each pointer event): a
    // virtual call, where a dynamic_cast through wide class hierarchies costs a string comparison
    // per base.
    virtual Render::Renderer* AsRenderer() { return nullptr; }
    virtual Render::Camera* AsCamera() { return nullptr; }
    virtual Render::SpriteMask* AsSpriteMask() { return nullptr; }
    virtual Ui::Canvas* AsCanvas() { return nullptr; }
    virtual Physics::BoxCollider2D* AsBoxCollider2D() { return nullptr; }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnGUI() {}

private:
    friend class GameObject;
    friend struct Lifecycle;
    friend void Destroy(Component&);

    std::weak_ptr<GameObject> mGameObject;  // back-edge: the object owns its components
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnableDelivered = false;
};

}  // namespace Platform
