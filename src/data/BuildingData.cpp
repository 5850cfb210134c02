/*
 * Turns a building's table values and the player's stored progress into prices, times, bonuses and
 * income. Level and bonuses pass through Current(), which keeps them until the store changes;
 * setters write to the store alone. Item, staff, research and level bonuses are combined into a
 * revenue factor and a service time factor, and these give services per minute and then money per
 * minute. The gain forecasts run through the same income calculation with extra percent added.
 * Finishing a construction raises the stored level, on which nearly all the figures depend.
 */
#include "data/BuildingData.h"

#include "core/GameEntry.h"
#include "data/BuildingItemData.h"
#include "data/DataManager.h"
#include "data/FormulaMath.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "data/WallTimer.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <limits>

namespace Quillon {

namespace {
// CurItems returns a reference, so its empty result must outlive the call.
const std::vector<std::string> kNoItems;

DataManager* Tables() {
    return GameEntry::Data();
}
} // namespace

// --- level and construction state ----------------------------------------------------------------

BuildingData::Figures& BuildingData::Current() const {
    // A bonus can depend on stored values of items, staff or research, so any change of the store
    // drops all figures together. The level is read again right away; the bonuses stay empty until
    // asked for. Const methods fill this cache, hence the mutable member.
    const Progress::StoreStamp now = Progress::Stamp();
    if (!figures_.stamp.Reusable(now)) {
        figures_ = Figures{};
        figures_.stamp = now;
        figures_.level = Progress::GetInt(levelKey_.For(ID));
    }
    return figures_;
}

int BuildingData::Level() const {
    return Current().level;
}
void BuildingData::SetLevel(int level) {
    // figures_ is not touched here; the next Current() sees the changed store and reads the level
    // again.
    Progress::SetInt(levelKey_.For(ID), level);
}

bool BuildingData::IsVault() const {
    return ID == EnumName(Quillon::BuildingID::金库);
}

const std::vector<std::string>& BuildingData::CurItems() const {
    // Rows count from level 1: level 3 uses Item[2], and levels 0 and 1 both use Item[0].
    const int index = std::max(Level() - 1, 0);
    if (!HasEntry(Item, index, kTypeName, ID, "Item")) return kNoItems;
    return Item[static_cast<size_t>(index)].items;
}

int32_t BuildingData::CurPrice() const {
    const int level = Level();
    // Price[level] pays for the step to the next level. At the maximum there is no next step: with
    // MaxLevel 5, level 5 shows Price[4].
    const int index = level >= MaxLevel ? level - 1 : level;
    if (!HasEntry(Price, index, kTypeName, ID, "Price")) return 0;
    // A price of 1001 with a research cut of 25 percent becomes 750.75 and is cut down to 750.
    const float price = static_cast<float>(Price[static_cast<size_t>(index)]) *
                        (1.0f - static_cast<float>(PriceBuffByStudy()) / 100.0f);
    return TruncToInt32(price);
}

int32_t BuildingData::CurBuildTime() const {
    const int level = Level();
    // Past level 4 every rank-up of a service building takes as long as the fifth; the vault
    // keeps a time per level.
    const int index = level > 4 && !IsVault() ? 4 : level;
    return EntryAt(BuildTime, index, kTypeName, ID, "BuildTime");
}

// With a build time of 300 s, 120 s elapsed leave 180 and 420 s leave -120. The subtraction is
// done in 64 bits and clamped afterwards, so extreme values cannot wrap round. BuildTimeByStaff is
// not part of this figure.
int32_t BuildingData::RemainingTime() const {
    // Elapsed time is never negative, so what is left never exceeds the construction's length.
    const int64_t remaining = static_cast<int64_t>(CurBuildTime()) -
                              TruncToInt32(WallTimer::ElapsedSince(UserData::BuildDate + ID));
    return static_cast<int32_t>(std::clamp<int64_t>(remaining, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

double BuildingData::BuildDate() const {
    return WallTimer::StartDate(UserData::BuildDate + ID);
}
void BuildingData::SetBuildDate(double oleDate) {
    Progress::SetDouble(UserData::BuildDate + ID, oleDate);
}
bool BuildingData::InBuilding() const {
    return Progress::GetBool(UserData::InBuilding + ID);
}
void BuildingData::SetInBuilding(bool value) {
    Progress::SetBool(UserData::InBuilding + ID, value);
}

double BuildingData::CurCapacity() const {
    return EntryAt(Capacity, Level() - 1, kTypeName, ID, "Capacity");
}

double BuildingData::NextCapacity() const {
    // Capacity[level - 1] belongs to the current level, so Capacity[level] is the next one.
    const int level = Level();
    // The next level's capacity; the vault's last level shows its own.
    return EntryAt(Capacity, level < MaxLevel ? level : level - 1, kTypeName, ID, "Capacity");
}

int BuildingData::QueueNum() const {
    // Only the reception hall and the pole-weaving line have queue items; two places to start
    // with, at most five.
    if (ID == EnumName(Quillon::BuildingID::前厅) || ID == EnumName(Quillon::BuildingID::绕桩))
        return std::min(GetItemBuff(5) + 2, 5);
    // Every other building has a fixed number of places, whatever its items are.
    return 3;
}

// --- bonuses ------------------------------------------------------------------------------------------

// Walks the items of every unlocked level. Percent items (unit price, efficiency) add their
// value per item level. Queue and desk items instead stand for the building-wide stored count
// of places, so for them the result is that count as soon as one such item is offered.
int BuildingData::GetItemBuff(int type) const {
    Figures& figures = Current();
    // The cache has slots for types 0 to 7; any other type is computed anew on each call.
    if (type < 0 || type >= static_cast<int>(figures.itemBuff.size()))
        return ItemBuffNow(type, figures.level);
    std::optional<int>& cached = figures.itemBuff[static_cast<size_t>(type)];
    if (!cached) cached = ItemBuffNow(type, figures.level);
    return *cached;
}

int BuildingData::ItemBuffNow(int type, int level) const {
    DataManager* tables = Tables();
    if (!tables) return 0;
    int result = 0;
    // At level 2 the rows Item[0] and Item[1] count. A percent item of value 10 at level 3 and
    // another of value 5 at level 2 give 30 + 10 = 40. The walk ends at the first missing row.
    for (int k = 0; k < level; ++k) {
        if (!HasEntry(Item, k, kTypeName, ID, "Item")) break;
        for (const std::string& itemID : Item[static_cast<size_t>(k)].items) {
            const BuildingItemData* item = tables->GetBuildingItemData(itemID);
            // An ID that the item table does not know is skipped and adds nothing.
            if (!item || item->Type != type) continue;
            if (type == 6)
                result = Progress::GetInt(UserData::PassNum + ID);
            else if (type == 5)
                result = Progress::GetInt(UserData::QueueNum + ID);
            else
                result += item->Value * item->Level();
        }
    }
    return result;
}

StaffData* BuildingData::FindStaff() const {
    DataManager* tables = Tables();
    return tables ? tables->GetStaffData(StaffID) : nullptr;
}

int BuildingData::RevenueBuffByStaff() const {
    Figures& figures = Current();
    if (!figures.revenueByStaff) figures.revenueByStaff = RevenueBuffByStaffNow();
    return *figures.revenueByStaff;
}

// The staff table holds the increase of each level, so the bonus is the sum from entry 0 up to the
// current level: {0, 10, 15} at level 2 gives 25. Checking the highest index first keeps the whole
// loop in range.
int BuildingData::RevenueBuffByStaffNow() const {
    const StaffData* staff = FindStaff();
    if (!staff) return 0;
    const int level = staff->Level();
    if (!HasEntry(staff->RevenueBuff, level, StaffData::kTypeName, staff->ID, "RevenueBuff")) return 0;
    int sum = 0;
    for (int s = 0; s <= level; ++s)
        sum += staff->RevenueBuff[static_cast<size_t>(s)];
    return sum;
}

int BuildingData::WorkSpeedBuffByStaff() const {
    Figures& figures = Current();
    // Unlike the revenue bonus this is not a sum: only the entry of the staff member's current
    // level applies, so {0, 10, 15} at level 2 gives 15.
    if (!figures.workSpeedByStaff) {
        const StaffData* staff = FindStaff();
        figures.workSpeedByStaff = staff ? EntryAt(staff->WorkSpeedBuff, staff->Level(), StaffData::kTypeName,
                                                   staff->ID, "WorkSpeedBuff")
                                         : 0;
    }
    return *figures.workSpeedByStaff;
}

// Summed over the levels like the revenue bonus, but not cached. The vault gets none.
int BuildingData::BuildTimeByStaff() const {
    if (IsVault()) return 0;
    const StaffData* staff = FindStaff();
    if (!staff) return 0;
    const int level = staff->Level();
    if (!HasEntry(staff->BuildTimeBuff, level, StaffData::kTypeName, staff->ID, "BuildTimeBuff")) return 0;
    int sum = 0;
    for (int s = 0; s <= level; ++s)
        sum += staff->BuildTimeBuff[static_cast<size_t>(s)];
    return sum;
}

int BuildingData::RevenueBuffByBuildingItem() const {
    // Each level above the first counts as 100 percent: level 3 with 40 percent from items gives
    // 240.
    return GetItemBuff(1) + Level() * 100 - 100;
}

int BuildingData::RevenueBuffByStudy() const {
    return Progress::GetInt(revenueByStudyKey_.For(ID));
}
void BuildingData::SetRevenueBuffByStudy(int value) {
    Progress::SetInt(revenueByStudyKey_.For(ID), value);
}
int BuildingData::PriceBuffByStudy() const {
    return Progress::GetInt(priceByStudyKey_.For(ID));
}
void BuildingData::SetPriceBuffByStudy(int value) {
    Progress::SetInt(priceByStudyKey_.For(ID), value);
}

// --- revenue and work speed ------------------------------------------------------------------------
// The balancing was tuned on these exact single-precision steps; keep every step in float.

float BuildingData::TotalRevenueBuff(int extraPercent) const {
    // Level 3 with 40 from items, 25 from staff and 10 from research gives 275 percent, a factor
    // of 3.75. Level 1 without bonuses gives 1, and level 0 without bonuses gives 0, so an unbuilt
    // building earns nothing.
    const int percent =
        GetItemBuff(1) + Level() * 100 + RevenueBuffByStaff() + RevenueBuffByStudy() - 100 + extraPercent;
    return static_cast<float>(percent) / 100.0f + 1.0f;
}

float BuildingData::TotalWorkSpeedBuff(int extraPercent) const {
    // Item and staff cuts multiply: 20 and 10 percent give 0.8 x 0.9 = 0.72 of the base time, not
    // 0.7. Extra percent joins the item part because it stands for a further item level.
    return (1.0f - static_cast<float>(GetItemBuff(2) + extraPercent) / 100.0f) *
           (1.0f - static_cast<float>(WorkSpeedBuffByStaff()) / 100.0f);
}

int32_t BuildingData::BaseSeconds() const {
    return EntryAt(BaseValue, 0, kTypeName, ID, "BaseValue");
}
int32_t BuildingData::BaseMoney() const {
    return EntryAt(BaseValue, 2, kTypeName, ID, "BaseValue");
}

int32_t BuildingData::Duration() const {
    // Whole seconds: 10 base seconds at a factor of 0.72 are 7.2 and give 7. ServicesPerMinute
    // uses the unrounded time.
    return TruncToInt32(TotalWorkSpeedBuff() * static_cast<float>(BaseSeconds()));
}

float BuildingData::DurationAnim() const {
    Figures& figures = Current();
    // Here the two percentages are simply added, 20 and 10 giving 0.3, unlike the product in
    // TotalWorkSpeedBuff.
    if (!figures.durationAnim)
        figures.durationAnim =
            static_cast<float>(GetItemBuff(2)) / 100.0f + static_cast<float>(WorkSpeedBuffByStaff()) / 100.0f;
    return *figures.durationAnim;
}

float BuildingData::ServicesPerMinute(int extraSpeedPercent) const {
    const float serviceSeconds = TotalWorkSpeedBuff(extraSpeedPercent) * static_cast<float>(BaseSeconds());
    if (serviceSeconds == 0.0f) {
        Platform::Log::Error(std::string(kTypeName) + " " + ID +
                             ": a service takes 0 seconds (BaseValue[0] or the speed bonuses); no income");
        return 0.0f;
    }
    return 60.0f / serviceSeconds;
}

double BuildingData::PropertyTime() const {
    return static_cast<double>(ServicesPerMinute());
}

int32_t BuildingData::Revenue() const {
    // A factor of 3.75 on 50 base money is 187.5 and pays 187. The income figures keep the
    // fraction, so they can differ slightly from Revenue() times PropertyTime().
    return TruncToInt32(TotalRevenueBuff() * static_cast<float>(BaseMoney()));
}

double BuildingData::ProperyIncomeSpeed() const {
    Figures& figures = Current();
    if (!figures.incomeSpeed) figures.incomeSpeed = ProperyIncomeSpeedNow();
    return *figures.incomeSpeed;
}

double BuildingData::ProperyIncomeSpeedNow() const {
    return IncomeSpeedPerStationIf(0, 0);
}

double BuildingData::IncomeSpeedPerStationIf(int extraRevenuePercent, int extraSpeedPercent) const {
    if (IsVault()) return 0.0;
    // With a factor of 3.75, 7.2 s per service and 50 base money this is 3.75 x (8.33 x 50), about
    // 1562.5 a minute. The brackets fix the order of the float steps; regrouping them can change
    // the last digits.
    const float perMinute = TotalRevenueBuff(extraRevenuePercent) *
                            (ServicesPerMinute(extraSpeedPercent) * static_cast<float>(BaseMoney()));
    return static_cast<double>(perMinute);
}

double BuildingData::IncomeGainOfItem(const BuildingItemData& item, int stations) const {
    // An item at its maximum has no next level to gain from.
    if (item.IsMaxLevel()) return 0.0;
    const double now = ProperyIncomeSpeed();
    // ItemBuffNow adds Value once per item level, so Value is exactly the extra percent of one
    // more level. With 416.67 a minute before the revenue factor, 10 percent more price brings
    // about 41.67 per station.
    switch (item.Type) {
    case 1: // unit price: percent more revenue per service
        return (IncomeSpeedPerStationIf(item.Value, 0) - now) * stations;
    case 2: // efficiency: percent shorter services
        return (IncomeSpeedPerStationIf(0, item.Value) - now) * stations;
    case 3: // one more station
    case 6: // one more front desk
        return now;
    default: // queue places earn nothing by themselves
        return 0.0;
    }
}

double BuildingData::IncomeGainOfRank(int stations) const {
    // An unbuilt building earns nothing yet, so nothing is subtracted, and it counts as having at
    // least one station once built. The 100 extra percent equal one more level in
    // TotalRevenueBuff.
    const int before = Level() > 0 ? stations : 0;
    return IncomeSpeedPerStationIf(100, 0) * std::max(stations, 1) - ProperyIncomeSpeed() * before;
}

// --- level-up ---------------------------------------------------------------------------------------

bool BuildingData::IsReady2LevelUp() const {
    DataManager* tables = Tables();
    // Missing tables or unknown item IDs do not hold back the level-up.
    if (!tables) return true;
    for (const std::string& itemID : CurItems()) {
        const BuildingItemData* item = tables->GetBuildingItemData(itemID);
        if (item && item->JustSkip == 1 && !item->IsMaxLevel()) return false;
    }
    return true;
}

void BuildingData::DoLevelUp() {
    // The level and the flag are stored before the refresh event is sent, so listeners that read
    // the building see its new state. BuildDate keeps its old value.
    SetLevel(Level() + 1);
    SetInBuilding(false);
    Progress::PlaySound("TX_Sn_upgradeL");
    Progress::Send(EventID::RefreshBuildingUI);
}

} // namespace Quillon
