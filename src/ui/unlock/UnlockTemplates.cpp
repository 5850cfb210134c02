// The templates of the two unlock dialogs: a centred card over a dimmed world.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"
#include "ui/unlock/Page_UnLockBuilding.h"
#include "ui/unlock/Page_UnLockBuilding_QueueIsFull.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};

GameObject* Card(GameObject* root, glm::vec2 size) {
    GameObject* main = Node(root, "Main", kCentre, size, {0, 40});
    main->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    Picture(main, "Header", "UIAtlas", "Panel_Header", kCentre, {size.x, 160}, {0, size.y / 2 - 80});
    return main;
}

Platform::Text* Title(GameObject* main, const std::string& name, float y) {
    Platform::Text* title =
        Label(main, name, "", 56, kCentre, {620, 80}, {0, y}, kWhite, TextAnchor::MiddleCenter, true);
    title->outlineColor = {0, 0, 0, 0.35f};
    title->outlineWidth = 2.0f;
    return title;
}

// A progress bar that clips its front; the front slides from -width (empty) to 0 (full).
GameObject* SlidingBar(GameObject* parent, float width, glm::vec2 pos, GameObject*& front) {
    Platform::Image* bg = Picture(parent, "Bar", "UIAtlas", "Bar_Bg", kCentre, {width, 60}, pos);
    bg->gameObject()->AddComponent<Platform::Mask>();
    front = Picture(bg->gameObject(), "Image_BuildingProgress", "UIAtlas", "Bar_Fill_Blue", kCentre,
                    {width, 60}, {-width, 0})
                ->gameObject();
    return bg->gameObject();
}
} // namespace

GameObject* Page_UnLockBuilding::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_UnLockBuilding>();
    page->Group = root->AddComponent<Platform::CanvasGroup>();
    Backdrop(root);
    GameObject* main = Card(root, {940, 1260});
    page->Main = main;
    page->Text_BuildingName = Title(main, "Text_BuildingName", 550);
    page->Image_BuildingIcon =
        Picture(main, "Image_BuildingIcon", "IconAtlas", "", kCentre, {120, 120}, {-380, 550});
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->CloseUI(); });

    Picture(main, "PreviewBg", "UIAtlas", "Panel_Inner", kCentre, {820, 470}, {0, 215},
            {0.86f, 0.94f, 0.98f, 1});
    page->Image_Building = Picture(main, "Image_Building", "BIconAtlas", "", kCentre, {560, 440}, {0, 215});
    page->Text_Description = Label(main, "Text_Description", "", 36, kCentre, {820, 120}, {0, -90}, kInkSoft,
                                   TextAnchor::MiddleCenter);
    Platform::Image* chip = Picture(main, "TimeChip", "UIAtlas", "RoundRect_White", kCentre, {400, 80},
                                    {0, -200}, {0.99f, 0.93f, 0.80f, 1});
    Picture(chip->gameObject(), "Clock", "UIAtlas", "Clock", {0.0f, 0.5f}, {60, 60}, {50, 0});
    page->TimerText = Label(chip->gameObject(), "TimerText", "", 40, kCentre, {280, 70}, {30, 2}, kInk,
                            TextAnchor::MiddleCenter, true);

    GameObject* unlock = Node(main, "Unlock", kCentre, {820, 300}, {0, -420});
    MyButton* build = PanelKit::Button(unlock, "Button_BuildingUnLock", "Bt_jz_green", kCentre, {580, 160});
    page->Button_BuildingUnLock = build->gameObject();
    Label(page->Button_BuildingUnLock, "Caption", Loc("解锁"), 40, kCentre, {540, 56}, {0, 36}, kWhite,
          TextAnchor::MiddleCenter, true);
    page->Text_MoneyAmount =
        PanelKit::Price(page->Button_BuildingUnLock, "Text_MoneyAmount", false, kCentre, {0, -28}, 48);
    build->AddListener([page] { page->BuildingLevelup(); });

    GameObject* countdown = Node(main, "CountDown", kCentre, {820, 300}, {0, -400});
    SlidingBar(countdown, kBarWidth, {0, 90}, page->Image_BuildingProgress);
    MyButton* skip =
        PanelKit::Button(countdown, "Button_BuildingSkip", "Btn_Purple", kCentre, {580, 150}, {0, -50});
    page->Button_BuildingSkip = skip->gameObject();
    Label(page->Button_BuildingSkip, "Caption", Loc("立即完成"), 40, kCentre, {540, 56}, {0, 34}, kWhite,
          TextAnchor::MiddleCenter, true);
    page->Text_SkipDiamondAmount =
        PanelKit::Price(page->Button_BuildingSkip, "Text_SkipDiamondAmount", true, kCentre, {0, -26}, 46);
    skip->AddListener([page] { page->BuildingSkip(); });
    countdown->SetActive(false);

    GameObject* locked = Node(main, "Locked", kCentre, {820, 300}, {0, -400});
    page->Text_Hit = Label(locked, "Text_Hit", "", 40, kCentre, {800, 70}, {0, 100}, {0.78f, 0.25f, 0.18f, 1},
                           TextAnchor::MiddleCenter, true);
    MyButton* lockButton =
        PanelKit::Button(locked, "Image_Lock", "Bt_jz_green", kCentre, {360, 140}, {-210, -40});
    Picture(lockButton->gameObject(), "Lock", "UIAtlas", "Lock", kCentre, {70, 70}, {-90, 0});
    Label(lockButton->gameObject(), "Caption", Loc("解锁"), 40, kCentre, {200, 60}, {40, 2}, kWhite,
          TextAnchor::MiddleCenter, true);
    MyButton* go =
        PanelKit::Button(locked, "Button_Go", "Btn_Blue", kCentre, {360, 140}, {210, -40}, Loc("前往"));
    go->AddListener([page] { page->LockDependyBuilding(); });
    locked->SetActive(false);
    page->property_List = {unlock, countdown, locked};

    page->Guide =
        Picture(main, "Guide", "UIAtlas", "Hand_Point", kCentre, {140, 140}, {160, -480})->gameObject();
    page->Guide->SetActive(false);
    return root;
}

GameObject* Page_UnLockBuilding_QueueIsFull::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_UnLockBuilding_QueueIsFull>();
    Backdrop(root);
    GameObject* main = Card(root, {900, 980});
    page->Main = main;
    page->Text_BuildersBusy = Title(main, "Text_BuildersBusy", 410);
    page->Text_BuildersBusy->SetText(Loc("建筑工忙碌"));
    page->Text_StudyerBusy = Title(main, "Text_StudyerBusy", 410);
    page->Text_StudyerBusy->SetText(Loc("研究员忙碌"));
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->CloseUI(); });
    Picture(main, "IconBg", "UIAtlas", "Circle_White", kCentre, {220, 220}, {0, 220},
            {0.99f, 0.90f, 0.72f, 1});
    Picture(main, "Icon", "UIAtlas", "Icon_Builder", kCentre, {170, 170}, {0, 220});
    page->Text_BuildingMsg = Label(main, "Text_BuildingMsg", "", 50, kCentre, {800, 70}, {0, 70}, kInk,
                                   TextAnchor::MiddleCenter, true);
    page->Text_Description = Label(main, "Text_Description", "", 34, kCentre, {800, 110}, {0, -30}, kInkSoft,
                                   TextAnchor::MiddleCenter);
    GameObject* bar = SlidingBar(main, kBarWidth, {0, -140}, page->Image_BuildingProgress);
    page->TimerText =
        Label(bar, "TimerText", "", 36, kCentre, {600, 60}, {0, 2}, kWhite, TextAnchor::MiddleCenter, true);
    page->TimerText->outlineColor = {0, 0, 0, 0.5f};
    page->TimerText->outlineWidth = 2.0f;
    MyButton* skip =
        PanelKit::Button(main, "Button_BuildingSkip", "Btn_Purple", kCentre, {380, 140}, {-200, -330});
    page->Button_BuildingSkip = skip->gameObject();
    Label(page->Button_BuildingSkip, "Caption", Loc("立即完成"), 34, kCentre, {340, 50}, {0, 30}, kWhite,
          TextAnchor::MiddleCenter, true);
    page->Text_SkipDiamondAmount =
        PanelKit::Price(page->Button_BuildingSkip, "Text_SkipDiamondAmount", true, kCentre, {0, -24}, 40);
    skip->AddListener([page] { page->BuildingSkip(); });
    PanelKit::Button(main, "Button_AddBuilder", "Btn_Orange", kCentre, {380, 140}, {200, -330},
                     Loc("以后再说"), 38)
        ->AddListener([page] { page->AddBuilder(); });
    return root;
}

} // namespace Quillon
