#pragma once
// One skill row of a staff card: the skill's icon and name, the tier from which it works, its
// value now and at the next staff level, and a lock while the staff member is below that tier.
// A skill that is the same at every staff level does nothing for this member: its row is hidden.
#include "data/DataIDs.h"
#include "platform/engine/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillon::Platform {
class GameObject;
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class StaffData;

class Page_LevelUp_Staff : public Platform::Component {
public:
    int Index = 1;
    StaffSkillType SkillType = StaffSkillType::IncreasedRevenue;
    int LockLevel = 1;
    StaffData* staffData = nullptr;

    Platform::Text* Text_StaffImprove = nullptr;
    Platform::GameObject* Transform_Lock = nullptr;
    Platform::Image* Image_StaffIcon = nullptr;
    Platform::Image* Image_StaffLockIcon = nullptr;
    Platform::Text* Text_StaffLockPercent = nullptr;
    Platform::Text* Text_StaffSkillName = nullptr;
    float SlotY = 0.0f; // where the row was laid out; visible rows fill these slots top down

    void Init(StaffData* data);
    void updateInfo();
    bool IsUnLock() const;

    // The value of the row's skill at the staff's level and at the next one.
    int CurValue() const;
    int NextValue() const;

    // True when the skill differs between some staff levels, i.e. the row has something to show.
    bool HasEffect() const;
    static bool Changes(const std::vector<int32_t>& values);
    // "+10%", or "+10% → +15%" while the next level raises it; reductions read "-4%", nothing reads "0%".
    std::string ValueText() const;

    // Initialises every row with the staff record, hides the rows without effect and stacks the
    // rest in the top slots so no gap is left.
    static void ShowRows(const std::vector<Page_LevelUp_Staff*>& rows, StaffData* data);

    // Builds a row under `parent` (one of the staff card's four).
    static Page_LevelUp_Staff* Create(Platform::GameObject* parent, int index, StaffSkillType type,
                                      int lockLevel, float y);
};

} // namespace Quillon
