/*
 * Fills the table lists when the singleton starts and implements the wallet, income and
 * daily-bonus rules on top of the stored settings. Money added through AddMoney is read, capped by
 * the vault's capacity, written back, and then announced through the hook and the refresh events.
 * The plain setters write without cap or event, so code that changes a balance in play goes
 * through the Add and Use methods. Two things live in memory only: the money still on its way, and
 * the last income total, which is kept until the store stamp or the station revision moves. The
 * daily cycle combines one stored day counter with one stored flag per day.
 */
#include "data/DataManager.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/Progress.h"
#include "data/Statistics.h"
#include "data/TableReader.h"
#include "data/UserData.h"
#include "data/WallTimer.h"
#include "platform/clock/Clock.h"

#include "platform/engine/Log.h"
#include <atomic>

#include <algorithm>

namespace Quillon {

namespace {
constexpr const char* kDailyNowDayKey = "DailyBonusNowDay";
constexpr double kDefaultMoney = 2500.0;
constexpr double kDefaultDiamond = 1.0;
constexpr int kDailyCycleDays = 7;
constexpr double kMaxOfflineMinutes = 60.0;

// A missing Util and an unreadable file end the same way, with a logged error and an empty list,
// so later lookups find no row instead of the start-up failing.
template <class T> std::vector<T> LoadTable(const std::string& name) {
    Util* util = Util::Instance();
    std::optional<std::string> text = util ? util->ReadJsonDataText(name) : std::nullopt;
    if (!text) {
        Platform::Log::Error("表格" + name + "读取失败, 按空表处理");
        return {};
    }
    return ReadTable<T>(name + ".json", *text);
}

int DayOfMonth(double oleDate) {
    return Platform::OleDate::ToCivil(oleDate).day;
}
} // namespace

void DataManager::OnSingletonInit() {
    LoadTables();
}

// Assigning new lists destroys the old rows, so record pointers obtained from earlier lookups must
// not be used after a reload.
void DataManager::LoadTables() {
    _BuildingDatas = LoadTable<BuildingData>("Building");
    _BuildingItemDatas = LoadTable<BuildingItemData>("BuildingItem");
    _IAPDatas = LoadTable<IAPData>("IAP");
    _SpecialBuildingDatas = LoadTable<SpecialBuildingData>("SpecialBuilding");
    _StaffDatas = LoadTable<StaffData>("Staff");
    _StudyItemDatas = LoadTable<StudyItemData>("StudyItem");
    _StudyUIDatas = LoadTable<StudyUIData>("StudyUI");
    _TaskDatas = LoadTable<TaskData>("Task");
    // The indexes describe the previous rows and must be dropped before anything is looked up in
    // the new lists.
    buildingIndex_.Forget();
    buildingItemIndex_.Forget();
    iapIndex_.Forget();
    specialBuildingIndex_.Forget();
    staffIndex_.Forget();
    studyItemIndex_.Forget();
    studyUIIndex_.Forget();
    taskIndex_.Forget();
}

void DataManager::ReportMissing(std::string_view id, std::string_view typeName) {
    Platform::Log::Warning("找不到ID为<color=red>" + std::string(id) + "</color>的" + std::string(typeName) +
                           "数据");
}

std::optional<std::string> DataManager::GetID(std::string_view iAPID) const {
    for (const IAPData& row : _IAPDatas)
        if (row.ProductID == iAPID) return row.ID;
    return std::nullopt;
}

// --- wallet ---

double DataManager::Money() const {
    return Progress::GetDouble(UserData::Money, kDefaultMoney);
}
// Stores the value as given, with no cap and no refresh event; AddMoney and UseMoney supply those.
void DataManager::SetMoney(double value) {
    Progress::SetDouble(UserData::Money, value);
}
double DataManager::Diamond() const {
    return Progress::GetDouble(UserData::Diamond, kDefaultDiamond);
}
void DataManager::SetDiamond(double value) {
    Progress::SetDouble(UserData::Diamond, value);
}
int DataManager::ResearcherNum() const {
    return Progress::GetInt(UserData::ResearcherNum, 1);
}
int DataManager::MapLevel() const {
    return Progress::GetInt(UserData::MapLv, 0);
}
int DataManager::NowDaily() const {
    return Progress::GetInt(kDailyNowDayKey, 1);
}
void DataManager::SetNowDaily(int value) {
    Progress::SetInt(kDailyNowDayKey, value);
}

BuildingData* DataManager::Vault() {
    // Asks the index directly rather than through GetBuildingData, so a table without a vault row
    // does not log a warning on each capacity query.
    return buildingIndex_.Find(EnumName(BuildingID::金库), _BuildingDatas);
}

const BuildingData* DataManager::Vault() const {
    return const_cast<DataManager*>(this)->Vault();
}

double DataManager::CurCapacity() const {
    const BuildingData* vault = Vault();
    if (!vault || vault->Level() <= 0) return 0.0;
    return vault->CurCapacity();
}

double DataManager::NextCapacity() const {
    const BuildingData* vault = Vault();
    if (!vault) return 0.0;
    return vault->NextCapacity();
}

namespace {
// Kept outside the object because NoteStationsChanged is static and can be called without an
// instance.
std::atomic<uint64_t> stationsRevision{1};
} // namespace

void DataManager::NoteStationsChanged() {
    ++stationsRevision;
}

// Asked every frame by the HUD and at every pay-out: counted again only when the store or a
// station changed.
double DataManager::AllBuildIncomeSpeed() {
    // Both marks are taken before counting. If the revision goes from 4 to 5 during the count, the
    // total is stored under 4, and the next call counts again instead of keeping a mixed result.
    const Progress::StoreStamp stamp = Progress::Stamp();
    const uint64_t stations = stationsRevision.load();
    if (income_ && income_->stamp.Reusable(stamp) && income_->stations == stations) return income_->total;
    double total = 0.0;
    for (const BuildingData& building : _BuildingDatas) {
        if (building.Level() <= 0) continue;
        // A building that earns 10 per station with 3 unlocked stations adds 30; before the map
        // supplies its counter it adds 10.
        const int count = stationCounter_ ? stationCounter_(building) : 1;
        total += building.ProperyIncomeSpeed() * count;
    }
    income_ = IncomeCount{stamp, stations, total};
    return total;
}

double DataManager::FinanceBuffNum() const {
    return Progress::GetBool(UserData::BoolInDouble, false) ? 2.0 : 1.0;
}

// With no vault built the capacity is 0, so the centre is "full": no money can be added until the
// vault exists (it is built on the very first start, before anything can be earned).
bool DataManager::IsFullMoney() const {
    return Money() >= CurCapacity();
}

// Credits only what fits: with capacity 1000 and 900 in the wallet, adding 300 stores 1000 and
// counts 100 as earned. A wallet at or above capacity is left as it is. The hook and the events
// follow in either case, after the write, so listeners read the new balance.
void DataManager::AddMoney(double value) {
    const double capacity = CurCapacity();
    const double money = Money();
    if (money < capacity) {
        const double credited = std::min(money + value, capacity);
        SetMoney(credited);
        Statistics::AddMoneyEarned(credited - money);
    }
    if (moneyAddedHook_) moneyAddedHook_();
    Progress::Send(EventID::RefreshDataUI);
    Progress::Send(EventID::RefreshStudyUI);
}

// Returns the balance an add would lead to, not the amount credited, and changes nothing. Unlike
// CollectableMoney it does not allow for money on the way.
double DataManager::GetAddMoney(double value) const {
    const double capacity = CurCapacity();
    const double money = Money();
    if (money >= capacity) return money;
    const double sum = money + value;
    return sum >= capacity ? capacity : sum;
}

double DataManager::CollectableMoney(double value) const {
    // Also turns away NaN, and guarantees the clamp below an upper bound that is not under its
    // lower one, which std::clamp requires.
    if (!(value > 0)) return 0.0;
    // With capacity 1000, 700 in the wallet and 200 on the way, 100 is free: a reward of 250
    // yields 100 and one of 50 yields 50. Negative room becomes 0.
    const double room = CurCapacity() - Money() - moneyOnTheWay_;
    return std::clamp(room, 0.0, value);
}

void DataManager::NoteMoneyOnTheWay(double delta) {
    // The floor keeps an unmatched landing from creating room: 30 on the way less 50 gives 0, not
    // -20.
    moneyOnTheWay_ = std::max(0.0, moneyOnTheWay_ + delta);
}

// The balance is not compared with the price here, so the caller must have checked that it
// suffices.
void DataManager::UseMoney(double value) {
    SetMoney(Money() - value);
    Progress::Send(EventID::RefreshDataUI);
}

void DataManager::AddDiamond(double value) {
    SetDiamond(Diamond() + value);
    Progress::Send(EventID::RefreshDataUI);
}

void DataManager::UseDiamond(double value) {
    SetDiamond(Diamond() - value);
    Progress::Send(EventID::RefreshDataUI);
}

// --- calendar ---

// A last-seen time ahead of the clock (the clock set back) counts as now: no offline time, and
// no day that begins twice.
double DataManager::GetRealLiXianTime() const {
    return WallTimer::ElapsedSince(UserData::LastTime);
}

double DataManager::GetLixianTime() const {
    // Seconds become minutes before the cap: 1800 seconds give 30, while 5400 seconds give 90 and
    // are cut to 60.
    const double minutes = GetRealLiXianTime() / 60.0;
    return minutes > kMaxOfflineMinutes ? kMaxOfflineMinutes : minutes;
}

bool DataManager::BoolNewDays() const {
    return DayOfMonth(Progress::NowOle()) != DayOfMonth(WallTimer::StartDate(UserData::LastTime));
}

void DataManager::AddNowDaily() {
    const int day = NowDaily() + 1;
    SetNowDaily(day);
    Platform::Log::Info("今天是第" + std::to_string(day) + "天");
    // Keeps the counter within the cycle: from day 7 the step first stores and logs 8, then puts 7
    // back. Starting again at day 1 is left to AdvanceDaily.
    if (day > kDailyCycleDays - 1) SetNowDaily(kDailyCycleDays);
}

void DataManager::ResetNowDaily() {
    SetNowDaily(1);
}

void DataManager::AdvanceDaily() {
    const int day = NowDaily();
    if (!Progress::GetBool(UserData::DailyBonus + std::to_string(day))) return;
    if (day != kDailyCycleDays) {
        AddNowDaily();
        return;
    }
    // The flags have to go along with the counter. If day 1 still counted as taken from the last
    // cycle, the next call would move straight on to day 2.
    ResetDailyBool();
    ResetNowDaily();
}

void DataManager::ResetDailyBool() {
    // Counts from 1 through 7 because the day number itself is the suffix of the stored key, the
    // same one AdvanceDaily reads.
    for (int n = 1; n <= kDailyCycleDays; ++n)
        Progress::SetBool(UserData::DailyBonus + std::to_string(n), false);
}

} // namespace Quillon
