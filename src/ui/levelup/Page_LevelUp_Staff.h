#pragma once
// One skill row of a staff card: the skill's icon, the tier from which it works, its value now
// and at the next staff level, and a lock while the staff member is below that tier.
#include "data/DataIDs.h"
#include "platform/engine/Component.h"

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

    void Init(StaffData* data);
    void updateInfo();
    bool IsUnLock() const;

    // The value of the row's skill at the staff's level and at the next one.
    int CurValue() const;
    int NextValue() const;

    // Builds a row under `parent` (one of the staff card's four).
    static Page_LevelUp_Staff* Create(Platform::GameObject* parent, int index, StaffSkillType type,
                                      int lockLevel, float y);
};

} // namespace Quillon
