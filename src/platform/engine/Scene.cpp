/*
 * Owns the objects of one world and drives the life of their components: Awake and OnEnable on
 * activation, Start just before the first frame hook, OnDisable and OnDestroy at the end. Destroy
 * marks and queues, and FlushDestroyed later runs the farewell hooks and frees the memory. Frame
 * passes walk run lists sorted by order_, while components_ keeps registered components in the
 * same order, with nulls for freed ones until a flush compacts it. A component needs its order_
 * from RegisterComponent before it can enter a run list.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Game.h"

#include <algorithm>

namespace Quillon::Platform {

Scene::Scene(Game& game) : game_(game), registry_(std::make_shared<ObjectRegistry>()) {}

Scene::~Scene() {
    // Lets ReleaseObject skip its search of components_ for each component.
    tearingDown_ = true;
    // Roots in reverse creation order, so that late helpers go before the managers they use.
    while (!roots_.empty())
        DestroyImmediate(roots_.back());
    objects_.clear();
    components_.clear();
}

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    raw->BindRegistry(registry_);
    // Remembered so that ReleaseObject finds the owning pointer without a search.
    raw->storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    roots_.push_back(raw);
    if (parent) raw->SetParent(parent, false);
    return raw;
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    // Mark the subtree at once so that finds and component lookups skip it from now on.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyRequested_ = true;
        for (auto& c : o->components_)
            c->destroyed_ = true;
        for (GameObject* child : o->children_)
            stack.push_back(child);
    }
    // Only the top of the subtree is queued, since DestroyTree takes the children with it. The
    // queue holds weak references, so an object freed before the flush is passed over.
    pendingObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    component->destroyed_ = true;
    pendingComponents_.emplace_back(component);
}

void Scene::FlushDestroyed() {
    // Farewell hooks may ask for more destruction, so this repeats until both queues stay empty.
    // Each queue is moved out before it is walked, and new requests land in the emptied member
    // instead of the list being iterated.
    while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
        auto comps = std::move(pendingComponents_);
        pendingComponents_.clear();
        for (auto& ref : comps)
            if (Component* c = ref.Get()) DestroyComponentNow(c);
        auto objs = std::move(pendingObjects_);
        pendingObjects_.clear();
        for (auto& ref : objs)
            if (GameObject* o = ref.Get()) DestroyImmediate(o);
    }
    if (hasNullComponents_) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        hasNullComponents_ = false;
    }
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // The hooks run while the object is still in its sibling list; it is unlinked next and freed
    // last.
    DestroyTree(object);
    auto& list = object->siblings();
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    ReleaseObject(object);
}

// Runs the farewell hooks of a subtree (parents first), then frees it (children first).
void Scene::DestroyTree(GameObject* object) {
    object->destroyRequested_ = true;
    // A copy of the pointers, so that a hook which changes components_ does not upset the loop.
    std::vector<Component*> comps;
    for (auto& c : object->components_)
        comps.push_back(c.get());
    for (Component* c : comps) {
        c->destroyed_ = true;
        LeaveRunLists(c);
        if (c->enabledCalled_) {
            // Cleared before the call, so that a deactivation from inside OnDisable does not call
            // it a second time.
            c->enabledCalled_ = false;
            c->OnDisable();
        }
        game_.routines().StopAll(c);
        c->OnDestroy();
    }
    std::vector<GameObject*> kids = object->children_;
    for (GameObject* child : kids) {
        DestroyTree(child);
        ReleaseObject(child);
    }
    object->children_.clear();
}

void Scene::ReleaseObject(GameObject* object) {
    for (auto& c : object->components_) {
        if (tearingDown_) break; // the whole list goes at the end of the tear-down
        auto it = std::find(components_.begin(), components_.end(), c.get());
        // Nulled instead of erased, which keeps the positions of the others for loops that walk
        // components_ by index.
        if (it != components_.end()) {
            *it = nullptr;
            hasNullComponents_ = true;
        }
    }
    const size_t index = object->storageIndex_;
    if (index < objects_.size() && objects_[index].get() == object) {
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        // The last object fills the gap: removing index 1 of 5 moves the object at 4 to 1 and
        // updates its storageIndex_. When the removed object is itself last, its slot is already
        // empty and must not be dereferenced.
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        objects_.pop_back();
        // Freed only once objects_ is consistent again.
        owned.reset();
    }
}

void Scene::DestroyComponentNow(Component* component) {
    GameObject* owner = component->gameObject_;
    LeaveRunLists(component);
    if (component->enabledCalled_) {
        component->enabledCalled_ = false;
        component->OnDisable();
    }
    game_.routines().StopAll(component);
    component->OnDestroy();
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end()) {
        *it = nullptr;
        hasNullComponents_ = true;
    }
    auto& owned = owner->components_;
    // This erase frees the component, so it has to come after the hooks and the list updates.
    owned.erase(std::remove_if(owned.begin(), owned.end(), [&](auto& p) { return p.get() == component; }),
                owned.end());
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (GameObject* root : roots_)
        if (root->name == name && !root->destroyRequested_) return root;
    return nullptr;
}

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // For "A/B/C" the root is "A" and the rest passed on is "B/C"; without a slash the whole path
    // is the root's name.
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

void Scene::RegisterComponent(Component* component) {
    // Orders only grow and are not reused, so appending keeps components_ sorted by creation.
    component->order_ = nextOrder_++;
    components_.push_back(component);
}

void Scene::EnterRunLists(Component* c) {
    c->resting_ = 0;
    for (int hook = 0; hook < kFrameHooks; ++hook)
        // A component waiting for its Start stays listed: any pass may be the one that starts it.
        if (!(c->hooksMissing_ & (1u << hook)) || !c->started_) Insert(runLists_[hook], c, hook);
}

void Scene::LeaveRunLists(Component* c) {
    c->resting_ = 0;
    for (int hook = 0; hook < kFrameHooks; ++hook)
        Erase(runLists_[hook], c, hook);
}

void Scene::RestHook(Component* c, int hook) {
    // A component that has not started cannot rest, because a pass must still reach it to call
    // Start.
    if (!c->started_ || !Runs(c) || hook < 0 || hook >= kFrameHooks) return;
    c->resting_ = static_cast<uint8_t>(c->resting_ | (1u << hook));
    RunList& list = runLists_[hook];
    // During its own pass the component keeps its place with the resting bit set, and SweepResting
    // removes it afterwards.
    if (list.walking && (c->listed_ & (1u << hook))) {
        list.restsPending = true;
        return;
    }
    Erase(list, c, hook);
}

void Scene::SweepResting(RunList& list, int hook) {
    list.restsPending = false;
    const auto bit = static_cast<uint8_t>(1u << hook);
    auto resting = [bit](Component* c) {
        // The bit is read at the end of the pass, so a component that rested and was woken again
        // meanwhile stays listed.
        if (!(c->resting_ & bit)) return false;
        c->listed_ = static_cast<uint8_t>(c->listed_ & ~bit);
        return true;
    };
    list.items.erase(std::remove_if(list.items.begin(), list.items.end(), resting), list.items.end());
    ++list.changes;
}

void Scene::WakeHook(Component* c, int hook) {
    if (hook < 0 || hook >= kFrameHooks || !(c->resting_ & (1u << hook))) return;
    c->resting_ = static_cast<uint8_t>(c->resting_ & ~(1u << hook));
    // If the component is still listed because the sweep has not run yet, Insert finds its bit in
    // listed_ and does nothing.
    if (Runs(c) && !(c->hooksMissing_ & (1u << hook))) Insert(runLists_[hook], c, hook);
}

void Scene::DropFromRunList(Component* c, int hook) {
    // Ignored before Start, for which the component has to stay listed.
    if (c->started_ && hook >= 0 && hook < kFrameHooks) Erase(runLists_[hook], c, hook);
}

void Scene::Insert(RunList& list, Component* c, int hook) {
    const auto bit = static_cast<uint8_t>(1u << hook);
    // The bit in listed_ mirrors membership, which makes a repeated insert harmless and spares the
    // search.
    if (c->listed_ & bit) return;
    auto at = std::lower_bound(list.items.begin(), list.items.end(), c->order_,
                               [](const Component* x, uint64_t order) { return x->order_ < order; });
    list.items.insert(at, c);
    c->listed_ = static_cast<uint8_t>(c->listed_ | bit);
    ++list.changes;
}

void Scene::Erase(RunList& list, Component* c, int hook) {
    const auto bit = static_cast<uint8_t>(1u << hook);
    if (!(c->listed_ & bit)) return;
    auto at = std::lower_bound(list.items.begin(), list.items.end(), c->order_,
                               [](const Component* x, uint64_t order) { return x->order_ < order; });
    if (at != list.items.end() && *at == c) list.items.erase(at);
    c->listed_ = static_cast<uint8_t>(c->listed_ & ~bit);
    ++list.changes;
}

void Scene::ActivateComponent(Component* c) {
    if (c->destroyed_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        c->Awake();
    }
    // Everything is checked again because Awake may have disabled or destroyed the component or
    // deactivated its object.
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy()) {
        c->enabledCalled_ = true;
        // Listed before OnEnable, so that a hook which disables the component at once also takes
        // it off the lists.
        EnterRunLists(c);
        c->OnEnable();
    }
}

void Scene::DeactivateComponent(Component* c, bool objectDeactivated) {
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        LeaveRunLists(c);
        c->OnDisable();
    }
    // Disabling just the component leaves its routines running; deactivating its object ends them.
    if (objectDeactivated) game_.routines().StopAll(c);
}

bool Scene::Runs(const Component* c) const {
    return c && !c->destroyed_ && c->enabled_ && c->enabledCalled_;
}

void Scene::EnsureStarted(Component* c) {
    if (!c->started_) {
        // Set first, so that Start is not entered twice.
        c->started_ = true;
        c->Start();
    }
}

// Walks one run list in creation order, exactly as a walk over all components that skips the
// ones not running: a component enabled by an earlier one in the same pass still runs in it, one
// disabled before its turn does not, and components created during the pass run from the next
// frame on.
template <class Fn> void Scene::ForEachRunning(FrameHook hook, Fn&& fn) {
    RunList& list = runLists_[hook];
    const auto bit = static_cast<uint8_t>(1u << hook);
    list.walking = true;
    // With nextOrder_ at 10, components numbered 10 and up were created during this pass and end
    // the walk when reached.
    const uint64_t createdBefore = nextOrder_;
    uint64_t seen = list.changes;
    uint64_t lastOrder = 0;
    size_t next = 0;
    for (;;) {
        // Positions may have shifted, so the walk resumes after the last order visited. Example:
        // in orders 2, 5, 7, 9 the component 5 disables 2, leaving 5, 7, 9. The old index 2 would
        // skip 7, while the search for the first order above 5 gives index 1.
        if (list.changes != seen) {
            seen = list.changes;
            next = static_cast<size_t>(
                std::upper_bound(list.items.begin(), list.items.end(), lastOrder,
                                 [](uint64_t order, const Component* x) { return order < x->order_; }) -
                list.items.begin());
        }
        if (next >= list.items.size()) break;
        Component* c = list.items[next++];
        if (c->order_ >= createdBefore) break;
        lastOrder = c->order_;
        if (!Runs(c) || (c->resting_ & bit)) continue;
        EnsureStarted(c);
        // Checked again, as Start may have disabled or destroyed the component.
        if (Runs(c)) fn(c);
    }
    list.walking = false;
    if (list.restsPending) SweepResting(list, hook);
}

void Scene::RunFixedUpdate() {
    ForEachRunning(kFixedUpdate, [](Component* c) { c->FixedUpdate(); });
}

void Scene::RunUpdate() {
    ForEachRunning(kUpdate, [](Component* c) { c->Update(); });
}

void Scene::RunLateUpdate() {
    ForEachRunning(kLateUpdate, [](Component* c) { c->LateUpdate(); });
}

void Scene::SendApplicationFocus(bool hasFocus) {
    // The count is fixed up front, so components added by a hook are not called this time.
    // Indexing survives growth of the vector, and Runs rejects the nulls.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (Runs(c)) c->OnApplicationFocus(hasFocus);
    }
}

void Scene::SendPresentationStarts() {
    const size_t count = components_.size();
    // Disabled components are called too; nulls and destroyed ones are skipped.
    for (size_t i = 0; i < count; ++i)
        if (Component* c = components_[i]; c && !c->IsDestroyed()) c->OnPresentationStarts();
}

} // namespace Quillon::Platform
