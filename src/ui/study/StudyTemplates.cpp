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
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kLeft{0.0f, 0.5f};
constexpr glm::vec4 kRed{0.78f, 0.25f, 0.18f, 1.0f};

GameObject* Card(GameObject* root, const std::string& title, glm::vec2 size, glm::vec2 pos) {
    GameObject* main = Node(root, "Main", kCentre, size, pos);
    main->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    Picture(main, "Header", "UIAtlas", "Panel_Header", kCentre, {size.x, 150}, {0, size.y / 2 - 75});
    Platform::Text* text = Label(main, "Title", title, 56, kCentre, {size.x - 260, 80}, {0, size.y / 2 - 75},
                                 kWhite, TextAnchor::MiddleCenter, true);
    text->outlineColor = {0, 0, 0, 0.35f};
    text->outlineWidth = 2.0f;
    return main;
}

// A bar that clips its front; the front slides from -width (empty) to 0 (full).
GameObject* SlidingBar(GameObject* parent, const std::string& name, const std::string& fill, float width,
                       float height, glm::vec2 pos, GameObject*& front) {
    Platform::Image* bg = Picture(parent, name, "UIAtlas", "Bar_Bg", kCentre, {width, height}, pos);
    bg->gameObject()->AddComponent<Platform::Mask>();
    front = Picture(bg->gameObject(), name + "Fn", "UIAtlas", fill, kCentre, {width, height}, {-width, 0})
                ->gameObject();
    return bg->gameObject();
}

GameObject* AreaTitle(GameObject* area, const std::string& key) {
    Platform::Image* band = Picture(area, "Title", "UIAtlas", "RoundRect_White", kTop, {940, 52}, {0, -30},
                                    {0.99f, 0.90f, 0.72f, 1});
    Label(band->gameObject(), "Text", Loc(key), 34, kCentre, {900, 50}, {0, 0}, kInk,
          TextAnchor::MiddleCenter, true);
    return band->gameObject();
}
} // namespace

GameObject* Page_StudyBuildItem::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, kTemplateName, parent);
    Platform::RectOf(root)->Place(kTop, {940, Page_Study::kRowHeight - 8});
    auto* bg = root->AddComponent<Platform::Image>();
    bg->SetSprite("UIAtlas", "Row_Bg");
    bg->raycastTarget = false;
    auto* row = root->AddComponent<Page_StudyBuildItem>();
    Picture(root, "IconBg", "UIAtlas", "Circle_White", kLeft, {104, 104}, {66, 0}, {0.93f, 0.96f, 0.99f, 1});
    row->Image_ItemIcon = Picture(root, "Image_ItemIcon", "IconAtlas", "", kLeft, {92, 92}, {66, 0});
    row->Text_ItemName =
        Label(root, "Text_ItemName", "", 36, kLeft, {460, 48}, {360, 32}, kInk, TextAnchor::MiddleLeft, true);
    row->Text_ItemDes =
        Label(root, "Text_ItemDes", "", 24, kLeft, {460, 34}, {360, 32}, kInkSoft, TextAnchor::MiddleLeft);
    row->Text_ItemDes->gameObject()->SetActive(false);

    GameObject* front = nullptr;
    row->Image_StudyProgress =
        SlidingBar(root, "Image_StudyProgress", "Bar_Fill_Blue", kProgressWidth, 26, {-109, -12}, front);
    row->Image_StudyProgressFn = front;
    row->Text_Progress = Label(root, "Text_Progress", "", 30, kCentre, {120, 40}, {200, -12}, kInk,
                               TextAnchor::MiddleLeft, true);

    Platform::Image* hint = Picture(root, "Image_UnLockToResearch", "UIAtlas", "RoundRect_White", kLeft,
                                    {500, 50}, {380, -16}, {0.98f, 0.91f, 0.88f, 1});
    row->Image_UnLockToResearch = hint->gameObject();
    Picture(hint->gameObject(), "Lock", "UIAtlas", "Lock", kLeft, {36, 36}, {28, 0});
    row->Text_UnLockToResearch = Label(hint->gameObject(), "Text_UnLockToResearch", "", 26, kLeft, {440, 44},
                                       {270, 0}, kRed, TextAnchor::MiddleLeft);

    GameObject* running = Node(root, "InProgress", kCentre, {560, 40}, {-40, -44});
    row->InProgress = running;
    row->Image_Studying =
        Picture(running, "Image_Studying", "UIAtlas", "Icon_Study", kLeft, {36, 36}, {18, 0})->gameObject();
    row->Image_Building =
        Picture(running, "Image_Building", "UIAtlas", "Icon_Builder", kLeft, {36, 36}, {18, 0})->gameObject();
    row->Text_InStudying = Label(running, "Text_InStudying", Loc("研究中"), 24, kLeft, {130, 36}, {104, 0},
                                 kInkSoft, TextAnchor::MiddleLeft, true);
    row->Text_InBuilding = Label(running, "Text_InBuilding", Loc("建造中"), 24, kLeft, {130, 36}, {104, 0},
                                 kInkSoft, TextAnchor::MiddleLeft, true);
    GameObject* bar =
        SlidingBar(running, "RunBar", "Bar_Fill", kRunBarWidth, 30, {90, 0}, row->Image_BuildingInProgressFn);
    row->Text_BuildRemainTime = Label(bar, "Text_BuildRemainTime", "", 22, kCentre, {kRunBarWidth, 30},
                                      {0, 1}, kWhite, TextAnchor::MiddleCenter, true);
    row->Text_BuildRemainTime->outlineColor = {0, 0, 0, 0.5f};
    row->Text_BuildRemainTime->outlineWidth = 2.0f;
    row->InBuildingEmptyObj = Node(root, "InBuildingEmptyObj", kCentre, {10, 10}, {0, 0});
    running->SetActive(false);

    const glm::vec2 buttonPos{365, 0};
    MyButton* study =
        PanelKit::Button(root, "Button_Study", "Btn_Blue", kCentre, {190, 96}, buttonPos, Loc("研究"), 36);
    row->Button_Study = study->gameObject();
    MyButton* build = PanelKit::Button(root, "Button_Build", "Bt_jz_green", kCentre, {190, 96}, buttonPos);
    row->Button_Build = build->gameObject();
    Label(row->Button_Build, "Caption", Loc("建造"), 28, kCentre, {180, 36}, {0, 20}, kWhite,
          TextAnchor::MiddleCenter, true);
    row->Text_CostMoney = PanelKit::Price(row->Button_Build, "Text_CostMoney", false, kCentre, {0, -18}, 28);
    MyButton* finish =
        PanelKit::Button(root, "Button_FinishNow", "Btn_Purple", kCentre, {190, 96}, buttonPos);
    row->Button_FinishNow = finish->gameObject();
    Label(row->Button_FinishNow, "Caption", Loc("立即完成"), 26, kCentre, {180, 36}, {0, 20}, kWhite,
          TextAnchor::MiddleCenter, true);
    row->Text_CostDiamond =
        PanelKit::Price(row->Button_FinishNow, "Text_CostDiamond", true, kCentre, {0, -18}, 28);
    for (MyButton* button : {study, build, finish}) {
        button->AddListener([row] { row->OnClickBtnResearch(); });
        button->gameObject()->SetActive(false);
    }
    row->SmallTip =
        Picture(root, "SmallTip", "UIAtlas", "Badge_Red", kCentre, {36, 36}, {450, 42})->gameObject();
    row->SmallTip->SetActive(false);
    row->Button_Ad =
        PanelKit::Button(root, "Button_Ad", "Btn_Yellow", kCentre, {80, 80}, {240, 0})->gameObject();
    Picture(row->Button_Ad, "Icon", "UIAtlas", "Icon_Ad", kCentre, {50, 50});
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
    page->Content = Node(main, "Content", kTop, {960, 1660}, {0, -990});
    Platform::RectOf(page->Content)->SetAnchoredPosition({0, -160});
    Platform::RectOf(page->Content)->pivot = {0.5f, 1.0f};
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

GameObject* Page_StudyTanChuang::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* popup = root->AddComponent<Page_StudyTanChuang>();
    Backdrop(root);
    GameObject* main = Card(root, "", {940, 1500}, {0, 0});
    popup->Main = main;
    popup->Text_BuildName = Label(main, "Text_BuildName", "", 52, kCentre, {700, 80}, {0, 675}, kWhite,
                                  TextAnchor::MiddleCenter, true);
    popup->Text_BuildName->outlineColor = {0, 0, 0, 0.35f};
    popup->Text_BuildName->outlineWidth = 2.0f;
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([popup] { popup->Close(); });

    popup->Image_Bg_Long = Picture(main, "Image_Bg_Long", "UIAtlas", "Panel_Inner", kCentre, {860, 560},
                                   {0, -380}, {0.96f, 0.93f, 0.86f, 1})
                               ->gameObject();
    popup->Image_Bg_Long->SetActive(false);
    popup->Transform_AllStudyItem = Node(main, "Transform_AllStudyItem", kCentre, {860, 700}, {0, 240});
    popup->Image_Fenzhi = Picture(popup->Transform_AllStudyItem, "Image_Fenzhi", "UIAtlas", "White", kCentre,
                                  {8, 520}, {0, 0}, {0.85f, 0.78f, 0.68f, 1})
                              ->gameObject();
    // Slots by research Index: two columns, rows from the top.
    for (int i = 0; i < kSlotCount; ++i) {
        const glm::vec2 pos{(i % 2 == 0) ? -215.0f : 215.0f, 170.0f - 340.0f * static_cast<float>(i / 2)};
        GameObject* slotObject = Node(popup->Transform_AllStudyItem, "Page_StudyItem" + std::to_string(i + 1),
                                      kCentre, {400, 320}, pos);
        // The slot's hit area (its pictures let taps through).
        auto* hit = slotObject->AddComponent<Platform::Image>();
        hit->SetSprite("UIAtlas", "");
        hit->color = {1, 1, 1, 0};
        hit->raycastTarget = true;
        auto* slot = slotObject->AddComponent<Page_StudyItem>();
        slot->Index = i + 1;
        slot->Transform_EnoughDependy =
            Picture(slotObject, "Transform_EnoughDependy", "UIAtlas", "RoundRect_White", kCentre, {400, 320},
                    {0, 0}, {0.88f, 0.96f, 0.86f, 1})
                ->gameObject();
        slot->Transform_Nodependy = Picture(slotObject, "Transform_Nodependy", "UIAtlas", "RoundRect_White",
                                            kCentre, {400, 320}, {0, 0}, {0.86f, 0.86f, 0.88f, 1})
                                        ->gameObject();
        slot->Selected = Picture(slotObject, "Selected", "UIAtlas", "RoundRect_White", kCentre, {412, 332},
                                 {0, 0}, {1.0f, 0.78f, 0.20f, 0.55f})
                             ->gameObject();
        slot->Selected->SetActive(false);
        slot->Image_ItemIcon =
            Picture(slotObject, "Image_ItemIcon", "IconAtlas", "", kCentre, {130, 130}, {0, 60});
        slot->Text_ItemName = Label(slotObject, "Text_ItemName", "", 32, kCentre, {380, 44}, {0, -26}, kInk,
                                    TextAnchor::MiddleCenter, true);
        slot->Transform_ItemInfo = Node(slotObject, "Transform_ItemInfo", kCentre, {380, 90}, {0, -100});
        // Dark figures: the slots are pale cards, grey while locked.
        slot->Text_StudyCostMoney =
            PanelKit::Price(slot->Transform_ItemInfo, "Text_StudyCostMoney", false, kCentre, {-90, 0}, 36);
        slot->Text_StudyCostMoney->color = kInk;
        slot->Text_StudyCostMoney->outlineWidth = 0.0f;
        Picture(slot->Transform_ItemInfo, "Clock", "UIAtlas", "Icon_Time", kCentre, {34, 34}, {50, 0});
        slot->Text_StudyCostTime = Label(slot->Transform_ItemInfo, "Text_StudyCostTime", "", 36, kCentre,
                                         {140, 40}, {136, 0}, kInk, TextAnchor::MiddleLeft, true);
        Picture(slot->Transform_Nodependy, "Lock", "UIAtlas", "Lock", kCentre, {56, 56}, {150, 120});
        slot->Transform_OverStudy = Node(slotObject, "Transform_OverStudy", kCentre, {380, 90}, {0, -100});
        Picture(slot->Transform_OverStudy, "Check", "UIAtlas", "CheckMark", kCentre, {60, 60}, {-70, 0});
        Label(slot->Transform_OverStudy, "Text", Loc("已完成"), 30, kCentre, {200, 44}, {40, 0}, kGreen,
              TextAnchor::MiddleLeft, true);
        MyButton* tap = slotObject->AddComponent<MyButton>();
        tap->AddListener([slot] { slot->SetToggleTrue(true); });
        slotObject->SetActive(false);
        popup->page_StudyItemsList.push_back(slot);
    }

    GameObject* down = Node(main, "Down", kCentre, {860, 540}, {0, -380});
    popup->Down = down;
    popup->Image_StudyItemIcon =
        Picture(down, "Image_StudyItemIcon", "IconAtlas", "", kCentre, {150, 150}, {-330, 160});
    popup->Text_StudyItemName = Label(down, "Text_StudyItemName", "", 42, kLeft, {600, 60}, {520, 200}, kInk,
                                      TextAnchor::MiddleLeft, true);
    popup->Text_StudyItemDes = Label(down, "Text_StudyItemDes", "", 36, kLeft, {600, 120}, {520, 120},
                                     kInkSoft, TextAnchor::MiddleLeft);
    popup->Image_NodependRedBg2 = Picture(down, "Image_NodependRedBg2", "UIAtlas", "RoundRect_White", kCentre,
                                          {800, 70}, {0, 20}, {0.98f, 0.86f, 0.84f, 1})
                                      ->gameObject();
    popup->Text_NoDependy = Label(popup->Image_NodependRedBg2, "Text_NoDependy", "", 36, kCentre, {780, 60},
                                  {0, 0}, kRed, TextAnchor::MiddleCenter, true);

    const glm::vec2 actionPos{0, -170};
    MyButton* go =
        PanelKit::Button(down, "Button_Go", "Btn_Blue", kCentre, {460, 140}, actionPos, Loc("前往"));
    MyButton* research =
        PanelKit::Button(down, "Button_Research", "Bt_jz_green", kCentre, {460, 140}, actionPos);
    Label(research->gameObject(), "Caption", Loc("研究"), 38, kCentre, {420, 50}, {0, 30}, kWhite,
          TextAnchor::MiddleCenter, true);
    popup->Text_StudyCostMoney =
        PanelKit::Price(research->gameObject(), "Text_StudyCostMoney", false, kCentre, {0, -26}, 40);

    GameObject* finishGroup = Node(down, "Finish", kCentre, {800, 260}, {0, -130});
    Platform::Image* barBg =
        Picture(finishGroup, "ProgressBg", "UIAtlas", "Bar_Bg", kCentre, {kBarWidth, 50}, {0, 85});
    popup->Image_ProgressFn = Picture(barBg->gameObject(), "Image_ProgressFn", "UIAtlas", "Bar_Fill_Blue",
                                      kCentre, {kBarWidth, 50});
    popup->Image_ProgressFn->type = Platform::ImageType::Filled;
    popup->Image_ProgressFn->fillMethod = Platform::ImageFillMethod::Horizontal;
    popup->Text_StudyingRemainTime = Label(barBg->gameObject(), "Text_StudyingRemainTime", "", 30, kCentre,
                                           {kBarWidth, 50}, {0, 1}, kWhite, TextAnchor::MiddleCenter, true);
    popup->Text_StudyingRemainTime->outlineColor = {0, 0, 0, 0.5f};
    popup->Text_StudyingRemainTime->outlineWidth = 2.0f;
    MyButton* finish =
        PanelKit::Button(finishGroup, "Button_Finish", "Btn_Purple", kCentre, {460, 140}, {0, -40});
    popup->Button_Finish = finish->gameObject();
    Label(popup->Button_Finish, "Caption", Loc("立即完成"), 36, kCentre, {420, 50}, {0, 30}, kWhite,
          TextAnchor::MiddleCenter, true);
    popup->Text_StudyCostDiamond =
        PanelKit::Price(popup->Button_Finish, "Text_StudyCostDiamond", true, kCentre, {0, -26}, 40);
    popup->Image_FinishNowSmallTip = Picture(popup->Button_Finish, "Image_FinishNowSmallTip", "UIAtlas",
                                             "Badge_Red", kCentre, {40, 40}, {215, 55})
                                         ->gameObject();

    GameObject* done = Node(down, "Done", kCentre, {460, 120}, actionPos);
    Picture(done, "Check", "UIAtlas", "CheckMark", kCentre, {80, 80}, {-110, 0});
    Label(done, "Text", Loc("研究完成"), 40, kCentre, {300, 60}, {60, 0}, kGreen, TextAnchor::MiddleCenter,
          true);

    popup->BtnList = {go->gameObject(), research->gameObject(), finishGroup, done};
    for (MyButton* button : {go, research, finish})
        button->AddListener([popup] { popup->BtnOnClick(); });
    for (GameObject* action : popup->BtnList)
        action->SetActive(false);
    down->SetActive(false);
    return root;
}

} // namespace Quillon
