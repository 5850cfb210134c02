/*
 * Keeps the tree of objects and the active state that follows from it. siblings() picks the
 * parent's child list or the scene's roots, and the moving and reordering methods edit that list.
 * activeInHierarchy_ is a cached result: SetActive and SetParent refresh it, and a change runs
 * through the object's components first and then down its children. Attach takes ownership of a
 * component and introduces it to the scene.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace Quillon::Platform {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(this) {}

GameObject::~GameObject() = default;

Game& GameObject::game() const {
    return scene_.game();
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so the parent must be up to date before its children are
    // refreshed.
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Hooks may add components or children: walk copies of the raw pointers.
    std::vector<Component*> comps;
    comps.reserve(components_.size());
    for (auto& c : components_)
        comps.push_back(c.get());
    for (Component* c : comps) {
        if (now)
            scene_.ActivateComponent(c);
        else
            scene_.DeactivateComponent(c, true);
        if (activeInHierarchy_ != now) return; // a hook flipped us back; that call finished the job
    }
    // A hook run in this loop may move a later child elsewhere; SetParent refreshes it there,
    // hence the parent check.
    std::vector<GameObject*> kids = children_;
    for (GameObject* child : kids)
        if (child->parent_ == this) child->RefreshActiveInHierarchy();
}

std::vector<GameObject*>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : scene_.roots_;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return; // would make a cycle

    glm::vec3 worldPos{};
    glm::quat worldRot{};
    glm::vec3 worldScale{};
    if (worldPositionStays) {
        // World values must be taken while the old parent is still set.
        worldPos = transform_.position();
        worldRot = transform_.rotation();
        worldScale = transform_.lossyScale();
    }
    // siblings() goes by parent_, so the old list must be fetched before the assignment and the
    // new one after it.
    auto& old = siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = newParent;
    siblings().push_back(this);
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives a local 3; an axis where the parent's
        // scale is 0 takes the world value, as it cannot be divided.
        transform_.localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                          parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                          parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    RefreshActiveInHierarchy();
}

int GameObject::GetSiblingIndex() const {
    auto& list = siblings();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // Clamped after the removal: among three siblings, index 5 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (GameObject* child : children_)
        if (child->name == childName && !child->destroyRequested_) return child;
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        // Without a slash this takes the whole rest. Empty parts are skipped, so "a//b" and "/a/b"
        // both read as "a/b", and an empty path gives this object itself.
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) node = node->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

GameObject* GameObject::FindDescendant(std::string_view descendantName, bool includeInactive) const {
    for (GameObject* child : children_) {
        // A skipped child hides its whole subtree, even a matching name further down.
        if (child->destroyRequested_ || (!includeInactive && !child->activeInHierarchy_)) continue;
        if (child->name == descendantName) return child;
        if (GameObject* found = child->FindDescendant(descendantName, includeInactive)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The links come first because activation may run hooks that use transform() and game(), which
    // dereference them.
    raw->gameObject_ = this;
    raw->game_ = &game();
    raw->BindRegistry(scene_.registry());
    components_.push_back(std::move(component));
    scene_.RegisterComponent(raw);
    if (activeInHierarchy_) scene_.ActivateComponent(raw);
}

} // namespace Quillon::Platform
