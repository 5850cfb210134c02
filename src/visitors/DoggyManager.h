#pragma once
// Brings the dogs onto the map: knows the spawn and exit points, takes one dog from the "Doggy"
// pool every 2 seconds once started, and runs the after-frame arrival pass over every live agent.
// During the tutorial a single dog is created instead of the stream.
#include "core/ManagerSingleton.h"
#include "platform/engine/Routines.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Quillon {

class AIComponent;
class Doggy;
class PointNode;

class DoggyManager : public ManagerSingleton<DoggyManager> {
public:
    static constexpr const char* kSingletonName = "DoggyManager";
    static constexpr double kSpawnPeriod = 2.0;

    PointNode* EnterPos = nullptr; // "出生点"
    PointNode* EndPos = nullptr;   // "离开点"
    std::vector<Doggy*> Doggies;   // kept empty

    void OnSingletonInit() override;
    void OnDestroy() override;
    // Starts the spawn stream (once per run; a second call does nothing).
    void CreateDoggies();
    // One link of the stream: wait 2 s, take a dog, start the next link.
    void DelayCreateDoggies();
    // Takes one dog from the pool at once, under the map.
    Doggy* CreateOneDoggy();

    // The agents whose arrival is tested after every frame.
    void AddAI(AIComponent* ai);
    void RemoveAI(AIComponent* ai);
    void LateUpdate() override;

    // Figures for the run report.
    uint64_t SpawnedCount() const { return spawned_; }
    uint64_t ExitedCount() const { return exited_; }
    size_t AliveCount() const;
    // The agents on the map, with empty slots where one left during the current pass.
    const std::vector<AIComponent*>& Agents() const { return agents_; }
    void CountExit() { ++exited_; }
    // Dogs that left angry (a full line or no free station), by the building that sent them away.
    void CountAngry(const std::string& buildingID) { ++angryBy_[buildingID]; }
    uint64_t AngryCount() const;
    const std::map<std::string, uint64_t>& AngryByBuilding() const { return angryBy_; }

private:
    std::vector<AIComponent*> agents_;
    uint64_t spawned_ = 0;
    uint64_t exited_ = 0;
    std::map<std::string, uint64_t> angryBy_;
    bool streamStarted_ = false;
    bool holes_ = false;
    int guideDoneRegistration_ = 0;
};

// Registers the "Doggy" pool template (idempotent).
void RegisterDoggyTemplate();

} // namespace Quillon
