#pragma once
// Behaviour attached to a GameObject. The scene calls the hooks in the frame order of the world:
// Awake and OnEnable when the object is (or becomes) active, Start before the first Update,
// FixedUpdate, Update, LateUpdate every frame while active and enabled, OnDisable when it stops
// being so, OnDestroy when the object or component is destroyed.
#include "platform/engine/Object.h"

#include <cstdint>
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
    // Kept by the component itself: the per-frame hooks of a crowd of objects ask for their
    // world's clock every frame, and going through the object would touch one more cache line
    // of each.
    Game& game() const { return *game_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }

    // Hooks; public so that the scene and tests can drive them, overridden by behaviours. The
    // three frame hooks' own bodies tell the scene that this component does not override them,
    // so that the scene stops calling them (see Scene's run lists).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // Something starts to show the world (see Game::presented): work skipped while nothing
    // did is brought up to date.
    virtual void OnPresentationStarts() {}

protected:
    // An Update with nothing to do until something changes (an effect with nothing to play)
    // takes the component out of the scene's update pass; WakeUpdate puts it back in its place
    // in creation order, in time for the running pass if its turn has not come yet. Disabling
    // and enabling the component wakes it as well. Only a started, running component rests.
    // The LateUpdate pair does the same for the after-update pass.
    void RestUpdate();
    void WakeUpdate();
    void RestLateUpdate();
    void WakeLateUpdate();

private:
    friend class GameObject;
    friend class Scene;
    void HookNotOverridden(int hook);

    GameObject* gameObject_ = nullptr;
    Game* game_ = nullptr;
    uint64_t order_ = 0;       // creation order in the scene, from 1
    uint8_t hooksMissing_ = 0; // frame hooks found not overridden, one bit per hook
    uint8_t listed_ = 0;       // the scene's run lists that hold this component, one bit each
    uint8_t resting_ = 0;      // frame hooks taken out of their run list until woken
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;     // destroy requested
};

} // namespace Quillon::Platform
