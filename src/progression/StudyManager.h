#pragma once
// Research in progress: starts items into the researcher slots, completes them on the wall
// clock (one per frame, also for items that became due while the game was closed) and answers
// the research panels' questions. The running list survives restarts in "StudyData".
#include "core/ManagerSingleton.h"
#include "data/StudyItemData.h"
#include "data/StudyUIData.h"

#include <optional>
#include <vector>

namespace Quillon {

enum class StudyItemState { NoDependy = 0, CanStudy = 1, Studying = 2, OverStudy = 3 };

class StudyManager : public ManagerSingleton<StudyManager> {
public:
    static constexpr const char* kSingletonName = "StudyManager";

    void OnSingletonInit() override;
    void Update() override;

    // The research in progress, in start order (copies of the table's records, matched by ID).
    const std::vector<StudyItemData>& StudyingItemList() const { return _studyDatas; }

    bool DoStudy(StudyItemData* data);
    void CompleteByDiamond(StudyItemData* data, int diamond);
    void OnBuildComplete(StudyItemData* data);
    bool SetResearcher(StudyItemData* data);
    void RecycleResearcher(StudyItemData* data);

    // The running item that ends soonest (earliest started on ties), or nullptr.
    StudyItemData* GetMinTimerWorkdingStudy();
    // The running items whose in-progress flag is set; nothing while none runs.
    std::optional<std::vector<StudyItemData*>> GetTimerWorkdingStudy();
    bool CanStudy() const;
    bool CanStudyFinishNow() const;

    std::vector<StudyItemData*> GetStudyItemDatasList(const StudyUIData& page) const;
    int StudyItemNum(const StudyUIData& page) const;
    int CurOverStudyItemNum(const StudyUIData& page) const;
    StudyItemState GetStudyItemState(const StudyItemData& data) const;
    bool IsRunning(const std::string& id) const;

private:
    void SaveStudyList();
    void Restore();
    void BindCompletion(StudyItemData& data);
    StudyItemData* TableRecord(const std::string& id) const;

    std::vector<StudyItemData> _studyDatas;
    std::vector<StudyItemData>* _allStudyDatas = nullptr;
};

} // namespace Quillon
