#pragma once
// The scene of one world: owns every GameObject, keeps the components in creation order and
// runs their frame hooks. Destruction is deferred to the end of the frame so that code running
// inside a hook never sees the object vanish under it.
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
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void SendApplicationFocus(bool hasFocus);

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
    template <class Fn> void ForEachRunning(Fn&& fn);

    Game& game_;
    std::shared_ptr<ObjectRegistry> registry_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    std::vector<ObjectRef<GameObject>> pendingObjects_;
    std::vector<ObjectRef<Component>> pendingComponents_;
    bool hasNullComponents_ = false;
    bool tearingDown_ = false;
};

} // namespace Quillon::Platform
