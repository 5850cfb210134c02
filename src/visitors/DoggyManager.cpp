/*
 * Supplies the map with dogs and keeps the list of agents that are tested for arrival. Start-up
 * registers the template from which the pool builds a dog, then waits for the tutorial's end
 * event, which starts a chain of delays that creates one dog per link. Agents enter the list
 * through AddAI and leave it through RemoveAI, which only empties their slot. LateUpdate polls the
 * list once a frame and then closes the gaps.
 */
#include "visitors/DoggyManager.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/nav/NavAgent.h"
#include "visitors/Doggy.h"
#include "visitors/DoggyAnimator.h"
#include "visitors/DoggyModel.h"
#include "visitors/DoggyShadowController.h"
#include "world/MapManager.h"
#include "world/PointManager.h"

#include <algorithm>

namespace Quillon {

DoggyManager* GameEntry::Doggy() {
    return DoggyManager::Instance();
}

namespace {

Platform::GameObject* BuildDoggy(Platform::Scene& scene, Platform::GameObject* parent) {
    Platform::GameObject* root = scene.CreateGameObject("Doggy", parent);
    DoggyModel::Parts parts = DoggyModel::Build(scene, root);
    // The animator sits on the model child because its poses overwrite that object's position and
    // rotation; on the root they would overwrite the dog's place on the map.
    auto* animator = parts.doggyObj->AddComponent<DoggyAnimator>();
    auto* shadow = parts.doggyObj->AddComponent<DoggyShadowController>();
    animator->onEvent = [shadow](const std::string& name) { shadow->OnAnimEvent(name); };
    root->AddComponent<Platform::NavAgent>();
    auto* dog = root->AddComponent<Quillon::Doggy>();
    dog->DoggySkinList = parts.coats;
    dog->DoggyObj = parts.doggyObj;
    dog->Shadow = parts.shadow;
    dog->VFX = &parts.vfx->transform();
    dog->_anim = animator;
    shadow->doggy = dog;
    return root;
}

} // namespace

void RegisterDoggyTemplate() {
    if (!Platform::Templates::Find("Doggy")) Platform::Templates::Register("Doggy", BuildDoggy);
}

void DoggyManager::OnSingletonInit() {
    RegisterDoggyTemplate();
    Quillon::Doggy::RegisterActivities();
    if (PointManager* points = GameEntry::Point()) {
        EnterPos = points->FindNode("出生点");
        EndPos = points->FindNode("离开点");
    }
    EnsureNavGraphs();
    // The finished tutorial starts the stream (the dog of the tutorial stays on its visit).
    if (EventManager* bus = GameEntry::Event())
        guideDoneRegistration_ =
            bus->Register(EventID::FinishAllGuide,
                          EventHandler{this, 0, [this](int, const EventParams&) { CreateDoggies(); }});
}

void DoggyManager::OnDestroy() {
    // The handler captures this manager, so it must not outlive it. An id of 0 means nothing was
    // registered.
    if (EventManager* bus = EventManager::Existing(); bus && guideDoneRegistration_)
        bus->UnRegister(guideDoneRegistration_);
}

void DoggyManager::CreateDoggies() {
    // Each chain renews itself without end, so a second one would double the rate of dogs.
    if (streamStarted_) return;
    streamStarted_ = true;
    DelayCreateDoggies();
}

void DoggyManager::DelayCreateDoggies() {
    // The wait comes first: a stream started at 10 s brings dogs at about 12, 14 and 16 s. The
    // next link is set even when no dog could be created.
    game().routines().Delay(this, kSpawnPeriod, [this] {
        CreateOneDoggy();
        DelayCreateDoggies();
    });
}

Doggy* DoggyManager::CreateOneDoggy() {
    PoolManager* pool = GameEntry::Pool();
    if (!pool) return nullptr;
    MapManager* map = GameEntry::Map();
    Quillon::Doggy* dog = pool->CreateObj<Quillon::Doggy>("Doggy", map ? &map->transform() : nullptr);
    if (dog) ++spawned_;
    return dog;
}

void DoggyManager::AddAI(AIComponent* ai) {
    if (std::find(agents_.begin(), agents_.end(), ai) == agents_.end()) agents_.push_back(ai);
}

void DoggyManager::RemoveAI(AIComponent* ai) {
    // Cleared in place: the after-frame pass may be running; the list is compacted after it.
    std::replace(agents_.begin(), agents_.end(), ai, static_cast<AIComponent*>(nullptr));
    // Set even if the agent was not listed; the compaction then finds nothing to erase.
    holes_ = true;
}

void DoggyManager::LateUpdate() {
    // By index: arrival callbacks start walks, recycle dogs and take new ones from the pool.
    const size_t count = agents_.size();
    // The count is taken before the loop, so with three agents a fourth added by a callback is
    // first tested in the next pass.
    for (size_t i = 0; i < count && i < agents_.size(); ++i)
        if (AIComponent* ai = agents_[i]) ai->CheckIsReach();
    if (holes_) {
        agents_.erase(std::remove(agents_.begin(), agents_.end(), nullptr), agents_.end());
        holes_ = false;
    }
}

uint64_t DoggyManager::AngryCount() const {
    uint64_t total = 0;
    for (const auto& [id, count] : angryBy_)
        total += count;
    return total;
}

size_t DoggyManager::AliveCount() const {
    // Emptied slots are skipped, so the figure is right even before the list is compacted.
    return static_cast<size_t>(
        std::count_if(agents_.begin(), agents_.end(), [](AIComponent* a) { return a; }));
}

} // namespace Quillon
