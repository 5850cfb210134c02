#pragma once
// One staged goal (table "Task"): reach a building or item level, then collect money or
// diamonds.
#include "data/BaseData.h"
#include "data/DataIDs.h"

#include <cstdint>
#include <string>

namespace Quillon {

class TaskData : public BaseData {
public:
    static constexpr const char* kTypeName = "TaskData";
    using IDEnum = TaskID;

    std::string Des;
    int32_t Type = 0; // 1 or 2: level of building TargetID; 3: level of item TargetID
    std::string TargetID;
    int32_t NeedCount = 0;
    int32_t RewardType = 0; // 1 money, otherwise diamonds
    int32_t Reward = 0;
    std::string BuildingID; // where the task's "go" button leads
    int32_t StateID = 0;    // the task stage it belongs to

    int CurCount() const;
    bool IsReady2Complete() const { return CurCount() >= NeedCount; }
    bool IsCompleted() const; // reward taken
    void OnTaskComplete();
};

} // namespace Quillon
