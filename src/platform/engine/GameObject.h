#pragma once
// A named node of the scene: an active flag, a place in the hierarchy, a Transform and the
// components that give it behaviour. The Scene owns every GameObject; code keeps raw pointers
// only while the object surely lives and ObjectRef<GameObject> everywhere else.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Quillon::Platform {

class Scene;
class Game;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    int layer = 0;

    Scene& scene() const { return scene_; }
    Game& game() const;
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy() was called; the object goes away at the end of the frame.
    bool IsDestroyed() const { return destroyRequested_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    // Moves the object under a new parent (nullptr: to the scene root), keeping its world
    // position and rotation when asked to.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // A direct child by name.
    GameObject* FindChild(std::string_view childName) const;
    // A descendant by a path of names separated by '/', relative to this object.
    GameObject* Find(std::string_view path) const;
    // The first descendant (depth first, this object excluded) with that name.
    GameObject* FindDescendant(std::string_view descendantName, bool includeInactive = true) const;
    // Names from the scene root down to this object, separated by '/'.
    std::string Path() const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }

    // Searches this object and its descendants, depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (GameObject* child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }

    // Searches this object and its ancestors.
    template <class T> T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* c : GetComponents<T>())
            out.push_back(c);
        for (GameObject* child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    std::vector<GameObject*>& siblings() const;

    // The parent and the active flags sit before the transform, in the cache line of its local
    // values: a moving object's transform reads its parent on every step, and per-frame hooks
    // of a crowd of objects check the flags.
    Scene& scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t storageIndex_ = 0;
};

} // namespace Quillon::Platform
