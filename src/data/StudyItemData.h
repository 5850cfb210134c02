#pragma once
// One research item (table "StudyItem"): costs money, runs on the wall clock, and when done
// grants a lasting price cut or revenue bonus to the listed buildings, or just counts as
// researched for later prerequisites.
#include "data/BaseData.h"
#include "data/DataIDs.h"
#include "data/Dependy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class StudyItemData : public BaseData {
public:
    static constexpr const char* kTypeName = "StudyItemData";
    using IDEnum = StudyItemID;

    int32_t StudyID = 0; // the research page it is listed on
    std::string Name;
    std::string Des;
    std::string IconName;
    int32_t Price = 0;     // money
    int32_t BuildTime = 0; // seconds before the staff reduction
    Quillon::Dependy Dependy;
    int32_t StudyType = 0;               // 3 price cut, 4 revenue bonus, other: only marks it researched
    std::vector<std::string> BuildingID; // affected buildings; the first gives the staff reduction
    int32_t Value = 0;                   // percent added by types 3 and 4
    int32_t Index = 0;                   // position on its page
    int32_t AdTimes = 0;                 // per-run counters of the research panels
    int32_t Diamond_reduce = 0;

    // Set by the research manager at run time; never stored.
    std::function<void(StudyItemData*)> OnComplete;

    bool IsStudied() const;
    void SetIsStudied(bool value);
    bool InBuilding() const;
    void SetInBuilding(bool value);
    double BuildDate() const; // OLE date; now when never stored
    void SetBuildDate(double oleDate);
    // Seconds left of the running research, after the first building's staff reduction.
    int32_t RemainingTime() const;
    // The research's length in whole seconds, after the staff reduction.
    int32_t StudyTime() const;
    bool BoolEnoughDependy() const { return Dependy.IsAchieved(); }
    const DependyData* NoEnoughDependy() const { return Dependy.FirstNotAchieved(); }
    bool EnoughMoney() const;

    // Marks the research done and applies its bonus; a second call changes nothing.
    void DoStudy();

private:
    int StaffTimeReduction() const;
    // (1 − staff reduction / 100) × BuildTime, in single precision.
    float ReducedTime() const;
    void AddBonusToBuildings(bool priceCut) const;
};

} // namespace Quillon
