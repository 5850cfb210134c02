#pragma once
// A simple greedy player for balance runs of the real game: every few seconds of play it claims
// finished tasks and stage chests, starts research when a researcher is free, unlocks the
// cheapest building it can afford, else buys the upgrade that adds the most income for its
// price (items through the building's own upgrade panel, so the panel's milestones pay as they
// do for a player), upgrades the vault when it is nearly full or too small for what it wants,
// hires staff and finishes cheap timers with diamonds. It watches no advertisements. What it
// does and sees is written to a BalanceLog.
#include "platform/engine/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Quillon {

class BuildingBase;
class BuildingData;

// What a run of the player saw, kept across the sessions (each session is a fresh game).
struct BalanceLog {
    struct Event {
        double wall = 0.0, play = 0.0; // seconds since the first start, seconds of play
        std::string kind, id;          // unlock, rank, vault, research, stage, staff, finish; record ID
        int level = 0;
    };
    struct Sample {
        double wall = 0.0, play = 0.0;
        double money = 0.0, capacity = 0.0, income = 0.0, diamonds = 0.0;
        bool affordable = false; // something worth doing could be bought or started now
        double angry = 0.0;      // dogs that left angry so far in this session
    };
    std::vector<Event> events;
    std::vector<Sample> samples;
    std::vector<std::string> deadEnds;
    double diamondsSpentOnStaff = 0.0, diamondsSpentOnTimers = 0.0;
    double wallOffset = 0.0; // the current session's start, seconds since the first start
    double playOffset = 0.0; // seconds played before this session
    int actions = 0;         // purchases, starts and claims so far
    // Levels and research seen so far, to notice what completed (also while the game was closed).
    std::map<std::string, int> levels;
    std::map<std::string, bool> studied;
};

class BalancePlayer : public Platform::Component {
public:
    static constexpr double kThinkSeconds = 5.0;
    static constexpr double kSampleSeconds = 30.0;
    static constexpr int kDiamondReserve = 5;
    static constexpr int kFinishMaxDiamonds = 3;

    BalanceLog* log = nullptr;
    double sessionSeconds = 0.0; // of play in this session so far

    void Update() override;
    // One round of decisions; answers whether anything was done.
    bool Think();
    // The longest stretch of this session without anything bought, started or claimed.
    double LongestIdle() const;

private:
    bool ClaimTasks();
    bool StartResearch();
    bool SpendDiamonds();
    bool BuyBest();
    bool UpgradeVault(double wantedPrice);
    bool Construct(BuildingBase& building);
    bool BuyItem(BuildingBase& building, const std::string& itemID);
    void NoteCompletions();
    void Note(const std::string& kind, const std::string& id, int level);
    void Sample();
    void CheckDeadEnd();

    double sinceThink_ = kThinkSeconds; // the first frame thinks
    double sinceSample_ = kSampleSeconds;
    bool seen_ = false;
    bool deadEndNoted_ = false;
    double lastActed_ = -1e9; // session seconds of the last think that did something
    double longestIdle_ = 0.0;
};

} // namespace Quillon
