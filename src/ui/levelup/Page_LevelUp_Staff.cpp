/*
 * Fills the skill rows of a staff card from one staff record. Create builds a row with its preset
 * type, tier and position; ShowRows then passes the record to each row through Init, which works
 * out the lock tier and calls updateInfo to write icons, texts and the lock. Rows whose skill
 * never changes are hidden and the others move up into the free slots. A row keeps only a pointer
 * to the record and writes its texts when updateInfo runs, so a new staff level shows after the
 * next updateInfo or Init.
 */
#include "ui/levelup/Page_LevelUp_Staff.h"

#include "core/Util.h"
#include "data/StaffData.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/PanelKit.h"

#include <algorithm>

namespace Quillon {

using namespace PanelKit;

namespace {

// The final return serves a value outside the listed cases, which then reads as the revenue skill.
// With no default label, a compiler can warn when a new skill type is left out of the switch.
const char* SkillNameKey(StaffSkillType type) {
    switch (type) {
    case StaffSkillType::IncreasedRevenue:
        return "员工技能利润";
    case StaffSkillType::ReduceCosts:
        return "员工技能价格";
    case StaffSkillType::AccelerateSpeed:
        return "员工技能速度";
    case StaffSkillType::ReduceTime:
        return "员工技能建造";
    case StaffSkillType::IncreaseCapacity:
        return "员工技能容量";
    case StaffSkillType::ReduceLevelUpBuff:
        return "员工技能升级";
    }
    return "员工技能利润";
}

// Picks the sign that ValueText puts before the number, so the record is expected to give
// reductions as positive amounts: 4 for ReduceCosts reads "-4%".
bool Reduces(StaffSkillType type) {
    return type == StaffSkillType::ReduceCosts || type == StaffSkillType::ReduceTime ||
           type == StaffSkillType::ReduceLevelUpBuff;
}

} // namespace

// Can run again on the same row for another record. With a null record the tier stays as it was
// and updateInfo returns early, so the old texts remain.
void Page_LevelUp_Staff::Init(StaffData* data) {
    staffData = data;
    // The padlock sits on the tier where the skill starts to work for this member; the row's
    // preset tier is kept only when the tables give no such level.
    if (staffData) {
        const auto& values = staffData->GetStaffSkill(SkillType);
        // The list index is used as the staff level, and entry 0 is the base the others are
        // compared with. For {0, 0, 0, 5, 5} the first different entry is at index 3, so LockLevel
        // becomes 3. An empty or one-entry list never enters the loop.
        for (size_t level = 1; level < values.size(); ++level)
            if (values[level] != values[0]) {
                LockLevel = static_cast<int>(level);
                // Stops at the first difference; without it the last level that differs from the
                // base would become the tier.
                break;
            }
    }
    updateInfo();
}

// Comparing with the first entry is enough to find any difference: {0, 0, 5} gives true, {5, 5}
// false. An empty list gives false, and front() is not reached because the loop body does not run.
bool Page_LevelUp_Staff::Changes(const std::vector<int32_t>& values) {
    for (int32_t v : values)
        if (v != values.front()) return true;
    return false;
}

// False without a record, so ShowRows(rows, nullptr) hides every row.
bool Page_LevelUp_Staff::HasEffect() const {
    return staffData && Changes(staffData->GetStaffSkill(SkillType));
}

// Joins the sign from Reduces with CurValue and NextValue. A cost skill going from 0 to 4 reads
// "0% → -4%", since zero takes no sign; equal values give a single number.
std::string Page_LevelUp_Staff::ValueText() const {
    const std::string sign = Reduces(SkillType) ? "-" : "+";
    const auto percent = [&sign](int v) { return (v == 0 ? "" : sign) + std::to_string(v) + "%"; };
    if (!staffData) return "";
    if (staffData->IsMaxLevel()) {
        const auto& list = staffData->GetStaffSkill(SkillType);
        // At the top level there is no next value, so the number comes straight from the table:
        // entry 5, or the last one if the list is shorter (index 3 for four entries). The empty
        // test has to come first, because size() - 1 would wrap around on an empty list.
        return percent(list.empty() ? 0 : list[std::min<size_t>(5, list.size() - 1)]);
    }
    const int now = CurValue();
    const int next = NextValue();
    return now == next ? percent(now) : percent(now) + " → " + percent(next);
}

// Expects non-null rows ordered from top to bottom. If the second of four has no effect, the third
// row takes rows[1]->SlotY and the fourth rows[2]->SlotY. slot never runs ahead of the current
// row, so the index stays in range.
void Page_LevelUp_Staff::ShowRows(const std::vector<Page_LevelUp_Staff*>& rows, StaffData* data) {
    size_t slot = 0;
    for (Page_LevelUp_Staff* row : rows) {
        row->Init(data);
        const bool shown = row->HasEffect();
        // Also brings back a row that was hidden for an earlier staff member.
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        // SlotY keeps the laid-out position and is not changed here, so repeated calls with other
        // records start from the same slots. Reading the current position instead would make the
        // rows drift.
        Platform::RectOf(row->gameObject())->SetAnchoredPositionY(rows[slot]->SlotY);
        ++slot;
    }
}

// Gives 0 without a record or for an unlisted type, which ValueText shows as "0%".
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

// Must map each skill type to the same buff as CurValue, because ValueText sets the two side by
// side. ValueText asks for it only below the maximum level.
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
    // Index, not SkillType, selects the icon, counting from 1. Any other index leaves both images
    // as they are.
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
        // The lock's copy gets the same picture, as it lies exactly over the plain icon.
        UtilExtension::SetIcon(Image_StaffLockIcon, *icon);
    }
    if (Text_StaffSkillName) Text_StaffSkillName->SetText(Loc(SkillNameKey(SkillType)));
    if (Text_StaffLockPercent)
        Text_StaffLockPercent->SetText(LocWith("员工技能阶", std::to_string(LockLevel)));
    if (Text_StaffImprove) Text_StaffImprove->SetText(ValueText());
    SetActive(Transform_Lock, !IsUnLock());
}

// The tier itself counts as open: with LockLevel 3, levels 1 and 2 are locked and level 3 is not.
// Without a record the row is locked.
bool Page_LevelUp_Staff::IsUnLock() const {
    return staffData && staffData->Level() >= LockLevel;
}

// The row starts without icons or texts, which arrive with Init. Init may also replace lockLevel
// with the tier found in the staff tables.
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
    // Remembered apart from the transform, since ShowRows may move the row to a higher slot.
    self->SlotY = y;
    self->Image_StaffIcon = Picture(row, {.name = "Image_StaffIcon",
                                          .sprite = "",
                                          .atlas = "IconAtlas",
                                          .anchor = {0.0f, 0.5f},
                                          .size = {90, 90},
                                          .pos = {75, 0}});
    self->Text_StaffSkillName = Label(row, {.name = "Text_StaffSkillName",
                                            .fontSize = 36,
                                            .anchor = {0.0f, 0.5f},
                                            .size = {300, 80},
                                            .pos = {290, 0},
                                            .color = kInk, // dark ink: the bold face reads under the veil
                                            .align = Platform::TextAnchor::MiddleLeft,
                                            .bold = true});
    self->Text_StaffImprove = Label(row, {.name = "Text_StaffImprove",
                                          .fontSize = 40,
                                          .size = {250, 80},
                                          .pos = {75, 0},
                                          .align = Platform::TextAnchor::MiddleLeft,
                                          .bold = true});
    self->Text_StaffLockPercent = Label(row, {.name = "Text_StaffLockPercent",
                                              .fontSize = 36,
                                              .anchor = {1.0f, 0.5f},
                                              .size = {220, 70},
                                              .pos = {-130, 0},
                                              .color = kInkSoft,
                                              .bold = true});
    // Locked: the row is veiled, its icon greyed, a padlock beside the tier it opens at. The veil
    // is the card's own rounded shape, tinted, so it covers the card and nothing around it.
    Platform::Image* lock = Picture(row, {.name = "Transform_Lock",
                                          .sprite = "Row_Bg",
                                          .size = {960, 120},
                                          .color = {0.30f, 0.26f, 0.24f, 0.38f}});
    self->Transform_Lock = lock->gameObject();
    // Child of the veil, so one SetActive on Transform_Lock switches veil, grey icon and padlock
    // together. Anchor, size and position must match Image_StaffIcon, or the coloured icon would
    // show beside the grey one.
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
