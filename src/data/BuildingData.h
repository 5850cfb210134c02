#pragma once
// One building of the centre: its table values (table "Building") and every economy figure
// derived from them and the player's stored progress. The level and the bonuses behind the
// figures are kept for as long as no stored value changes (see Progress::StoreStamp); the HUD and
// every visitor read them many times a frame. L below is the building's current level.
#include "data/BaseData.h"
#include "data/DataIDs.h"
#include "data/Dependy.h"
#include "data/Item.h"
#include "data/Progress.h"
#include "data/StoredKey.h"
#include "data/UserData.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class BuildingItemData;
class StaffData;

class BuildingData : public BaseData {
public:
    static constexpr const char* kTypeName = "BuildingData";
    using IDEnum = Quillon::BuildingID;

    int32_t Index = 0;
    std::string Name;
    std::string Des;
    std::string IconName;
    std::string PreviewPictureName;
    std::vector<int32_t> BaseValue; // [0] base seconds per service, [2] base money per service
    int32_t MaxLevel = 0;
    std::string StaffID;
    std::vector<int32_t> BuildTime; // seconds, by current level
    Quillon::Dependy BuildDependy;
    std::vector<int32_t> Price;      // by current level
    std::vector<Quillon::Item> Item; // upgrade items offered per level
    std::vector<int32_t> Reward;
    std::vector<int32_t> Reward2;
    std::vector<int32_t> Reward3;
    std::vector<double> Capacity; // vault only: money capacity per level
    int32_t BuildingType = 0;     // see the BuildingType enumeration

    // --- level and construction state ---
    int Level() const; // 0: not built
    void SetLevel(int level);
    bool IsUnlocked() const { return Level() > 0; }
    bool IsMaxLevel() const { return Level() >= MaxLevel; }
    bool IsVault() const;
    // The items offered at the current level (those of level 1 while not built).
    const std::vector<std::string>& CurItems() const;
    const std::vector<int32_t>& CurReward() const { return Reward; }
    // Price of the next construction or upgrade, after research price cuts; the last price once
    // at the maximum level.
    int32_t CurPrice() const;
    int32_t CurBuildTime() const;
    // Seconds left of the running construction; negative once it is overdue.
    int32_t RemainingTime() const;
    double BuildDate() const; // OLE date; now when never stored
    void SetBuildDate(double oleDate);
    bool InBuilding() const;
    void SetInBuilding(bool value);
    double CurCapacity() const;
    double NextCapacity() const;
    int QueueNum() const;

    // --- bonuses ---
    // The bonus of the upgrade items of one type over every unlocked level (see the .cpp).
    int GetItemBuff(int type) const;
    int RevenueBuffByStaff() const;
    int WorkSpeedBuffByStaff() const;
    int BuildTimeByStaff() const;
    int PriceBuffByStaff() const { return 0; }
    int RevenueBuffByBuildingItem() const;
    int RevenueBuffByStudy() const;
    void SetRevenueBuffByStudy(int value);
    int PriceBuffByStudy() const;
    void SetPriceBuffByStudy(int value);
    int WorkSpeedBuffByBuildingItem() const { return GetItemBuff(2); }

    // --- revenue and work speed ---
    // Each can be asked with a few more percent than the stored bonuses give (what a purchase
    // would make of them).
    float TotalRevenueBuff(int extraPercent = 0) const;
    float TotalWorkSpeedBuff(int extraPercent = 0) const; // factor applied to the service time
    int32_t Duration() const;                             // seconds one service takes
    float DurationAnim() const;                           // speed-up of the visitors' animations
    double PropertyTime() const;                          // services per minute per station
    int32_t Revenue() const;                              // money for one service
    double ProperyIncomeSpeed() const;                    // money per minute per station
    // Money per minute per station with a few more revenue and speed percent (the same steps
    // as ProperyIncomeSpeed, so that a gain shown before a purchase is the gain it brings).
    double IncomeSpeedPerStationIf(int extraRevenuePercent, int extraSpeedPercent) const;
    // What the next level of `item` adds to the building's money per minute, over `stations`
    // stations: a price or speed item's percent, or one more station (0 for queue places).
    double IncomeGainOfItem(const BuildingItemData& item, int stations) const;
    // What one rank more adds over `stations` stations; at level 0 what building it earns.
    double IncomeGainOfRank(int stations) const;

    // True unless a current item marked JustSkip still lacks levels.
    bool IsReady2LevelUp() const;
    // Construction finished: one level up.
    void DoLevelUp();

private:
    // Level and bonuses as read at one store stamp; each bonus is filled in when first asked.
    struct Figures {
        Progress::StoreStamp stamp;
        int level = 0;
        std::array<std::optional<int>, 8> itemBuff; // by item type
        std::optional<int> revenueByStaff;
        std::optional<int> workSpeedByStaff;
        std::optional<double> incomeSpeed;
        std::optional<float> durationAnim; // read by every dog bound for the building, every frame
    };
    // The figures of the store as it stands now, read afresh after any stored change.
    Figures& Current() const;
    int ItemBuffNow(int type, int level) const;
    int RevenueBuffByStaffNow() const;
    double ProperyIncomeSpeedNow() const;

    mutable Figures figures_;
    StoredKey levelKey_{UserData::BuildingLv};
    StoredKey revenueByStudyKey_{UserData::RevenueBuffByStudy};
    StoredKey priceByStudyKey_{UserData::PriceBuffByStudy};

    StaffData* FindStaff() const;
    int32_t BaseSeconds() const;
    int32_t BaseMoney() const;
    // 60 / (TotalWorkSpeedBuff x base seconds) in single precision; 0 with an error when the
    // service would take no time (a broken table would otherwise give infinite income).
    float ServicesPerMinute(int extraSpeedPercent = 0) const;
};

} // namespace Quillon
