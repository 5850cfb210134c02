#pragma once
// The scene of one world: owns every GameObject, keeps the components in creation order and
// runs their frame hooks. Destruction is deferred to the end of the frame so that code running
// inside a hook never sees the object vanish under it.
//
// Each frame hook has a run list: the running components (enabled, on an active object) in
// creation order, less those known not to override that hook once they have started and those
// resting until woken (Component::RestUpdate). Pooled objects, inactive ones, hook-less and
// resting components therefore cost a pass nothing. The lists are
// kept as the components are enabled, disabled and destroyed.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::Platform {

class Game;

class Scene {
public:
    explicit Scene(Game& game);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Game& game() const { return game_; }
    const std::shared_ptr<ObjectRegistry>& registry() const { return registry_; }

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Deferred to the end of the frame; the object and its subtree get OnDisable and OnDestroy.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // At once; for tear-down and tests.
    void DestroyImmediate(GameObject* object);
    void FlushDestroyed();

    const std::vector<GameObject*>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    // A path of names from the root, "GameEntry/Page_DataUI/Money".
    GameObject* Find(std::string_view path) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_)
            if (c && !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy()))
                if (auto* typed = dynamic_cast<T*>(c)) return typed;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (c && !c->IsDestroyed() && (includeInactive || c->gameObject()->activeInHierarchy()))
                if (auto* typed = dynamic_cast<T*>(c)) found.push_back(typed);
        return found;
    }

    size_t ObjectCount() const { return objects_.size(); }

    // Frame hooks, in creation order of the components.
    enum FrameHook : int { kFixedUpdate = 0, kUpdate = 1, kLateUpdate = 2, kFrameHooks = 3 };
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void SendApplicationFocus(bool hasFocus);
    // Every live component, enabled or not: their presentation is brought up to date.
    void SendPresentationStarts();

private:
    friend class GameObject;
    friend class Component;

    void RegisterComponent(Component* component);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component, bool objectDeactivated);
    void DestroyComponentNow(Component* component);
    void DestroyTree(GameObject* object);
    void ReleaseObject(GameObject* object);
    void EnsureStarted(Component* component);
    bool Runs(const Component* component) const;
    template <class Fn> void ForEachRunning(FrameHook hook, Fn&& fn);

    // A run list in creation order; `changes` lets a pass that is walking it find its place
    // again after a hook enabled, disabled or destroyed components. A component that rests
    // while its own pass walks the list (the usual case: it finds nothing to do in its hook)
    // stays in it, skipped, until the pass ends and sweeps the resting ones out at once: taking
    // each out of the middle as it rests would move the list's tail every time.
    struct RunList {
        std::vector<Component*> items;
        uint64_t changes = 0;
        bool walking = false;
        bool restsPending = false;
    };
    void EnterRunLists(Component* component);
    void LeaveRunLists(Component* component);
    void DropFromRunList(Component* component, int hook);
    void RestHook(Component* component, int hook);
    void WakeHook(Component* component, int hook);
    void Insert(RunList& list, Component* component, int hook);
    void Erase(RunList& list, Component* component, int hook);
    void SweepResting(RunList& list, int hook);

    Game& game_;
    std::shared_ptr<ObjectRegistry> registry_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    RunList runLists_[kFrameHooks];
    uint64_t nextOrder_ = 1;
    std::vector<ObjectRef<GameObject>> pendingObjects_;
    std::vector<ObjectRef<Component>> pendingComponents_;
    bool hasNullComponents_ = false;
    bool tearingDown_ = false;
};

} // namespace Quillon::Platform
