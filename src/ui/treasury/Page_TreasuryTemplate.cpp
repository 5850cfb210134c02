// The vault sheet's template: header, two tabs, the capacity card with the upgrade or the
// missing prerequisite, and the staff tab.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/StaffTab.h"
#include "ui/levelup/Page_LevelUp_Staff.h"
#include "ui/treasury/Page_Treasury.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};

MyButton* Tab(GameObject* parent, const std::string& name, const std::string& caption, float x,
              GameObject*& on) {
    MyButton* tab = PanelKit::Button(parent, name, "Tab_Off", kCentre, {470, 104}, {x, 392});
    on = Picture(tab->gameObject(), "Highlight", "UIAtlas", "Tab_On", kCentre, {470, 104})->gameObject();
    Label(tab->gameObject(), "Text", caption, 44, kCentre, {440, 90}, {0, 4}, kInk,
          TextAnchor::MiddleCenter, true);
    return tab;
}

Platform::Text* Capacity(GameObject* parent, const std::string& key, const std::string& name, float x) {
    Platform::Image* card = Picture(parent, name + "Card", "UIAtlas", "RoundRect_White", kCentre, {400, 200},
                                    {x, 0}, {0.99f, 0.93f, 0.80f, 1});
    Label(card->gameObject(), "Caption", Loc(key), 32, kCentre, {380, 50}, {0, 60}, kInkSoft,
          TextAnchor::MiddleCenter);
    Picture(card->gameObject(), "Icon", "UIAtlas", "Icon_MoneyStack", kCentre, {70, 70}, {-130, -25});
    return Label(card->gameObject(), name, "0", 60, kCentre, {260, 80}, {40, -25}, kInk,
                 TextAnchor::MiddleLeft, true);
}

void BuildEquip(Page_Treasury* page, GameObject* body) {
    GameObject* equip = Fill(body, "Equip");
    page->Equip = equip;
    GameObject* caps = Node(equip, "Capacity", kCentre, {1000, 220}, {0, 330});
    page->Text_NowCap = Capacity(caps, "当前容量", "Text_NowCap", -250);
    page->LevelShow = Node(caps, "LevelShow", kCentre, {1000, 220});
    // The arrow points down in the atlas; turned a quarter it points from now to next.
    Platform::RectOf(
        Picture(page->LevelShow, "Arrow", "UIAtlas", "Build_Arrow", kCentre, {70, 70})->gameObject())
        ->SetRotationZ(90.0f);
    page->Text_NextCapacityNum = Capacity(page->LevelShow, "下一级容量", "Text_NextCapacityNum", 250);
    page->LevelMaxShow = Node(caps, "LevelMaxShow", kCentre, {400, 200}, {250, 0});
    Picture(page->LevelMaxShow, "Bg", "UIAtlas", "RoundRect_White", kCentre, {400, 200}, {0, 0},
            {0.55f, 0.78f, 0.40f, 1});
    page->DaGou = Picture(page->LevelMaxShow, "DaGou", "UIAtlas", "CheckMark", kCentre, {100, 100}, {0, 30})
                      ->gameObject();
    Label(page->LevelMaxShow, "Text", Loc("已满级"), 44, kCentre, {380, 60}, {0, -55}, kWhite,
          TextAnchor::MiddleCenter, true);
    page->LevelMaxShow->SetActive(false);

    GameObject* downShow = Node(equip, "DownShow", kCentre, {1000, 440}, {0, -60});
    page->DownShow = downShow;
    page->Image_BgCanUp = Picture(downShow, "Image_BgCanUp", "UIAtlas", "Panel_Inner", kCentre, {1000, 440},
                                  {0, 0}, {1, 1, 1, 1})
                              ->gameObject();
    page->Image_BgCantUp = Picture(downShow, "Image_BgCantUp", "UIAtlas", "Panel_Inner", kCentre, {1000, 440},
                                   {0, 0}, {0.93f, 0.90f, 0.90f, 1})
                               ->gameObject();

    GameObject* canUp = Fill(downShow, "Transform_RankCanUp");
    page->Transform_RankCanUp = canUp;
    page->Text_Now2NextLevelCanUp = Label(canUp, "Text_Now2NextLevelCanUp", "", 44, kCentre, {900, 70},
                                          {0, 150}, kInk, TextAnchor::MiddleCenter, true);
    Label(canUp, "Hint", Loc("金库描述"), 30, kCentre, {900, 90}, {0, 65}, kInkSoft,
          TextAnchor::MiddleCenter);
    MyButton* up = PanelKit::Button(canUp, "Btn_RankCanUp", "Bt_jz_green", kCentre, {520, 140}, {0, -110});
    page->Btn_RankCanUp = up->gameObject();
    Label(page->Btn_RankCanUp, "Caption", Loc("升级"), 36, kCentre, {480, 50}, {0, 32}, kWhite,
          TextAnchor::MiddleCenter, true);
    page->Text_CanUpCostMoney =
        PanelKit::Price(page->Btn_RankCanUp, "Text_CanUpCostMoney", false, kCentre, {0, -24});
    up->AddListener([page] { page->BuildUpgrade(); });

    GameObject* wait = Node(canUp, "Transform_CanUpWaitTime", kCentre, {1000, 300}, {0, -60});
    page->Transform_CanUpWaitTime = wait;
    Platform::Image* bar = Picture(wait, "Bar", "UIAtlas", "Bar_Bg", kCentre, {760, 60}, {0, 60});
    page->Image_CanUpProgressFill =
        Picture(bar->gameObject(), "Image_CanUpProgressFill", "UIAtlas", "Bar_Fill_Blue", kCentre, {760, 60});
    page->Image_CanUpProgressFill->type = Platform::ImageType::Filled;
    Picture(bar->gameObject(), "Clock", "UIAtlas", "Clock", {0.0f, 0.5f}, {76, 76}, {0, 0});
    page->Text_CanUpCostTime = Label(bar->gameObject(), "Text_CanUpCostTime", "", 36, kCentre, {600, 60},
                                     {0, 2}, kWhite, TextAnchor::MiddleCenter, true);
    page->Text_CanUpCostTime->outlineColor = {0, 0, 0, 0.5f};
    page->Text_CanUpCostTime->outlineWidth = 2.0f;
    MyButton* finish =
        PanelKit::Button(wait, "Btn_RankCanUpWaitTime", "Btn_Purple", kCentre, {520, 140}, {0, -50});
    page->Btn_RankCanUpWaitTime = finish->gameObject();
    Label(page->Btn_RankCanUpWaitTime, "Caption", Loc("立即完成"), 36, kCentre, {480, 50}, {0, 32}, kWhite,
          TextAnchor::MiddleCenter, true);
    page->Text_CanUpCostDiamon =
        PanelKit::Price(page->Btn_RankCanUpWaitTime, "Text_CanUpCostDiamon", true, kCentre, {0, -24});
    finish->AddListener([page] { page->Btn_FinishNow(); });
    wait->SetActive(false);

    GameObject* cantUp = Fill(downShow, "Transform_RankCantUp");
    page->Transform_RankCantUp = cantUp;
    page->Text_Now2NextLevelCantUp = Label(cantUp, "Text_Now2NextLevelCantUp", "", 44, kCentre, {900, 70},
                                           {0, 150}, kInk, TextAnchor::MiddleCenter, true);
    Picture(cantUp, "Lock", "UIAtlas", "Lock", kCentre, {80, 80}, {-380, 50});
    page->Text_NoDependy = Label(cantUp, "Text_NoDependy", "", 40, kCentre, {700, 100}, {40, 50},
                                 {0.78f, 0.25f, 0.18f, 1}, TextAnchor::MiddleCenter, true);
    MyButton* go =
        PanelKit::Button(cantUp, "Btn_Unlock", "Btn_Blue", kCentre, {520, 140}, {0, -110}, Loc("前往"));
    page->Btn_Unlock = go->gameObject();
    go->AddListener([page] { page->ButtonUnlock(); });
    cantUp->SetActive(false);
}

void BuildStaff(Page_Treasury* page, GameObject* body) {
    StaffTab::Layout layout;
    layout.portraitBg = 260.0f;
    layout.portrait = 240.0f;
    layout.portraitPos = {-340, 320};
    layout.nameFont = 50.0f;
    layout.nameHeight = 66.0f;
    layout.nameY = 410.0f;
    layout.levelSize = {170, 56};
    layout.levelPos = {-45, 350};
    layout.levelFont = 34.0f;
    layout.desFont = 30.0f;
    layout.desHeight = 100.0f;
    layout.desY = 270.0f;
    layout.buttonY = 160.0f;
    layout.maxButtonInteractable = true;
    layout.skillRowStep = 130.0f;
    StaffTab::Build(page, body, layout);
}
} // namespace

GameObject* Page_Treasury::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_Treasury>();
    page->Group = root->AddComponent<Platform::CanvasGroup>();
    Backdrop(root)->GetComponent<Platform::Image>()->color = {0, 0, 0, 0.35f};
    GameObject* down = Node(root, "down", {0.5f, 0.0f}, {1080, 1200}, {0, 600});
    page->down = Platform::RectOf(down);
    down->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    Picture(down, "Header", "UIAtlas", "Panel_Header", kCentre, {1080, 170}, {0, 520});
    Picture(down, "IconBg", "UIAtlas", "Circle_White", kCentre, {150, 150}, {-440, 520},
            {1, 0.95f, 0.85f, 1});
    Picture(down, "Image_BuildIcon", "IconAtlas", "Icon_金库", kCentre, {130, 130}, {-440, 520});
    Platform::Text* title = Label(down, "Text_BuildName", Loc("金库"), 58, kCentre, {560, 80}, {-60, 525},
                                  kWhite, TextAnchor::MiddleLeft, true);
    title->outlineColor = {0, 0, 0, 0.35f};
    title->outlineWidth = 2.0f;
    CloseButton(down, "Btn_Close", {-80, -70})->AddListener([page] { page->close(); });
    Tab(down, "Toggle_Equip", Loc("升级"), -255, page->Toggle_UpgradeBackground)->AddListener([page] {
        page->exEquipOrStall(false);
    });
    Tab(down, "Toggle_Staff", Loc("员工"), 255, page->Toggle_WorkerBackground)->AddListener([page] {
        page->exEquipOrStall(true);
    });
    GameObject* body = Node(down, "Body", kCentre, {1040, 960}, {0, -130});
    Picture(body, "Bg", "UIAtlas", "Panel_Inner", kCentre, {1040, 960}, {0, 0}, {1, 0.98f, 0.93f, 1});
    BuildEquip(page, body);
    BuildStaff(page, body);
    return root;
}

} // namespace Quillon
