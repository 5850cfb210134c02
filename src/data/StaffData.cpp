/*
 * Works out a staff member's figures from the stored level and the per-level lists of its table
 * row. Level is read from the store on each call, and CurEntry and NextEntry turn it into a list
 * index for the public getters. DoLevelUp moves the level on and announces it, after which the
 * same getters answer for the new level.
 */
#include "data/StaffData.h"

#include "data/FormulaMath.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/engine/Log.h"

namespace Quillon {

int StaffData::Level() const {
    return Progress::GetInt(levelKey_.For(ID));
}
void StaffData::SetLevel(int level) {
    Progress::SetInt(levelKey_.For(ID), level);
}

int32_t StaffData::CurPrice() const {
    const int level = Level();
    // Price[L] is the cost of going from level L to L + 1. With 5 prices, level 0 asks for entry 0
    // and level 4 for entry 4; level 5 is the maximum and stays on entry 4, the last one.
    return EntryAt(Price, IsMaxLevel() ? level - 1 : level, kTypeName, ID, "Price");
}

int32_t StaffData::CurEntry(const std::vector<int32_t>& list, const char* field) const {
    return EntryAt(list, Level(), kTypeName, ID, field);
}

void StaffData::ReportMaxLevel() const {
    Platform::Log::Error("员工已满级:" + ID);
}

int32_t StaffData::NextEntry(const std::vector<int32_t>& list, const char* field) const {
    // With 5 prices, level 4 is the last to pass and reads entry 5.
    if (IsMaxLevel()) {
        ReportMaxLevel();
        return 0;
    }
    return EntryAt(list, Level() + 1, kTypeName, ID, field);
}

int32_t StaffData::CurRevenueBuff() const {
    return CurEntry(RevenueBuff, "RevenueBuff");
}
int32_t StaffData::CurWorkSpeedBuff() const {
    return CurEntry(WorkSpeedBuff, "WorkSpeedBuff");
}
int32_t StaffData::CurIncreaseCapacityBuff() const {
    return CurEntry(IncreaseCapacityBuff, "IncreaseCapacityBuff");
}
int32_t StaffData::CurLevelUpBuff() const {
    return CurEntry(LevelUpBuff, "LevelUpBuff");
}
int32_t StaffData::CurPriceBuff() const {
    return CurEntry(PriceBuff, "PriceBuff");
}
int32_t StaffData::CurBuildTimeBuff() const {
    return CurEntry(BuildTimeBuff, "BuildTimeBuff");
}

int32_t StaffData::NextWorkSpeedBuff() const {
    return NextEntry(WorkSpeedBuff, "WorkSpeedBuff");
}
int32_t StaffData::NextIncreaseCapacityBuff() const {
    return NextEntry(IncreaseCapacityBuff, "IncreaseCapacityBuff");
}
int32_t StaffData::NextLevelUpBuff() const {
    return NextEntry(LevelUpBuff, "LevelUpBuff");
}
int32_t StaffData::NextPriceBuff() const {
    return NextEntry(PriceBuff, "PriceBuff");
}
int32_t StaffData::NextBuildTimeBuff() const {
    return NextEntry(BuildTimeBuff, "BuildTimeBuff");
}

int32_t StaffData::NextRevenueBuff() const {
    const int level = Level();
    // The revenue line tops out at level 5 whatever the price list says.
    if (level > 4) {
        ReportMaxLevel();
        return EntryAt(RevenueBuff, level, kTypeName, ID, "RevenueBuff");
    }
    // The price list is not consulted: with only 3 prices, level 3 still reads entry 4 here, where
    // NextEntry would answer 0.
    return EntryAt(RevenueBuff, level + 1, kTypeName, ID, "RevenueBuff");
}

const std::vector<int32_t>& StaffData::GetStaffSkill(StaffSkillType type) const {
    switch (type) {
    case StaffSkillType::IncreasedRevenue:
        return RevenueBuff;
    case StaffSkillType::ReduceCosts:
        return PriceBuff;
    case StaffSkillType::AccelerateSpeed:
        return WorkSpeedBuff;
    case StaffSkillType::ReduceTime:
        return BuildTimeBuff;
    case StaffSkillType::IncreaseCapacity:
        return IncreaseCapacityBuff;
    case StaffSkillType::ReduceLevelUpBuff:
        return LevelUpBuff;
    }
    // Reached only by a value outside the listed skills. It is static because the caller receives
    // a reference that must outlive the call.
    static const std::vector<int32_t> kNone;
    return kNone;
}

void StaffData::DoLevelUp() {
    // Neither charges CurPrice nor tests IsMaxLevel; both are up to the caller. The level is
    // stored before the event goes out, so a listener that reads Level sees the new one.
    SetLevel(Level() + 1);
    Progress::Send(EventID::RefreshStaffUI, {EventArg(StaffBuilding)});
}

} // namespace Quillon
