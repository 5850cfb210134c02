#pragma once
// The staff member of one building (table "Staff"): hired and levelled from the upgrade panel,
// giving revenue, work-speed and construction-time bonuses per level. L below is the staff
// level (0: not hired); the per-level lists are indexed by it.
#include "data/BaseData.h"
#include "data/DataIDs.h"
#include "data/StoredKey.h"
#include "data/UserData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillon {

class StaffData : public BaseData {
public:
    static constexpr const char* kTypeName = "StaffData";
    using IDEnum = Quillon::StaffID;

    std::string Name;
    std::string Des;
    std::string IconName;
    std::string IconItem1Name;
    std::string IconItem2Name;
    std::string IconItem3Name;
    std::string IconItem4Name;
    std::vector<int32_t> RevenueBuff;   // revenue percent, summed over levels 0..L
    std::vector<int32_t> PriceBuff;     // shown on the staff card only
    std::vector<int32_t> WorkSpeedBuff; // work-time reduction percent of level L alone
    std::vector<int32_t> BuildTimeBuff; // research-time reduction percent, summed over 0..L
    std::vector<int32_t> IncreaseCapacityBuff;
    std::vector<int32_t> LevelUpBuff;
    std::vector<int32_t> Price; // hiring / upgrade price per level; its length is the maximum level
    std::string StaffBuilding;  // the building the staff member works in

    int Level() const;
    void SetLevel(int level);
    bool IsMaxLevel() const { return Level() >= static_cast<int>(Price.size()); }
    int32_t CurPrice() const;

    int32_t CurRevenueBuff() const;
    int32_t CurWorkSpeedBuff() const;
    int32_t CurIncreaseCapacityBuff() const;
    int32_t CurLevelUpBuff() const;
    int32_t CurPriceBuff() const;
    int32_t CurBuildTimeBuff() const;

    // The next level's entries; 0 and an error once at the maximum level.
    int32_t NextWorkSpeedBuff() const;
    int32_t NextIncreaseCapacityBuff() const;
    int32_t NextLevelUpBuff() const;
    int32_t NextPriceBuff() const;
    int32_t NextBuildTimeBuff() const;
    // Past level 4 this answers the current entry (with the same error), not 0.
    int32_t NextRevenueBuff() const;

    // The per-level list behind one skill of the staff card.
    const std::vector<int32_t>& GetStaffSkill(StaffSkillType type) const;

    void DoLevelUp();

private:
    StoredKey levelKey_{UserData::StaffLv};
    int32_t CurEntry(const std::vector<int32_t>& list, const char* field) const;
    int32_t NextEntry(const std::vector<int32_t>& list, const char* field) const;
    void ReportMaxLevel() const;
};

} // namespace Quillon
