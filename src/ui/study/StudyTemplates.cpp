// The templates of the research panels: a tall card of page rows dropping in from the top, and
// a centred popup with the page's item slots over a detail area.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"
#include "ui/study/Page_Study.h"
#include "ui/study/Page_StudyBuildItem.h"
#include "ui/study/Page_StudyItem.h"
#include "ui/study/Page_StudyTanChuang.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
// Anchors are fractions of the parent's size with y counted upwards: {0.5, 1} is the middle of the
// top edge and {0, 0.5} the middle of the left one. Offsets are measured from the anchor to the
// node's pivot, so a child below the top edge has a negative y.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec4 kRed{0.78f, 0.25f, 0.18f, 1.0f};

// Header and title share the centre size.y / 2 - 75, which sets the 150-high header flush with the
// card's top: at 1840 high the centre is 845 and the header spans 770 to 920. The title is 260
// narrower than the card, leaving 130 on either side. The title must come already localised, and
// the returned node is the inner Main, to which callers add their content.
GameObject* Card(GameObject* root, const std::string& title, glm::vec2 size, glm::vec2 pos) {
    GameObject* main = Node(root, "Main", kCentre, size, pos);
    main->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    Picture(main,
            {.name = "Header", .sprite = "Panel_Header", .size = {size.x, 150}, .pos = {0, size.y / 2 - 75}});
    Label(main, {.name = "Title",
                 .text = title,
                 .fontSize = 56,
                 .size = {size.x - 260, 80},
                 .pos = {0, size.y / 2 - 75},
                 .look = LabelLook::Caption});
    return main;
}

// A bar that clips its front; the front slides from -width (empty) to 0 (full).
GameObject* SlidingBar(GameObject* parent, const std::string& name, const std::string& fill, float width,
                       float height, glm::vec2 pos, GameObject*& front) {
    // The front is a child of the masked background, so only the part over the background shows.
    // For a width of 200, x = -100 puts the front from -200 to 0 and the visible half is the left
    // one, from -100 to 0. It starts at -width, thus empty. The background is returned and the
    // moving part comes out through front.
    Platform::Image* bg =
        Picture(parent, {.name = name, .sprite = "Bar_Bg", .size = {width, height}, .pos = pos});
    bg->gameObject()->AddComponent<Platform::Mask>();
    front = Picture(bg->gameObject(),
                    {.name = name + "Fn", .sprite = fill, .size = {width, height}, .pos = {-width, 0}})
                ->gameObject();
    return bg->gameObject();
}

// Takes a localisation key and calls Loc itself, unlike Card. The band hangs from the area's top:
// centre -30 and height 52 put it between -4 and -56.
GameObject* AreaTitle(GameObject* area, const std::string& key) {
    Platform::Image* band = Picture(area, {.name = "Title",
                                           .sprite = "RoundRect_White",
                                           .anchor = kTop,
                                           .size = {940, 52},
                                           .pos = {0, -30},
                                           .color = {0.99f, 0.90f, 0.72f, 1}});
    Label(band->gameObject(),
          {.name = "Text", .text = Loc(key), .fontSize = 38, .size = {900, 50}, .bold = true});
    return band->gameObject();
}
} // namespace

// Builds one row with the controls of its different states on top of each other, and points the
// fields of Page_StudyBuildItem at them. The running group, the buttons, the badge and the
// description begin switched off, so code that fills a row has to turn on what its state needs.
GameObject* Page_StudyBuildItem::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, kTemplateName, parent);
    Platform::RectOf(root)->Place(kTop, {940, Page_Study::kRowHeight - 8});
    auto* bg = root->AddComponent<Platform::Image>();
    bg->SetSprite("UIAtlas", "Row_Bg");
    bg->raycastTarget = false;
    auto* row = root->AddComponent<Page_StudyBuildItem>();
    Picture(root, {.name = "IconBg",
                   .sprite = "Circle_White",
                   .anchor = kLeft,
                   .size = {104, 104},
                   .pos = {66, 0},
                   .color = {0.93f, 0.96f, 0.99f, 1}});
    row->Image_ItemIcon = Picture(root, {.name = "Image_ItemIcon",
                                         .sprite = "",
                                         .atlas = "IconAtlas",
                                         .anchor = kLeft,
                                         .size = {92, 92},
                                         .pos = {66, 0}});
    // Left edge at 360 - 460 / 2 = 130, 12 past the icon disc. The description and the lock hint
    // below start at the same 130, so the texts form one column.
    row->Text_ItemName = Label(root, {.name = "Text_ItemName",
                                      .fontSize = 36,
                                      .anchor = kLeft,
                                      .size = {460, 48},
                                      .pos = {360, 32},
                                      .align = TextAnchor::MiddleLeft,
                                      .bold = true});
    // Occupies the same place as the name above, at y 32, so the two cannot be shown together; the
    // name is the one left on.
    row->Text_ItemDes = Label(root, {.name = "Text_ItemDes",
                                     .fontSize = 36,
                                     .anchor = kLeft,
                                     .size = {460, 44},
                                     .pos = {360, 32},
                                     .color = kInkSoft,
                                     .align = TextAnchor::MiddleLeft});
    row->Text_ItemDes->gameObject()->SetActive(false);

    GameObject* front = nullptr;
    row->Image_StudyProgress =
        SlidingBar(root, "Image_StudyProgress", "Bar_Fill_Blue", kProgressWidth, 26, {-109, -12}, front);
    row->Image_StudyProgressFn = front;
    row->Text_Progress = Label(root, {.name = "Text_Progress",
                                      .fontSize = 36,
                                      .size = {100, 44},
                                      .pos = {185, -14},
                                      .align = TextAnchor::MiddleLeft,
                                      .bold = true});

    // Inside the hint the lock spans 10 to 46 and the text 54 to 554, so it ends just within the
    // width of 560. Both are children of the hint, and switching the hint switches them too.
    Platform::Image* hint = Picture(root, {.name = "Image_UnLockToResearch",
                                           .sprite = "RoundRect_White",
                                           .anchor = kLeft,
                                           .size = {560, 52},
                                           .pos = {410, -20},
                                           .color = {0.98f, 0.91f, 0.88f, 1}});
    row->Image_UnLockToResearch = hint->gameObject();
    Picture(hint->gameObject(),
            {.name = "Lock", .sprite = "Lock", .anchor = kLeft, .size = {36, 36}, .pos = {28, 0}});
    row->Text_UnLockToResearch = Label(hint->gameObject(), {.name = "Text_UnLockToResearch",
                                                            .fontSize = 36,
                                                            .anchor = kLeft,
                                                            .size = {500, 48},
                                                            .pos = {304, 0},
                                                            .color = kRed,
                                                            .align = TextAnchor::MiddleLeft});

    // Two icons and two captions are laid in pairs on the same spots, one set for research and one
    // for building. Showing this group means choosing one icon and one caption, since all four are
    // left active here.
    GameObject* running = Node(root, "InProgress", kCentre, {560, 44}, {-40, -28});
    row->InProgress = running;
    row->Image_Studying = Picture(running, {.name = "Image_Studying",
                                            .sprite = "Icon_Study",
                                            .anchor = kLeft,
                                            .size = {36, 36},
                                            .pos = {18, 0}})
                              ->gameObject();
    row->Image_Building = Picture(running, {.name = "Image_Building",
                                            .sprite = "Icon_Builder",
                                            .anchor = kLeft,
                                            .size = {36, 36},
                                            .pos = {18, 0}})
                              ->gameObject();
    row->Text_InStudying = Label(running, {.name = "Text_InStudying",
                                           .text = Loc("研究中"),
                                           .fontSize = 36,
                                           .anchor = kLeft,
                                           .size = {210, 44},
                                           .pos = {140, 0},
                                           .color = kInkSoft,
                                           .align = TextAnchor::MiddleLeft,
                                           .bold = true});
    row->Text_InBuilding = Label(running, {.name = "Text_InBuilding",
                                           .text = Loc("建造中"),
                                           .fontSize = 36,
                                           .anchor = kLeft,
                                           .size = {210, 44},
                                           .pos = {140, 0},
                                           .color = kInkSoft,
                                           .align = TextAnchor::MiddleLeft,
                                           .bold = true});
    // The row's field is passed as the out parameter, so it points to the moving front and not to
    // the track; setting its x between -kRunBarWidth and 0 moves the bar.
    GameObject* bar = SlidingBar(running, "RunBar", "Bar_Fill", kRunBarWidth, 44, {120, 0},
                                 row->Image_BuildingInProgressFn);
    row->Text_BuildRemainTime = Label(bar, {.name = "Text_BuildRemainTime",
                                            .fontSize = 36,
                                            .size = {kRunBarWidth, 44},
                                            .pos = {0, 1},
                                            .color = kWhite,
                                            .bold = true});
    row->Text_BuildRemainTime->outlineColor = {0, 0, 0, 0.5f};
    row->Text_BuildRemainTime->outlineWidth = 2.0f;
    row->InBuildingEmptyObj = Node(root, "InBuildingEmptyObj", kCentre, {10, 10}, {0, 0});
    running->SetActive(false);

    // The buttons fill the row's height for the finger (rows sit 124 apart); two lines of body
    // text fit on them.
    const glm::vec2 buttonPos{350, 0}, buttonSize{230, 108};
    // The three buttons share one place and size, spanning x 235 to 465 in a row whose half width
    // is 470. They are hidden below, and only one can be shown at a time without covering another.
    MyButton* study =
        PanelKit::Button(root, "Button_Study", "Btn_Blue", kCentre, buttonSize, buttonPos, Loc("研究"), 40);
    row->Button_Study = study->gameObject();
    MyButton* build = PanelKit::Button(root, "Button_Build", "Bt_jz_green", kCentre, buttonSize, buttonPos);
    row->Button_Build = build->gameObject();
    Label(row->Button_Build, {.name = "Caption",
                              .text = Loc("建造"),
                              .fontSize = 36,
                              .size = {216, 42},
                              .pos = {0, 24},
                              .color = kWhite,
                              .bold = true});
    // The false argument gives a price in money; Text_CostDiamond below passes true for diamonds.
    row->Text_CostMoney = PanelKit::Price(row->Button_Build, "Text_CostMoney", false, kCentre, {0, -22}, 36);
    MyButton* finish =
        PanelKit::Button(root, "Button_FinishNow", "Btn_Purple", kCentre, buttonSize, buttonPos);
    row->Button_FinishNow = finish->gameObject();
    Label(row->Button_FinishNow, {.name = "Caption",
                                  .text = Loc("立即完成"),
                                  .fontSize = 36,
                                  .size = {216, 42},
                                  .pos = {0, 24},
                                  .color = kWhite,
                                  .bold = true});
    row->Text_CostDiamond =
        PanelKit::Price(row->Button_FinishNow, "Text_CostDiamond", true, kCentre, {0, -22}, 36);
    // All three lead to the same handler, which is not told which button was tapped, so the row
    // itself must know what its state calls for. The pad asks for a touch height of kRowHeight and
    // keeps the button's width. The captured row pointer holds because the buttons hang under the
    // object that carries the row.
    for (MyButton* button : {study, build, finish}) {
        PanelKit::HitPad(button, {buttonSize.x, Page_Study::kRowHeight});
        button->AddListener([row] { row->OnClickBtnResearch(); });
        button->gameObject()->SetActive(false);
    }
    row->SmallTip =
        Picture(root, {.name = "SmallTip", .sprite = "Badge_Red", .size = {36, 36}, .pos = {450, 42}})
            ->gameObject();
    row->SmallTip->SetActive(false);
    // The 110-wide pad around x 170 spans 115 to 225 and stops 10 short of the main buttons at
    // 235, so that a tap does not reach both.
    row->Button_Ad =
        PanelKit::Button(root, "Button_Ad", "Btn_Yellow", kCentre, {88, 88}, {170, 0})->gameObject();
    PanelKit::HitPad(row->Button_Ad->GetComponent<MyButton>(), {110, Page_Study::kRowHeight});
    Picture(row->Button_Ad, {.name = "Icon", .sprite = "Icon_Ad", .size = {50, 50}});
    row->Button_Ad->SetActive(false);
    return root;
}

GameObject* Page_Study::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_Study>();
    Backdrop(root);
    GameObject* main = Card(root, Loc("研究"), {1000, 1840}, {0, -10});
    page->Main = main;
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->CloseUi(); });
    // Node first places the centre at -990. With a height of 1660 the top edge is at -990 + 830 =
    // -160, and the two lines after it name that same edge by moving the pivot to the top. The
    // rectangle stays where it was, 10 below the 150-high header, but a later change of height now
    // extends it downwards only.
    page->Content = Node(main, "Content", kTop, {960, 1660}, {0, -990});
    Platform::RectOf(page->Content)->SetAnchoredPosition({0, -160});
    Platform::RectOf(page->Content)->pivot = {0.5f, 1.0f};
    // Makes a titled area with its column and hands the column out through vertical. Pivots at the
    // top keep the title from standing half above Content and let a growing column run down from
    // under the title. Both areas begin at Content's top and both columns at height 0, so their
    // layout has to be set after filling them.
    auto area = [&](const std::string& name, const std::string& title, GameObject*& vertical) {
        GameObject* node = Node(page->Content, name, kTop, {960, kAreaTitleHeight}, {0, 0});
        Platform::RectOf(node)->pivot = {0.5f, 1.0f};
        AreaTitle(node, title);
        vertical = Node(node, name + "Vertical", kTop, {960, 0}, {0, -kAreaTitleHeight});
        Platform::RectOf(vertical)->pivot = {0.5f, 1.0f};
        return node;
    };
    page->Transform_UnLockedArea =
        area("Transform_UnLockedArea", "已建造", page->Transform_UnLockedAreaVertical);
    page->Transform_LockedArea = area("Transform_LockedArea", "待建造", page->Transform_LockAreaVertical);
    return root;
}

// Builds the popup and its fixed slots once, with no record attached; SetupSlots and RedrawDetail
// later fill the nodes through the pointers set here. The listeners capture the popup or a slot as
// raw pointers, which hold because the buttons hang under the same root.
GameObject* Page_StudyTanChuang::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* popup = root->AddComponent<Page_StudyTanChuang>();
    Backdrop(root);
    GameObject* main = Card(root, "", {940, 1500}, {0, 0});
    popup->Main = main;
    // Sits at the centre of the header, 1500 / 2 - 75 = 675, where SetupSlots writes the page's
    // name.
    popup->Text_BuildName = Label(main, {.name = "Text_BuildName",
                                         .fontSize = 52,
                                         .size = {700, 80},
                                         .pos = {0, 675},
                                         .look = LabelLook::Caption});
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([popup] { popup->Close(); });

    // A sibling of Down and not its parent: StudyItemToggleSelect switches the two separately. Its
    // span of -660 to -100 frames Down's -650 to -110 with 10 to spare above and below.
    popup->Image_Bg_Long = Picture(main, {.name = "Image_Bg_Long",
                                          .sprite = "Panel_Inner",
                                          .size = {860, 560},
                                          .pos = {0, -380},
                                          .color = {0.96f, 0.93f, 0.86f, 1}})
                               ->gameObject();
    popup->Image_Bg_Long->SetActive(false);
    popup->Transform_AllStudyItem = Node(main, "Transform_AllStudyItem", kCentre, {860, 700}, {0, 240});
    popup->Image_Fenzhi =
        Picture(
            popup->Transform_AllStudyItem,
            {.name = "Image_Fenzhi", .sprite = "White", .size = {8, 520}, .color = {0.85f, 0.78f, 0.68f, 1}})
            ->gameObject();
    // Slots by research Index: two columns, rows from the top.
    for (int i = 0; i < kSlotCount; ++i) {
        // The division stays in integers before the cast, so two neighbours get the same row: i =
        // 2 and i = 3 both give 1 and y = -170, at x -215 and 215. Slots of 400 by 320 at these
        // steps leave 30 between columns and 20 between rows.
        const glm::vec2 pos{(i % 2 == 0) ? -215.0f : 215.0f, 170.0f - 340.0f * static_cast<float>(i / 2)};
        GameObject* slotObject = Node(popup->Transform_AllStudyItem, "Page_StudyItem" + std::to_string(i + 1),
                                      kCentre, {400, 320}, pos);
        // The slot's hit area (its pictures let taps through).
        auto* hit = slotObject->AddComponent<Platform::Image>();
        hit->SetSprite("UIAtlas", "");
        // Alpha 0 makes the image invisible, yet as a raycast target it still receives taps over
        // the whole slot; disabling the image would lose them.
        hit->color = {1, 1, 1, 0};
        hit->raycastTarget = true;
        auto* slot = slotObject->AddComponent<Page_StudyItem>();
        // Numbered from 1 like the records' Index. Since the slots are pushed in loop order, slot
        // n is element n - 1 of page_StudyItemsList, which SetupSlots and StudyItemToggleSelect
        // count on.
        slot->Index = i + 1;
        // This card and the grey one below have the same place and size, one for each side of the
        // dependency check. The lock is a child of the grey card and comes and goes with it.
        slot->Transform_EnoughDependy = Picture(slotObject, {.name = "Transform_EnoughDependy",
                                                             .sprite = "RoundRect_White",
                                                             .size = {400, 320},
                                                             .color = {0.88f, 0.96f, 0.86f, 1}})
                                            ->gameObject();
        slot->Transform_Nodependy = Picture(slotObject, {.name = "Transform_Nodependy",
                                                         .sprite = "RoundRect_White",
                                                         .size = {400, 320},
                                                         .color = {0.86f, 0.86f, 0.88f, 1}})
                                        ->gameObject();
        // Six units wider than the card on each side (412 against 400, 332 against 320), so it
        // shows as a rim around the slot.
        slot->Selected = Picture(slotObject, {.name = "Selected",
                                              .sprite = "RoundRect_White",
                                              .size = {412, 332},
                                              .color = {1.0f, 0.78f, 0.20f, 0.55f}})
                             ->gameObject();
        slot->Selected->SetActive(false);
        // From the top the parts stack without overlap: icon 146 to 26, name 22 to -62, and the
        // bottom line -65 to -155.
        slot->Image_ItemIcon = Picture(slotObject, {.name = "Image_ItemIcon",
                                                    .sprite = "",
                                                    .atlas = "IconAtlas",
                                                    .size = {120, 120},
                                                    .pos = {0, 86}});
        // Names take two lines of body text ("Front Hall: Premium Service").
        slot->Text_ItemName = Label(
            slotObject,
            {.name = "Text_ItemName", .fontSize = 36, .size = {380, 84}, .pos = {0, -20}, .bold = true});
        slot->Transform_ItemInfo = Node(slotObject, "Transform_ItemInfo", kCentre, {380, 90}, {0, -110});
        // Dark figures: the slots are pale cards, grey while locked.
        slot->Text_StudyCostMoney =
            PanelKit::Price(slot->Transform_ItemInfo, "Text_StudyCostMoney", false, kCentre, {-90, 0}, 36);
        slot->Text_StudyCostMoney->color = kInk;
        slot->Text_StudyCostMoney->outlineWidth = 0.0f;
        Picture(slot->Transform_ItemInfo,
                {.name = "Clock", .sprite = "Icon_Time", .size = {34, 34}, .pos = {50, 0}});
        slot->Text_StudyCostTime = Label(slot->Transform_ItemInfo, {.name = "Text_StudyCostTime",
                                                                    .fontSize = 36,
                                                                    .size = {140, 40},
                                                                    .pos = {136, 0},
                                                                    .align = TextAnchor::MiddleLeft,
                                                                    .bold = true});
        Picture(slot->Transform_Nodependy,
                {.name = "Lock", .sprite = "Lock", .size = {56, 56}, .pos = {150, 120}});
        // Has the place and size of Transform_ItemInfo, so the done mark and the price line are
        // meant to replace each other.
        slot->Transform_OverStudy = Node(slotObject, "Transform_OverStudy", kCentre, {380, 90}, {0, -110});
        Picture(slot->Transform_OverStudy,
                {.name = "Check", .sprite = "CheckMark", .size = {60, 60}, .pos = {-70, 0}});
        Label(slot->Transform_OverStudy, {.name = "Text",
                                          .text = Loc("已完成"),
                                          .fontSize = 36,
                                          .size = {220, 48},
                                          .pos = {40, 0},
                                          .color = kGreen,
                                          .align = TextAnchor::MiddleLeft,
                                          .bold = true});
        MyButton* tap = slotObject->AddComponent<MyButton>();
        // A tap only ever switches on, so tapping the selected slot does not clear it; clearing
        // the others is left to StudyItemToggleSelect.
        tap->AddListener([slot] { slot->SetToggleTrue(true); });
        slotObject->SetActive(false);
        popup->page_StudyItemsList.push_back(slot);
    }

    GameObject* down = Node(main, "Down", kCentre, {860, 540}, {0, -380});
    popup->Down = down;
    popup->Image_StudyItemIcon = Picture(down, {.name = "Image_StudyItemIcon",
                                                .sprite = "",
                                                .atlas = "IconAtlas",
                                                .size = {150, 150},
                                                .pos = {-330, 160}});
    popup->Text_StudyItemName = Label(down, {.name = "Text_StudyItemName",
                                             .fontSize = 42,
                                             .anchor = kLeft,
                                             .size = {600, 60},
                                             .pos = {520, 200},
                                             .align = TextAnchor::MiddleLeft,
                                             .bold = true});
    popup->Text_StudyItemDes = Label(down, {.name = "Text_StudyItemDes",
                                            .fontSize = 36,
                                            .anchor = kLeft,
                                            .size = {600, 120},
                                            .pos = {520, 120},
                                            .color = kInkSoft,
                                            .align = TextAnchor::MiddleLeft});
    popup->Image_NodependRedBg2 = Picture(down, {.name = "Image_NodependRedBg2",
                                                 .sprite = "RoundRect_White",
                                                 .size = {800, 70},
                                                 .pos = {0, 20},
                                                 .color = {0.98f, 0.86f, 0.84f, 1}})
                                      ->gameObject();
    popup->Text_NoDependy =
        Label(popup->Image_NodependRedBg2,
              {.name = "Text_NoDependy", .fontSize = 36, .size = {780, 60}, .color = kRed, .bold = true});

    // Centre of the action button whichever state is shown: 140 high, it spans -240 to -100 in
    // Down.
    const glm::vec2 actionPos{0, -170};
    MyButton* go =
        PanelKit::Button(down, "Button_Go", "Btn_Blue", kCentre, {460, 140}, actionPos, Loc("前往"));
    MyButton* research =
        PanelKit::Button(down, "Button_Research", "Bt_jz_green", kCentre, {460, 140}, actionPos);
    Label(research->gameObject(), {.name = "Caption",
                                   .text = Loc("研究"),
                                   .fontSize = 38,
                                   .size = {420, 50},
                                   .pos = {0, 30},
                                   .color = kWhite,
                                   .bold = true});
    popup->Text_StudyCostMoney =
        PanelKit::Price(research->gameObject(), "Text_StudyCostMoney", false, kCentre, {0, -26}, 40);

    // Bar and button form one group because they are shown together. The group's centre is at -130
    // and the button sits 40 lower, at -170, which is actionPos again; the bar is at -130 + 85 =
    // -45, above the button's top at -100.
    GameObject* finishGroup = Node(down, "Finish", kCentre, {800, 260}, {0, -130});
    Platform::Image* barBg = Picture(
        finishGroup, {.name = "ProgressBg", .sprite = "Bar_Bg", .size = {kBarWidth, 50}, .pos = {0, 85}});
    popup->Image_ProgressFn =
        Picture(barBg->gameObject(),
                {.name = "Image_ProgressFn", .sprite = "Bar_Fill_Blue", .size = {kBarWidth, 50}});
    // SetFillAmount cuts a picture only in the Filled type: 0.25 of the 520 width shows 130. This
    // bar therefore needs neither mask nor moving front, unlike SlidingBar.
    popup->Image_ProgressFn->type = Platform::ImageType::Filled;
    popup->Image_ProgressFn->fillMethod = Platform::ImageFillMethod::Horizontal;
    popup->Text_StudyingRemainTime = Label(barBg->gameObject(), {.name = "Text_StudyingRemainTime",
                                                                 .fontSize = 30,
                                                                 .size = {kBarWidth, 50},
                                                                 .pos = {0, 1},
                                                                 .color = kWhite,
                                                                 .bold = true});
    popup->Text_StudyingRemainTime->outlineColor = {0, 0, 0, 0.5f};
    popup->Text_StudyingRemainTime->outlineWidth = 2.0f;
    MyButton* finish =
        PanelKit::Button(finishGroup, "Button_Finish", "Btn_Purple", kCentre, {460, 140}, {0, -40});
    // Kept apart from BtnList, which holds the whole group: RefreshRunning greys the button
    // without touching the bar.
    popup->Button_Finish = finish->gameObject();
    Label(popup->Button_Finish, {.name = "Caption",
                                 .text = Loc("立即完成"),
                                 .fontSize = 36,
                                 .size = {420, 50},
                                 .pos = {0, 30},
                                 .color = kWhite,
                                 .bold = true});
    popup->Text_StudyCostDiamond =
        PanelKit::Price(popup->Button_Finish, "Text_StudyCostDiamond", true, kCentre, {0, -26}, 40);
    // Child of the button, at its top right corner (230, 70); RefreshRunning shows it while the
    // diamonds suffice.
    popup->Image_FinishNowSmallTip =
        Picture(
            popup->Button_Finish,
            {.name = "Image_FinishNowSmallTip", .sprite = "Badge_Red", .size = {40, 40}, .pos = {215, 55}})
            ->gameObject();

    GameObject* done = Node(down, "Done", kCentre, {460, 120}, actionPos);
    Picture(done, {.name = "Check", .sprite = "CheckMark", .size = {80, 80}, .pos = {-110, 0}});
    Label(done, {.name = "Text",
                 .text = Loc("研究完成"),
                 .fontSize = 40,
                 .size = {300, 60},
                 .pos = {60, 0},
                 .color = kGreen,
                 .bold = true});

    // The order must match kGo, kResearch, kFinish and kDone in Page_StudyTanChuang.cpp. The third
    // entry is the group, so that hiding it also hides the bar.
    popup->BtnList = {go->gameObject(), research->gameObject(), finishGroup, done};
    // One handler serves all three; BtnOnClick picks the action from the selected state, not from
    // the button.
    for (MyButton* button : {go, research, finish})
        button->AddListener([popup] { popup->BtnOnClick(); });
    for (GameObject* action : popup->BtnList)
        action->SetActive(false);
    down->SetActive(false);
    return root;
}

} // namespace Quillon
