/*
 * Creates the staff tab's widgets under a given body object and leaves pointers to them in the
 * page that asked for it. Build is a template, so a page type fits when it has the fields written
 * here, a StaffList that takes the skill rows and a StaffUpgrade method. Nothing here reads staff
 * data: the tab starts hidden with placeholder content, and the page fills in the texts, portrait,
 * price and button state later.
 */
#pragma once
// The staff tab that the upgrade and vault sheets share: the portrait, name, level, description,
// the hire/upgrade button with its price, the greyed maximum-level button and the four skill rows.
// The sheets differ only in where things sit, so the layout is a parameter and the widgets land in
// the page's own same-named fields.
#include "platform/ui/Image.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"
#include "ui/levelup/Page_LevelUp_Staff.h"

#include <glm/vec2.hpp>

namespace Quillon::StaffTab {

// Sizes and positions that may differ between sheets. A sheet overrides just the members it needs,
// and the defaults cover the rest. The level text is 10 narrower and 4 lower than levelSize, so
// levelSize has to stay larger than that.
struct Layout {
    float portraitBg = 330.0f, portrait = 300.0f;
    glm::vec2 portraitPos{-320, 380};
    float nameFont = 52.0f, nameHeight = 70.0f, nameY = 490.0f;
    glm::vec2 levelSize{170, 60}, levelPos{-45, 420};
    float levelFont = 36.0f;
    float desFont = 36.0f, desHeight = 130.0f, desY = 320.0f;
    float buttonY = 185.0f;
    bool maxButtonInteractable = false;
    float skillRowStep = 140.0f;
};

// Neither page nor body is checked, so both must exist. Run it once per page: the widget fields
// would simply be overwritten by a second run, but StaffList is appended to and would end up with
// eight rows instead of four.
template <class Page> void Build(Page* page, Platform::GameObject* body, const Layout& l) {
    using namespace PanelKit;
    using Platform::TextAnchor;
    constexpr glm::vec2 kCentre{0.5f, 0.5f};
    constexpr glm::vec2 kStaffButton{460, 136}; // the tab's main button: as tall as the rows leave room for
    Platform::GameObject* staff = Fill(body, "Staff");
    page->Staff = staff;
    Picture(staff, {.name = "PortraitBg",
                    .sprite = "Circle_White",
                    .size = {l.portraitBg, l.portraitBg},
                    .pos = l.portraitPos,
                    .color = {0.99f, 0.90f, 0.72f, 1}});
    // The portrait itself is chosen later: Page_LevelUp::OnInit sets the sprite by the staff
    // record's icon name, from this same atlas.
    page->Image_StaffImage = Picture(staff, {.name = "Image_StaffImage",
                                             .sprite = "",
                                             .atlas = "BIconAtlas",
                                             .size = {l.portrait, l.portrait},
                                             .pos = l.portraitPos});
    page->Text_StaffName = Label(staff, {.name = "Text_StaffName",
                                         .fontSize = l.nameFont,
                                         .size = {560, l.nameHeight},
                                         .pos = {150, l.nameY},
                                         .align = TextAnchor::MiddleLeft,
                                         .bold = true});
    Platform::Image* lv = Picture(staff, {.name = "LevelBg",
                                          .sprite = "RoundRect_White",
                                          .size = l.levelSize,
                                          .pos = l.levelPos,
                                          .color = {0.95f, 0.55f, 0.20f, 1}});
    // The level text is a child of its badge, so moving levelPos moves both. With the default
    // badge of 170 by 60 the text gets 160 by 56.
    page->Text_StaffLevel = Label(lv->gameObject(), {.name = "Text_StaffLevel",
                                                     .text = "LV.0",
                                                     .fontSize = l.levelFont,
                                                     .size = {l.levelSize.x - 10.0f, l.levelSize.y - 4.0f},
                                                     .pos = {0, 2},
                                                     .color = kWhite,
                                                     .bold = true});
    page->Text_StaffDes = Label(staff, {.name = "Text_StaffDes",
                                        .fontSize = l.desFont,
                                        .size = {560, l.desHeight},
                                        .pos = {150, l.desY},
                                        .color = kInkSoft,
                                        .align = TextAnchor::UpperLeft});
    // Keeps the description at desFont instead of letting the text size follow its length.
    page->Text_StaffDes->bestFit = false;
    // The upgrade button and the maximum-level button share one size and position, so only one of
    // them may be active at a time; Page_LevelUp::RefreshStaff switches between them.
    MyButton* up =
        PanelKit::Button(staff, "Btn_StaffLevelUp", "Bt_jz_green", kCentre, kStaffButton, {150, l.buttonY});
    page->Btn_StaffLevelUp = up->gameObject();
    Label(page->Btn_StaffLevelUp, {.name = "Caption",
                                   .text = Loc("升级"),
                                   .fontSize = 36,
                                   .size = {400, 46},
                                   .pos = {0, 32},
                                   .color = kWhite,
                                   .bold = true});
    page->Text_StaffCostMoney =
        PanelKit::Price(page->Btn_StaffLevelUp, "Text_StaffCostMoney", true, kCentre, {0, -24});
    // The listener keeps the bare page pointer, so the page has to live as long as the button can
    // be pressed.
    up->AddListener([page] { page->StaffUpgrade(); });
    MyButton* max = PanelKit::Button(staff, "Btn_StaffLevelMax", "Bt_yj_灰按钮", kCentre, kStaffButton,
                                     {150, l.buttonY}, Loc("已满级"));
    // The flag can only switch interaction off; when it is true the button keeps whatever state
    // PanelKit::Button gave it.
    if (!l.maxButtonInteractable) max->interactable = false;
    page->Btn_StaffLevelMax = max->gameObject();
    // Hidden until a refresh finds the staff member at the top level, so the upgrade button is the
    // one in place at first.
    page->Btn_StaffLevelMax->SetActive(false);
    // The order here is the order of the rows from top to bottom, and a row's number is its index
    // plus one.
    const StaffSkillType types[4] = {StaffSkillType::IncreasedRevenue, StaffSkillType::AccelerateSpeed,
                                     StaffSkillType::ReduceTime, StaffSkillType::IncreaseCapacity};
    // Each row sits one step below the one before. With the default step of 140 the rows land at
    // 10, -130, -270 and -410.
    for (int i = 0; i < 4; ++i)
        page->StaffList.push_back(Page_LevelUp_Staff::Create(staff, i + 1, types[i], i + 1,
                                                             10.0f - l.skillRowStep * static_cast<float>(i)));
    // Hides the whole tab at once through its root; the page shows it when the player switches to
    // the staff side.
    staff->SetActive(false);
}

} // namespace Quillon::StaffTab
