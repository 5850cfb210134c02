#pragma once
// One upgrade item of a building (table "BuildingItem"): unit price, efficiency, an extra
// station, a queue place or a desk place, bought level by level from the upgrade panel.
#include "data/BaseData.h"
#include "data/DataIDs.h"
#include "data/StoredKey.h"
#include "data/UserData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class BuildingItemData : public BaseData {
public:
    static constexpr const char* kTypeName = "BuildingItemData";
    using IDEnum = BuildingItemID;

    std::string Name;
    std::string Des; // may hold "**", replaced by the building's bonus on the panel
    std::string IconName;
    // 1 unit price (revenue %), 2 efficiency (work-speed %), 3 one more station,
    // 5 one more queue place, 6 one more desk place.
    int32_t Type = 0;
    int32_t Value = 0;
    std::vector<int32_t> Price; // per item level; its length is the maximum level
    int32_t JustSkip = 0;       // 1: must be at its maximum before the building can rank up
    // The building the item belongs to. The upgrade panel and the building's hint also assign
    // it at run time from the building that shows the item.
    std::string BuildingID;

    int Level() const;
    void SetLevel(int level);
    int MaxLevel() const { return static_cast<int>(Price.size()); }
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    // Price of the next level after the building's research price cut; the last price once
    // at the maximum.
    int32_t CurPrice() const;
    // The building-wide counts of queue and desk places, shared by all its items.
    int QueueNum() const;
    void SetQueueNum(int value);
    int PassNum() const;
    void SetPassNum(int value);

    // One level up, applying the item's effect; `back` runs last when given.
    void DoLevelUp(const std::function<void()>& back = {});

private:
    StoredKey levelKey_{UserData::BuildingItemLv};
};

} // namespace Quillon
