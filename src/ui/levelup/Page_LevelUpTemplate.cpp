// The upgrade panel's template: a bottom sheet with a header, two tabs, the equipment tab
// (properties, rank section, item list) and the staff tab (card, level-up, skill rows).
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/MyButton.h"
#include "ui/kit/IncomeBadge.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/StaffTab.h"
#include "ui/kit/VaultFullNote.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUp_Staff.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {

// An anchor here makes a position an offset from the parent's centre with y pointing up. The tabs
// at y = 518 on the 1440-high sheet are therefore centred 202 units below its top edge.
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// One child per rank: child (rank - 1) shows that rank's badge.
GameObject* RankPictures(GameObject* parent, const std::string& name, glm::vec2 pos, float size) {
    // The five badges lie on one spot and are left active here, so the code that fills the page
    // has to switch off the ranks it does not want. A rank above 5 has no child, and indexing by
    // it would run past the end.
    GameObject* group = Node(parent, name, kCentre, {size, size}, pos);
    for (int rank = 1; rank <= 5; ++rank)
        Picture(group, {.name = "Rank" + std::to_string(rank),
                        .sprite = "Rank_" + std::to_string(rank),
                        .size = {size, size}});
    return group;
}

// Builds one tab and hands its lit picture back through highlight. That picture has the button's
// own size and covers the Tab_Off sprite, so switching this one object on or off changes the look
// of the tab. The caption is created after it and therefore stays on top in both states.
MyButton* Tab(GameObject* parent, const std::string& name, const std::string& caption, float x,
              GameObject*& highlight) {
    MyButton* tab = PanelKit::Button(parent, name, "Tab_Off", kCentre, {470, 120}, {x, 518});
    Platform::Image* on =
        Picture(tab->gameObject(), {.name = "Highlight", .sprite = "Tab_On", .size = {470, 120}});
    highlight = on->gameObject();
    Label(tab->gameObject(),
          {.name = "Text", .text = caption, .fontSize = 44, .size = {440, 90}, .pos = {0, 4}, .bold = true})
        ->outlineColor = {0, 0, 0, 0.3f};
    return tab;
}

// Builds one property chip and returns the text that will hold the value. key serves both as
// localisation key and as part of the object names. Positions count from the chip's left edge: the
// 68-wide icon at 46 ends at 80, and the 226-wide texts centred at 199 run from 86 to 312, inside
// the 320-wide chip.
Platform::Text* Property(GameObject* parent, const std::string& key, float x, Platform::Image*& icon,
                         const std::string& textName) {
    Platform::Image* chip = Picture(parent, {.name = key + "Chip",
                                             .sprite = "RoundRect_White",
                                             .size = {320, 120},
                                             .pos = {x, 505},
                                             .color = {0.99f, 0.93f, 0.80f, 1}});
    icon = Picture(chip->gameObject(), {.name = "Image_" + key,
                                        .sprite = "",
                                        .atlas = "IconAtlas",
                                        .anchor = {0.0f, 0.5f},
                                        .size = {68, 68},
                                        .pos = {46, 0}});
    Label(chip->gameObject(), {.name = "Caption",
                               .text = Loc(key),
                               .fontSize = 36,
                               .anchor = {0.0f, 0.5f},
                               .size = {226, 46},
                               .pos = {199, 27},
                               .color = kInkSoft,
                               .align = TextAnchor::MiddleLeft});
    return Label(chip->gameObject(), {.name = textName,
                                      .fontSize = 38,
                                      .anchor = {0.0f, 0.5f},
                                      .size = {226, 50},
                                      .pos = {199, -20},
                                      .align = TextAnchor::MiddleLeft,
                                      .bold = true});
}

// Builds the rank box state that offers an upgrade. The two badges and the gain text take the left
// half; the right half has two alternatives, the bubble with the purchase button, or
// Transform_CanUpWaitTime with a progress bar and the finish button.
void BuildCanUp(Page_LevelUp* page, GameObject* box) {
    GameObject* canUp = Fill(box, "Transform_RankCanUp");
    page->Transform_RankCanUp = canUp;
    page->Transform_RankCanUpNow = RankPictures(canUp, "Transform_RankCanUpNow", {-400, 50}, 120);
    Picture(canUp, {.name = "Arrow", .sprite = "Build_Arrow", .size = {60, 60}, .pos = {-300, 50}});
    page->Transform_RankCanUpNext = RankPictures(canUp, "Transform_RankCanUpNext", {-200, 50}, 120);
    page->Text_CanUpImproveShort = Label(canUp, {.name = "Text_CanUpImproveShort",
                                                 .fontSize = 36,
                                                 .size = {400, 130},
                                                 .pos = {-300, -95},
                                                 .color = kInkSoft});
    // The bubble is an oval: its text keeps to the rectangle inside the oval (about 0.75 of each
    // side), three lines of body text, so a long building name in any language stays inside.
    Platform::Image* longDes = Picture(canUp, {.name = "Image_LongDes",
                                               .sprite = "Bubble",
                                               .size = {600, 176},
                                               .pos = {200, 74},
                                               .color = {1, 1, 1, 1}});
    page->Image_LongDes = longDes->gameObject();
    page->Text_CanUpImproveLong =
        Label(page->Image_LongDes,
              {.name = "Text_CanUpImproveLong", .fontSize = 36, .size = {460, 132}, .pos = {0, 6}});
    MyButton* rank =
        PanelKit::Button(canUp, "Btn_RankCanUp", "Bt_jz_green", kCentre, {420, 120}, {210, -100});
    page->Btn_RankCanUp = rank->gameObject();
    Label(page->Btn_RankCanUp, {.name = "Caption",
                                .text = Loc("升阶"),
                                .fontSize = 36,
                                .size = {380, 46},
                                .pos = {0, 30},
                                .color = kWhite,
                                .bold = true});
    page->Text_CanUpCostMoney =
        PanelKit::Price(page->Btn_RankCanUp, "Text_CanUpCostMoney", false, kCentre, {0, -20});
    rank->AddListener([page] { page->BuildUpgrade(); });
    page->Text_RankIncomeGain = IncomeBadge::Build(page->Btn_RankCanUp);

    // This group shares its place with the parts above: its bar at {210, 60} lies over the bubble,
    // and its finish button has the same position and size as Btn_RankCanUp. Whoever shows it has
    // to hide the bubble and that button.
    GameObject* wait = Fill(canUp, "Transform_CanUpWaitTime");
    page->Transform_CanUpWaitTime = wait;
    Platform::Image* barBg =
        Picture(wait, {.name = "Bar", .sprite = "Bar_Bg", .size = {500, 56}, .pos = {210, 60}});
    Platform::Image* fill =
        Picture(barBg->gameObject(),
                {.name = "Image_CanUpProgressFill", .sprite = "Bar_Fill_Blue", .size = {500, 56}});
    fill->type = Platform::ImageType::Filled;
    page->Image_CanUpProgressFill = fill;
    Picture(barBg->gameObject(),
            {.name = "Clock", .sprite = "Clock", .anchor = {0.0f, 0.5f}, .size = {70, 70}});
    page->Text_CanUpCostTime = Label(barBg->gameObject(), {.name = "Text_CanUpCostTime",
                                                           .fontSize = 34,
                                                           .size = {400, 56},
                                                           .pos = {20, 2},
                                                           .color = kWhite,
                                                           .bold = true});
    page->Text_CanUpCostTime->outlineColor = {0, 0, 0, 0.5f};
    page->Text_CanUpCostTime->outlineWidth = 2.0f;
    MyButton* finish =
        PanelKit::Button(wait, "Btn_RankCanUpWaitTime", "Btn_Purple", kCentre, {420, 120}, {210, -100});
    page->Btn_RankCanUpWaitTime = finish->gameObject();
    Label(page->Btn_RankCanUpWaitTime, {.name = "Caption",
                                        .text = Loc("立即完成"),
                                        .fontSize = 36,
                                        .size = {380, 46},
                                        .pos = {0, 30},
                                        .color = kWhite,
                                        .bold = true});
    page->Text_CanUpCostDiamon =
        PanelKit::Price(page->Btn_RankCanUpWaitTime, "Text_CanUpCostDiamon", true, kCentre, {0, -20});
    finish->AddListener([page] { page->Btn_FinishNow(); });
    wait->SetActive(false);
}

// Builds the state for a rank that is still locked behind a condition. Badges and arrow use the
// same coordinates as in BuildCanUp, so they stay still when the page swaps the two states; a
// change to one layout belongs in the other too. The group starts hidden, as the three states fill
// the same box.
void BuildCantUp(Page_LevelUp* page, GameObject* box) {
    GameObject* cantUp = Fill(box, "Transform_RankCantUp");
    page->Transform_RankCantUp = cantUp;
    page->Transform_RankCantUpNow = RankPictures(cantUp, "Transform_RankCantUpNow", {-400, 50}, 120);
    Picture(cantUp, {.name = "Arrow", .sprite = "Build_Arrow", .size = {60, 60}, .pos = {-300, 50}});
    page->Transform_RankCantUpNext = RankPictures(cantUp, "Transform_RankCantUpNext", {-200, 50}, 120);
    Picture(cantUp, {.name = "Lock", .sprite = "Lock", .size = {60, 60}, .pos = {-160, 10}});
    page->Text_RankCondition = Label(cantUp, {.name = "Text_RankCondition",
                                              .fontSize = 36,
                                              .size = {540, 130},
                                              .pos = {210, 66},
                                              .color = {0.78f, 0.25f, 0.18f, 1},
                                              .bold = true});
    MyButton* go =
        PanelKit::Button(cantUp, "ButtonUnlock", "Btn_Blue", kCentre, {420, 120}, {210, -100}, Loc("前往"));
    go->AddListener([page] { page->ButtonUnlock(); });
    cantUp->SetActive(false);
}

// Builds the state with the milestone bar: one medal with stars under it, three chests along the
// bar and a reward figure below each. StarList, Transform_RewardList and RewardList are appended
// in milestone order, so one index means the same milestone in all three. Running this twice on
// one page would add three more entries to each list.
void BuildNoUp(Page_LevelUp* page, GameObject* box) {
    GameObject* noUp = Fill(box, "Transform_RankNoUp");
    page->Transform_RankNoUp = noUp;
    page->Transform_RankNoUpNow = RankPictures(noUp, "Transform_RankNoUpNow", {-410, 40}, 130);
    // One star per milestone passed, over three empty slots in a row under the medal, level
    // with the rewards' figures.
    for (int i = 0; i < 3; ++i) {
        // x comes out as -470, -410 and -350, centred under the medal at -410. Slot and star share
        // the position, and just the star goes into StarList, so hiding it uncovers the empty
        // slot.
        const glm::vec2 at{-470.0f + 60.0f * static_cast<float>(i), -75};
        Picture(
            noUp,
            {.name = "StarSlot" + std::to_string(i), .sprite = "Star_Empty", .size = {50, 50}, .pos = at});
        Platform::Image* star = Picture(
            noUp, {.name = "Star" + std::to_string(i), .sprite = "Star", .size = {50, 50}, .pos = at});
        page->StarList.push_back(star->gameObject());
    }
    Platform::Image* barBg = Picture(noUp, {.name = "NoUpjindutiao",
                                            .sprite = "Bar_Bg",
                                            .size = {Page_LevelUp::kMilestoneBarWidth, 44},
                                            .pos = {60, 10}});
    barBg->gameObject()->AddComponent<Platform::Mask>();
    // The front starts one full width to the left, where the mask on barBg cuts it off and the bar
    // looks empty; at x = 0 it fills the bar. Without the mask it would show beside the bar.
    Platform::Image* front = Picture(barBg->gameObject(), {.name = "NoUpjindutiaoFront",
                                                           .sprite = "Bar_Fill_Gold",
                                                           .size = {Page_LevelUp::kMilestoneBarWidth, 44},
                                                           .pos = {-Page_LevelUp::kMilestoneBarWidth, 0}});
    page->NoUpjindutiaoFront = front->gameObject();
    for (int i = 0; i < 3; ++i) {
        // Thirds of an 800-wide span centred on x = 60, the bar's centre: i = 0 gives about -73, i
        // = 1 about 193, and i = 2 gives 460 less 40, so 420. The shift keeps the last 100-wide
        // chest inside the box, whose half width is 500: it ends at 470 instead of 510. Keep the
        // span in step with kMilestoneBarWidth.
        const float x = 60.0f - 400.0f + 800.0f * static_cast<float>(i + 1) / 3.0f - (i == 2 ? 40.0f : 0.0f);
        // The marker hangs from noUp and not from the bar, because the bar's mask would cut the
        // 100-high chest down to 44.
        GameObject* marker = Node(noUp, "Reward" + std::to_string(i), kCentre, {100, 100}, {x, 10});
        Picture(marker, {.name = "Closed", .sprite = "Chest", .size = {100, 100}});
        Picture(marker, {.name = "Open", .sprite = "Chest_Open", .size = {100, 100}})
            ->gameObject()
            ->SetActive(false);
        page->Transform_RewardList.push_back(marker);
        GameObject* reward = Node(noUp, "RewardText" + std::to_string(i), kCentre, {200, 60}, {x, -75});
        Picture(reward, {.name = "Icon",
                         .sprite = i == 2 ? "Icon_Diamond" : "Icon_Money",
                         .anchor = {0.0f, 0.5f},
                         .size = {46, 46},
                         .pos = {30, 0}});
        page->RewardList.push_back(Label(reward, {.name = "Text",
                                                  .text = "0",
                                                  .fontSize = 36,
                                                  .anchor = {0.0f, 0.5f},
                                                  .size = {150, 54},
                                                  .pos = {125, 0},
                                                  .align = TextAnchor::MiddleLeft,
                                                  .bold = true}));
    }
    Label(noUp, {.name = "Hint",
                 .text = Loc("阶段奖励"),
                 .fontSize = 36,
                 .size = {400, 50},
                 .pos = {-140, 92},
                 .color = kInkSoft,
                 .align = TextAnchor::MiddleLeft,
                 .bold = true});
    noUp->SetActive(false);
}

// Lays out the equipment tab from top to bottom. In the 1160-high body the chips span y 445 to
// 565, the rank box 90 to 430 and the list -565 to 75, which leaves 15 units between neighbours
// and at both ends. Making one part taller means moving the others.
void BuildEquip(Page_LevelUp* page, GameObject* body) {
    GameObject* equip = Fill(body, "Equip");
    page->Equip = equip;
    page->Text_PropertyTime =
        Property(equip, "服务时间", -340, page->Image_PropertyTimeType, "Text_PropertyTime");
    page->Text_PropertyCustomer =
        Property(equip, "服务人数", 0, page->Image_PropertyCustomerType, "Text_PropertyCustomer");
    page->Text_PropertyIncomeSpeed =
        Property(equip, "每分钟收益", 340, page->Image_PropertyIncomeSpeed, "Text_PropertyIncomeSpeed");
    Platform::Image* box = Picture(equip, {.name = "RankBox",
                                           .sprite = "Panel_Inner",
                                           .size = {1000, 340},
                                           .pos = {0, 260},
                                           .color = {1, 1, 1, 1}});
    BuildCanUp(page, box->gameObject());
    BuildCantUp(page, box->gameObject());
    BuildNoUp(page, box->gameObject());

    GameObject* view = Node(equip, "Scroll", kCentre, {1000, 640}, {0, -245});
    // The nearly transparent Image gives the mask its shape and the scroll view a surface that
    // catches drags, also in the gaps between rows; showMaskGraphic is off so it is not drawn.
    view->AddComponent<Platform::Mask>()->showMaskGraphic = false;
    view->AddComponent<Platform::Image>()->color = {1, 1, 1, 0.01f};
    auto* scroll = view->AddComponent<Platform::ScrollRect>();
    GameObject* content = Node(view, "Content", {0.5f, 1.0f}, {1000, 640});
    // With anchor and pivot both on the top edge, position zero puts the content's top at the
    // view's top, and added rows extend it downward.
    Platform::RectOf(content)->pivot = {0.5f, 1.0f};
    Platform::RectOf(content)->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<Platform::VerticalLayoutGroup>();
    layout->spacing = 14;
    layout->padding = {10, 10, 6, 20};
    layout->childAlignment = TextAnchor::UpperCenter;
    // The height follows the rows, and that gives the ScrollRect its range; 640 is just the
    // starting height. Three rows of 200 with two gaps of 14 come to 628, and the padding takes
    // them past the 640-high view, so scrolling starts with the third row.
    layout->fitContentHeight = true;
    scroll->content = Platform::RectOf(content);
    scroll->horizontal = false;
    page->Content = content;
}

void BuildStaff(Page_LevelUp* page, GameObject* body) {
    StaffTab::Build(page, body, StaffTab::Layout{});
}

} // namespace

// Creates the whole panel under parent and returns its root, without any building's data. The page
// component is added before the other parts, because the builders store their pointers in it and
// the button listeners capture it. Siblings are drawn in the order they are created, so a new part
// has to be inserted at its depth between backdrop, sheet, backgrounds, tab content, Mask and
// Guide.
GameObject* Page_LevelUp::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_LevelUp>();
    page->Group = root->AddComponent<Platform::CanvasGroup>();
    Backdrop(root)->GetComponent<Platform::Image>()->color = {0, 0, 0, 0.35f};

    // Anchored to the parent's bottom edge: half of 1440 as y puts the sheet's lower edge exactly
    // on that edge.
    GameObject* down = Node(root, "down", {0.5f, 0.0f}, {1080, 1440}, {0, 720});
    page->down = Platform::RectOf(down);
    auto* sheet = down->AddComponent<Platform::Image>();
    sheet->SetSprite("UIAtlas", "Panel_Bg");
    Picture(down, {.name = "Header", .sprite = "Panel_Header", .size = {1080, 170}, .pos = {0, 640}});
    Picture(down, {.name = "IconBg",
                   .sprite = "Circle_White",
                   .size = {150, 150},
                   .pos = {-440, 640},
                   .color = {1, 0.95f, 0.85f, 1}});
    page->Image_BuildIcon = Picture(down, {.name = "Image_BuildIcon",
                                           .sprite = "",
                                           .atlas = "IconAtlas",
                                           .size = {130, 130},
                                           .pos = {-440, 640}});
    page->Text_BuildName = Label(down, {.name = "Text_BuildName",
                                        .fontSize = 58,
                                        .size = {560, 76},
                                        .pos = {-60, 662},
                                        .color = kWhite,
                                        .align = TextAnchor::MiddleLeft,
                                        .bold = true});
    page->Text_BuildName->outlineColor = {0, 0, 0, 0.35f};
    page->Text_BuildName->outlineWidth = 2.0f;
    page->Text_Line_RankNow = Label(down, {.name = "Text_Line_RankNow",
                                           .fontSize = 38,
                                           .size = {560, 50},
                                           .pos = {-60, 598},
                                           .color = {1, 0.96f, 0.85f, 1},
                                           .align = TextAnchor::MiddleLeft,
                                           .bold = true});
    CloseButton(down, "Btn_Close", {-80, -70})->AddListener([page] { page->close(); });
    // Over the sheet's top edge, clear of the HUD's top band: the sheet keeps its layout.
    page->Note_VaultFull =
        VaultFullNote::Build(down, "Note_VaultFull", {0, 720 + 16 + VaultFullNote::kHeight / 2}, 980);

    // The body spans y -700 to 460 on the sheet. The 120-high tabs centred at 518 end at 458, so
    // they join its top edge without a gap.
    GameObject* body = Node(down, "Body", kCentre, {1040, 1160}, {0, -120});
    for (int i = 0; i < 2; ++i) {
        Platform::Image* bg = Picture(
            body, {.name = "ChangeBG" + std::to_string(i),
                   .sprite = "Panel_Inner",
                   .size = {1040, 1160},
                   .color = i == 0 ? glm::vec4{1, 0.98f, 0.93f, 1} : glm::vec4{0.94f, 0.97f, 1.0f, 1}});
        page->ChangeBG.push_back(bg->gameObject());
    }
    MyButton* equipTab = Tab(down, "Toggle_Equip", Loc("设备"), -255, page->Toggle_UpgradeBackground);
    // false stands for the equipment tab, true for the staff tab. No tab is chosen here and both
    // highlights are left lit, so the page has to pick one before the panel is shown.
    equipTab->AddListener([page] { page->exEquipOrStall(false); });
    MyButton* staffTab = Tab(down, "Toggle_Staff", Loc("员工"), 255, page->Toggle_WorkerBackground);
    staffTab->AddListener([page] { page->exEquipOrStall(true); });
    page->Toggle_Staff = staffTab->gameObject();

    GameObject* inner = Node(body, "Inner", kCentre, {1040, 1160});
    BuildEquip(page, inner);
    BuildStaff(page, inner);

    // Mask and Guide hang from root and not from the sheet, so Mask covers the whole panel and
    // neither moves when the sheet does. Guide comes last to lie above the dimming.
    page->Mask = Fill(root, "Mask");
    page->Mask->AddComponent<Platform::Image>()->color = {0, 0, 0, 0.5f};
    page->Mask->SetActive(false);
    page->Guide = Picture(root, {.name = "Guide", .sprite = "Hand_Point", .size = {140, 140}})->gameObject();
    page->Guide->SetActive(false);
    return root;
}

} // namespace Quillon
