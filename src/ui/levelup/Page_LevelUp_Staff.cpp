#include "ui/levelup/Page_LevelUp_Staff.h"

#include "core/Util.h"
#include "data/StaffData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

using namespace PanelKit;

void Page_LevelUp_Staff::Init(StaffData* data) {
    staffData = data;
    updateInfo();
}

int Page_LevelUp_Staff::CurValue() const {
    if (!staffData) return 0;
    switch (SkillType) {
    case StaffSkillType::IncreasedRevenue:
        return staffData->CurRevenueBuff();
    case StaffSkillType::ReduceCosts:
        return staffData->CurPriceBuff();
    case StaffSkillType::AccelerateSpeed:
        return staffData->CurWorkSpeedBuff();
    case StaffSkillType::ReduceTime:
        return staffData->CurBuildTimeBuff();
    case StaffSkillType::IncreaseCapacity:
        return staffData->CurIncreaseCapacityBuff();
    case StaffSkillType::ReduceLevelUpBuff:
        return staffData->CurLevelUpBuff();
    }
    return 0;
}

int Page_LevelUp_Staff::NextValue() const {
    if (!staffData) return 0;
    switch (SkillType) {
    case StaffSkillType::IncreasedRevenue:
        return staffData->NextRevenueBuff();
    case StaffSkillType::ReduceCosts:
        return staffData->NextPriceBuff();
    case StaffSkillType::AccelerateSpeed:
        return staffData->NextWorkSpeedBuff();
    case StaffSkillType::ReduceTime:
        return staffData->NextBuildTimeBuff();
    case StaffSkillType::IncreaseCapacity:
        return staffData->NextIncreaseCapacityBuff();
    case StaffSkillType::ReduceLevelUpBuff:
        return staffData->NextLevelUpBuff();
    }
    return 0;
}

void Page_LevelUp_Staff::updateInfo() {
    if (!staffData) return;
    const std::string* icon = nullptr;
    switch (Index) {
    case 1:
        icon = &staffData->IconItem1Name;
        break;
    case 2:
        icon = &staffData->IconItem2Name;
        break;
    case 3:
        icon = &staffData->IconItem3Name;
        break;
    case 4:
        icon = &staffData->IconItem4Name;
        break;
    default:
        break;
    }
    if (icon) {
        UtilExtension::SetIcon(Image_StaffIcon, *icon);
        UtilExtension::SetIcon(Image_StaffLockIcon, *icon);
    }
    if (Text_StaffLockPercent) Text_StaffLockPercent->SetText(Loc("Tier") + " " + std::to_string(LockLevel));
    if (Text_StaffImprove) {
        if (staffData->IsMaxLevel()) {
            const auto& list = staffData->GetStaffSkill(SkillType);
            const int last = list.size() > 5 ? list[5] : (list.empty() ? 0 : list.back());
            Text_StaffImprove->SetText(std::to_string(last) + "%");
        } else {
            Text_StaffImprove->SetText(std::to_string(CurValue()) + "% > " + std::to_string(NextValue()) +
                                       "%");
        }
    }
    SetActive(Transform_Lock, !IsUnLock());
}

bool Page_LevelUp_Staff::IsUnLock() const {
    return staffData && staffData->Level() >= LockLevel;
}

Page_LevelUp_Staff* Page_LevelUp_Staff::Create(Platform::GameObject* parent, int index, StaffSkillType type,
                                               int lockLevel, float y) {
    Platform::Image* bg = Picture(
        parent,
        {.name = "Staff" + std::to_string(index), .sprite = "Row_Bg", .size = {960, 120}, .pos = {0, y}});
    Platform::GameObject* row = bg->gameObject();
    auto* self = row->AddComponent<Page_LevelUp_Staff>();
    self->Index = index;
    self->SkillType = type;
    self->LockLevel = lockLevel;
    self->Image_StaffIcon = Picture(row, {.name = "Image_StaffIcon",
                                          .sprite = "",
                                          .atlas = "IconAtlas",
                                          .anchor = {0.0f, 0.5f},
                                          .size = {90, 90},
                                          .pos = {75, 0}});
    self->Text_StaffImprove = Label(row, {.name = "Text_StaffImprove",
                                          .fontSize = 44,
                                          .size = {520, 80},
                                          .pos = {20, 0},
                                          .align = Platform::TextAnchor::MiddleLeft,
                                          .bold = true});
    self->Text_StaffLockPercent = Label(row, {.name = "Text_StaffLockPercent",
                                              .fontSize = 36,
                                              .anchor = {1.0f, 0.5f},
                                              .size = {220, 70},
                                              .pos = {-130, 0},
                                              .color = kInkSoft,
                                              .bold = true});
    // Locked: the row is veiled, its icon greyed, a padlock beside the tier it opens at.
    Platform::Image* lock = Picture(row, {.name = "Transform_Lock",
                                          .sprite = "White",
                                          .size = {960, 120},
                                          .color = {0.30f, 0.26f, 0.24f, 0.38f}});
    self->Transform_Lock = lock->gameObject();
    self->Image_StaffLockIcon = Picture(self->Transform_Lock, {.name = "Image_StaffLockIcon",
                                                               .sprite = "",
                                                               .atlas = "IconAtlas",
                                                               .anchor = {0.0f, 0.5f},
                                                               .size = {90, 90},
                                                               .pos = {75, 0}});
    self->Image_StaffLockIcon->material = "gray_mat";
    Picture(self->Transform_Lock,
            {.name = "Lock", .sprite = "Lock", .anchor = {1.0f, 0.5f}, .size = {70, 70}, .pos = {-250, 0}});
    return self;
}

} // namespace Quillon
