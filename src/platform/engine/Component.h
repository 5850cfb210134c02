#pragma once
// Behaviour attached to a GameObject. The scene calls the hooks in the frame order of the world:
// Awake and OnEnable when the object is (or becomes) active, Start before the first Update,
// FixedUpdate, Update, LateUpdate every frame while active and enabled, OnDisable when it stops
// being so, OnDestroy when the object or component is destroyed.
#include "platform/engine/Object.h"

#include <memory>

namespace Quillon::Platform {

class GameObject;
class Transform;
class Game;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Game& game() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // Hooks; public so that the scene and tests can drive them, overridden by behaviours.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;     // destroy requested
};

} // namespace Quillon::Platform
