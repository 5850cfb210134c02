#pragma once
// The balancing tables and the wallet. The eight tables are read once at start-up into lists
// that keep the file's row order and are never reloaded; every caller that looks a record up
// gets the same shared object. The wallet (money, diamonds, vault capacity, income speed,
// offline time, the daily counter) lives in the stored settings and is re-read on every call.
#include "core/ManagerSingleton.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/IAPData.h"
#include "data/Progress.h"
#include "data/RowIndex.h"
#include "data/SpecialBuildingData.h"
#include "data/StaffData.h"
#include "data/StudyItemData.h"
#include "data/StudyUIData.h"
#include "data/TaskData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class DataManager : public ManagerSingleton<DataManager> {
public:
    static constexpr const char* kSingletonName = "DataManager";

    void OnSingletonInit() override;

    // --- lookups: the first row whose ID matches exactly, or nullptr with a warning ---
    BuildingData* GetBuildingData(BuildingID id) { return GetBuildingData(EnumName(id)); }
    BuildingData* GetBuildingData(std::string_view id) { return GetData(id, _BuildingDatas, buildingIndex_); }
    BuildingItemData* GetBuildingItemData(BuildingItemID id) { return GetBuildingItemData(EnumName(id)); }
    BuildingItemData* GetBuildingItemData(std::string_view id) {
        return GetData(id, _BuildingItemDatas, buildingItemIndex_);
    }
    IAPData* GetIAPData(IAPID id) { return GetIAPData(EnumName(id)); }
    IAPData* GetIAPData(std::string_view id) { return GetData(id, _IAPDatas, iapIndex_); }
    SpecialBuildingData* GetSpecialBuildingData(SpecialBuildingID id) {
        return GetSpecialBuildingData(EnumName(id));
    }
    SpecialBuildingData* GetSpecialBuildingData(std::string_view id) {
        return GetData(id, _SpecialBuildingDatas, specialBuildingIndex_);
    }
    StaffData* GetStaffData(StaffID id) { return GetStaffData(EnumName(id)); }
    StaffData* GetStaffData(std::string_view id) { return GetData(id, _StaffDatas, staffIndex_); }
    StudyItemData* GetStudyItemData(StudyItemID id) { return GetStudyItemData(EnumName(id)); }
    StudyItemData* GetStudyItemData(std::string_view id) {
        return GetData(id, _StudyItemDatas, studyItemIndex_);
    }
    StudyUIData* GetStudyUIData(StudyUIID id) { return GetStudyUIData(EnumName(id)); }
    StudyUIData* GetStudyUIData(std::string_view id) { return GetData(id, _StudyUIDatas, studyUIIndex_); }
    TaskData* GetTaskData(TaskID id) { return GetTaskData(EnumName(id)); }
    TaskData* GetTaskData(std::string_view id) { return GetData(id, _TaskDatas, taskIndex_); }

    // The lists themselves; callers iterate them and must not change their rows' order.
    std::vector<BuildingData>& GetAllBuildingData() { return _BuildingDatas; }
    std::vector<BuildingItemData>& GetAllBuildingItemData() { return _BuildingItemDatas; }
    std::vector<IAPData>& GetAllIAPData() { return _IAPDatas; }
    std::vector<SpecialBuildingData>& GetAllSpecialBuildingData() { return _SpecialBuildingDatas; }
    std::vector<StaffData>& GetAllStaffData() { return _StaffDatas; }
    std::vector<StudyItemData>& GetAllStudyItemData() { return _StudyItemDatas; }
    std::vector<StudyUIData>& GetAllStudyUIData() { return _StudyUIDatas; }
    std::vector<TaskData>& GetAllTaskData() { return _TaskDatas; }
    std::vector<StudyItemData>& StudyItemDatas() { return _StudyItemDatas; }
    std::vector<StudyUIData>& StudyUIDatas() { return _StudyUIDatas; }

    template <class T>
    static T* GetData(std::string_view id, std::vector<T>& datas, const RowIndex<T>& index) {
        if (T* row = index.Find(id, datas)) return row;
        ReportMissing(id, T::kTypeName);
        return nullptr;
    }
    // The ID of the first shop product whose ProductID matches, or nothing.
    std::optional<std::string> GetID(std::string_view iAPID) const;

    // --- wallet ---
    double Money() const;
    void SetMoney(double value);
    double Diamond() const;
    void SetDiamond(double value);
    int ResearcherNum() const;
    int WorkerNum() const { return 1; }
    int MapLevel() const;
    int NowDaily() const;
    void SetNowDaily(int value);
    // The vault's capacity at its level, and at its next level (its own from level 10 on).
    // While the vault is not built there is no capacity: 0.
    double CurCapacity() const;
    double NextCapacity() const;
    // Money per minute of every built building's stations together.
    double AllBuildIncomeSpeed();
    // 2 while double income runs, else 1.
    double FinanceBuffNum() const;

    bool IsFullMoney() const;
    void AddMoney(double value);
    double GetAddMoney(double value) const;
    // What a capped add of `value` would really credit now, counting the money still on its
    // way to the wallet (rewards the HUD credits when their coins land): 0 to `value`.
    double CollectableMoney(double value) const;
    // Whether the vault would cap a reward of `value` (a positive reward of which not all fits).
    bool VaultCaps(double value) const { return value > 0 && CollectableMoney(value) < value; }
    // Money granted but not yet credited: the HUD notes a reward when its coins burst (+) and
    // again when they land (-), so that what a panel offers next leaves room for it.
    double MoneyOnTheWay() const { return moneyOnTheWay_; }
    void NoteMoneyOnTheWay(double delta);
    void UseMoney(double value);
    void AddDiamond(double value);
    void UseDiamond(double value);

    // --- calendar ---
    // Offline minutes since "LastTime", at most 60 (negative when the clock went back).
    double GetLixianTime() const;
    // Seconds since "LastTime", uncapped.
    double GetRealLiXianTime() const;
    bool BoolNewDays() const;
    void AddNowDaily();
    void ResetNowDaily();
    void ResetDailyBool();
    // The cycle's step on a new day: a taken reward below day 7 moves to the next day; a taken
    // day 7 starts the cycle again at day 1 with every flag cleared. An untaken day stays.
    void AdvanceDaily();

    // The number of unlocked stations of a building, supplied by the map once it exists; until
    // then every built building counts one station.
    using StationCounter = std::function<int(const BuildingData&)>;
    void SetStationCounter(StationCounter counter) {
        stationCounter_ = std::move(counter);
        NoteStationsChanged();
    }
    // What the station counter answers may have changed (a station unlocked or locked, a
    // building's stations collected, the map gone): the income is counted again.
    static void NoteStationsChanged();
    // Called after every capped money add (the tutorial checks whether a step is due).
    void SetMoneyAddedHook(std::function<void()> hook) { moneyAddedHook_ = std::move(hook); }

    // Replaces the tables (tests and tools load their own rows).
    void LoadTables();

private:
    static void ReportMissing(std::string_view id, std::string_view typeName);
    BuildingData* Vault();
    const BuildingData* Vault() const;

    std::vector<BuildingData> _BuildingDatas;
    std::vector<BuildingItemData> _BuildingItemDatas;
    std::vector<IAPData> _IAPDatas;
    std::vector<SpecialBuildingData> _SpecialBuildingDatas;
    std::vector<StaffData> _StaffDatas;
    std::vector<StudyItemData> _StudyItemDatas;
    std::vector<StudyUIData> _StudyUIDatas;
    std::vector<TaskData> _TaskDatas;
    // The lookups by ID of the lists above.
    RowIndex<BuildingData> buildingIndex_;
    RowIndex<BuildingItemData> buildingItemIndex_;
    RowIndex<IAPData> iapIndex_;
    RowIndex<SpecialBuildingData> specialBuildingIndex_;
    RowIndex<StaffData> staffIndex_;
    RowIndex<StudyItemData> studyItemIndex_;
    RowIndex<StudyUIData> studyUIIndex_;
    RowIndex<TaskData> taskIndex_;
    StationCounter stationCounter_;
    // AllBuildIncomeSpeed as last counted: the buildings' figures follow the store (its stamp),
    // their stations the station revision.
    struct IncomeCount {
        Progress::StoreStamp stamp;
        uint64_t stations = 0;
        double total = 0.0;
    };
    std::optional<IncomeCount> income_;
    std::function<void()> moneyAddedHook_;
    double moneyOnTheWay_ = 0.0;
};

} // namespace Quillon
