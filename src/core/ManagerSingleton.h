#pragma once
// One manager component per type for the whole world. Instance() returns the component of that
// type already in the scene when there is one (the map's managers live on the map), otherwise it
// creates it on a scene object of its own; either way OnSingletonInit runs exactly once, at the
// first access.
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <typeindex>

namespace Quillon {

class SingletonInit {
public:
    virtual ~SingletonInit() = default;
    virtual void OnSingletonInit() {}

private:
    template <class, class> friend class ManagerSingleton;
    bool singletonInitDone_ = false;
};

// Derive as `class EventManager : public ManagerSingleton<EventManager>`; a manager that needs
// the event-subscribing base passes it: `ManagerSingleton<PoolManager, Component_Ex>`.
template <class T, class Base = Platform::Component>
class ManagerSingleton : public Base, public SingletonInit {
public:
    // The manager of the current world; nullptr only when no world runs.
    static T* Instance() {
        Platform::Game* game = Platform::Game::Current();
        if (!game) return nullptr;
        const std::type_index key(typeid(T));
        if (auto* existing = static_cast<T*>(game->FindSingleton(key))) return existing;
        T* found = game->scene().FindObjectOfType<T>(true);
        if (!found) {
            Platform::GameObject* holder = game->scene().CreateGameObject(T::kSingletonName);
            found = holder->AddComponent<T>();
        }
        game->SetSingleton(key, found);
        InitOnce(found);
        return found;
    }

    // The manager if it was already created, without creating it.
    static T* Existing() {
        Platform::Game* game = Platform::Game::Current();
        return game ? static_cast<T*>(game->FindSingleton(std::type_index(typeid(T)))) : nullptr;
    }

private:
    static void InitOnce(T* instance) {
        SingletonInit* init = instance;
        if (init->singletonInitDone_) return;
        init->singletonInitDone_ = true;
        init->OnSingletonInit();
    }
};

} // namespace Quillon
