/*
 * Runs research on a list of copies, matched by ID to the shared table records. DoStudy takes a
 * slot through SetResearcher, marks the start and binds the completion callback. Update later
 * finds a copy whose time is up and fires that callback, which leads to OnBuildComplete and,
 * through RecycleResearcher, frees the slot; CompleteByDiamond takes the same way out early. The
 * list is stored when a slot is taken or freed, and OnSingletonInit reads it back once the table
 * is linked.
 */
#include "progression/StudyManager.h"

#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "data/Progress.h"
#include "data/RecordJson.h"
#include "data/Serialization.h"
#include "data/UserData.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Quillon {

StudyManager* GameEntry::Study() {
    return StudyManager::Instance();
}

void StudyManager::OnSingletonInit() {
    // The table must be linked before Restore, which looks up each stored ID in it; without the
    // table every stored item would be dropped as unknown.
    if (DataManager* data = GameEntry::Data()) _allStudyDatas = &data->GetAllStudyItemData();
    Restore();
}

// Returns a pointer into the table itself, so changes made through it reach the shared record. An
// unknown ID or an unlinked table gives nullptr.
StudyItemData* StudyManager::TableRecord(const std::string& id) const {
    if (!_allStudyDatas) return nullptr;
    for (StudyItemData& row : *_allStudyDatas)
        if (row.ID == id) return &row;
    return nullptr;
}

// Both the running copy and the table's shared record complete through this manager, so a
// panel holding either one sees the same callback.
void StudyManager::BindCompletion(StudyItemData& data) {
    // The callback captures only the manager and is handed the item when it fires, so it stays
    // valid when the running list moves its elements.
    auto complete = [this](StudyItemData* item) { OnBuildComplete(item); };
    data.OnComplete = complete;
    if (StudyItemData* shared = TableRecord(data.ID)) shared->OnComplete = complete;
}

void StudyManager::Restore() {
    GameDataManager* store = GameEntry::GameData();
    if (!store || !store->HasKey(UserData::StudyData)) return;
    auto stored = store->GetObject<Serialization<StudyItemData>>(UserData::StudyData);
    _studyDatas.clear();
    for (StudyItemData& item : stored.Data) {
        // An item without a table record is left out of the running list, so it takes no slot and
        // is gone from the store after the next save.
        if (!TableRecord(item.ID)) {
            Platform::Log::Error("研究数据中有未知的研究 <color=red>" + item.ID + "</color>, 已跳过");
            continue;
        }
        _studyDatas.push_back(std::move(item));
    }
    for (StudyItemData& item : _studyDatas) {
        BindCompletion(item);
        // Announces each restored item with the same event that a fresh start sends.
        Progress::Send(EventID::DoStudy, {item.ID});
    }
}

void StudyManager::SaveStudyList() {
    if (GameDataManager* store = GameEntry::GameData())
        store->SetObject(UserData::StudyData, Serialization<StudyItemData>(_studyDatas));
}

bool StudyManager::SetResearcher(StudyItemData* data) {
    DataManager* tables = GameEntry::Data();
    const int slots = tables ? tables->ResearcherNum() : 1;
    // With 2 slots and 1 item running, the new one is appended and stored; with 2 running, the
    // call fails and asks for the queue-full panel. Without a data manager there is 1 slot. `data`
    // must not be null, which DoStudy checks beforehand.
    if (static_cast<int>(_studyDatas.size()) < slots) {
        _studyDatas.push_back(*data);
        SaveStudyList();
        return true;
    }
    StudyItemData* soonest = GetMinTimerWorkdingStudy();
    // The panel is given the ID of the item that will free a slot first; it is empty only when
    // nothing runs, which means there are no slots at all.
    RequestPanel("Page_UnLockBuilding_QueueIsFull", UILevel::PopUp, soonest ? soonest->ID : std::string());
    return false;
}

bool StudyManager::DoStudy(StudyItemData* data) {
    if (!data) return false;
    // A second start of a running or finished item would run it twice and take a second slot.
    if (data->IsStudied() || IsRunning(data->ID)) {
        Platform::Log::Warning("研究 <color=red>" + data->ID + "</color> 已在进行或已完成, 不再开始");
        return false;
    }
    // Everything below relies on a slot having been taken, so a refused start leaves the item
    // unmarked and undated.
    if (!SetResearcher(data)) return false;
    Progress::Send(EventID::DoStudy, {data->ID});
    data->SetInBuilding(true);
    data->SetBuildDate(Progress::NowOle());
    BindCompletion(*data);
    // SetResearcher has just appended its copy, so the last element is this item. The caller's
    // object and the copy are separate and each needs the callback.
    BindCompletion(_studyDatas.back());
    Progress::Send(EventID::RefreshStudyBtnProgress);
    return true;
}

bool StudyManager::IsRunning(const std::string& id) const {
    return std::any_of(_studyDatas.begin(), _studyDatas.end(),
                       [&](const StudyItemData& d) { return d.ID == id; });
}

void StudyManager::RecycleResearcher(StudyItemData* data) {
    if (!data) return;
    // The ID is copied first because `data` may point into the list, where the erase would shift
    // or destroy the element it refers to.
    const std::string id = data->ID;
    auto it = std::find_if(_studyDatas.begin(), _studyDatas.end(),
                           [&](const StudyItemData& d) { return d.ID == id; });
    if (it != _studyDatas.end()) _studyDatas.erase(it);
    SaveStudyList();
    Progress::Send(EventID::RefreshStudyBtnProgress);
}

void StudyManager::OnBuildComplete(StudyItemData* data) {
    if (!data) return;
    // `data` may be an element of the running list, which the recycle below changes.
    StudyItemData item = *data;
    item.DoStudy();
    // The reductions gathered for this run are cleared on the shared record, so they do not carry
    // over once it has ended.
    if (StudyItemData* shared = TableRecord(item.ID)) {
        shared->AdTimes = 0;
        shared->Diamond_reduce = 0;
    }
    RecycleResearcher(&item);
}

void StudyManager::CompleteByDiamond(StudyItemData* data, int diamond) {
    if (!data) return;
    // A research that has already ended (a panel still showing its last price) is neither paid
    // for nor completed a second time.
    if (data->IsStudied() || !IsRunning(data->ID)) {
        Platform::Log::Warning("研究 <color=red>" + data->ID + "</color> 已经结束, 不再用钻石完成");
        return;
    }
    if (DataManager* tables = GameEntry::Data()) tables->UseDiamond(diamond);
    // Completion goes through the same path as a timed end, so the slot is freed and the list
    // stored in the same way.
    OnBuildComplete(data);
}

void StudyManager::Update() {
    for (StudyItemData& item : _studyDatas) {
        if (item.RemainingTime() > 0) continue;
        // Completing erases from the list this loop walks, so the callback gets a copy and the
        // loop must return straight after; going on would use invalid iterators. Three items that
        // came due while the game was closed therefore finish over three calls.
        StudyItemData due = item;
        if (due.OnComplete)
            due.OnComplete(&due);
        else
            OnBuildComplete(&due);
        return; // one completion per frame
    }
}

StudyItemData* StudyManager::GetMinTimerWorkdingStudy() {
    StudyItemData* best = nullptr;
    int bestTime = 0;
    for (StudyItemData& item : _studyDatas) {
        const int remaining = item.RemainingTime();
        // The strict comparison keeps the earlier item on a tie: with 30, 10 and 10 left, the
        // second wins. The pointer returned refers into the running list and is good only until
        // that list changes.
        if (!best || remaining < bestTime) {
            best = &item;
            bestTime = remaining;
        }
    }
    return best;
}

std::optional<std::vector<StudyItemData*>> StudyManager::GetTimerWorkdingStudy() {
    // An empty list gives no value, whereas running items without the flag give an empty vector;
    // callers must tell the two apart.
    if (_studyDatas.empty()) return std::nullopt;
    std::vector<StudyItemData*> running;
    for (StudyItemData& item : _studyDatas)
        if (item.InBuilding()) running.push_back(&item);
    return running;
}

bool StudyManager::CanStudy() const {
    if (!_allStudyDatas) return false;
    return std::any_of(_allStudyDatas->begin(), _allStudyDatas->end(), [](const StudyItemData& d) {
        // Looks at dependencies, money and completion only. Whether a slot is free is settled
        // later, in SetResearcher.
        return d.BoolEnoughDependy() && d.EnoughMoney() && !d.IsStudied();
    });
}

bool StudyManager::CanStudyFinishNow() const {
    DataManager* tables = GameEntry::Data();
    if (!_allStudyDatas || !tables) return false;
    const double diamonds = tables->Diamond();
    // Goes through the table's records rather than the running copies; a price equal to the
    // balance counts as affordable.
    return std::any_of(_allStudyDatas->begin(), _allStudyDatas->end(), [&](const StudyItemData& d) {
        return d.InBuilding() && Second2Diamond(d.RemainingTime()) <= diamonds;
    });
}

std::vector<StudyItemData*> StudyManager::GetStudyItemDatasList(const StudyUIData& page) const {
    std::vector<StudyItemData*> items;
    if (!_allStudyDatas) return items;
    // The pointers refer to the table's own records, in table order.
    for (StudyItemData& row : *_allStudyDatas)
        if (row.StudyID == page.StudyID) items.push_back(&row);
    return items;
}

int StudyManager::StudyItemNum(const StudyUIData& page) const {
    return static_cast<int>(GetStudyItemDatasList(page).size());
}

int StudyManager::CurOverStudyItemNum(const StudyUIData& page) const {
    int count = 0;
    for (const StudyItemData* item : GetStudyItemDatasList(page))
        if (item->IsStudied()) ++count;
    return count;
}

StudyItemState StudyManager::GetStudyItemState(const StudyItemData& data) const {
    // The order decides which state wins: a finished item is reported as finished whatever its
    // other flags, and an unmet dependency comes before the in-progress flag.
    if (data.IsStudied()) return StudyItemState::OverStudy;
    if (!data.BoolEnoughDependy()) return StudyItemState::NoDependy;
    if (data.InBuilding()) return StudyItemState::Studying;
    return StudyItemState::CanStudy;
}

} // namespace Quillon
