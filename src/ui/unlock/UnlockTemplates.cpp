// The templates of the two unlock dialogs: a centred card over a dimmed world.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/kit/IncomeBadge.h"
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
    Picture(main,
            {.name = "Header", .sprite = "Panel_Header", .size = {size.x, 160}, .pos = {0, size.y / 2 - 80}});
    return main;
}

Platform::Text* Title(GameObject* main, const std::string& name, float y) {
    Platform::Text* title = Label(
        main, {.name = name, .fontSize = 56, .size = {620, 80}, .pos = {0, y}, .look = LabelLook::Caption});
    return title;
}

// A progress bar that clips its front; the front slides from -width (empty) to 0 (full).
GameObject* SlidingBar(GameObject* parent, float width, glm::vec2 pos, GameObject*& front) {
    Platform::Image* bg =
        Picture(parent, {.name = "Bar", .sprite = "Bar_Bg", .size = {width, 60}, .pos = pos});
    bg->gameObject()->AddComponent<Platform::Mask>();
    front = Picture(bg->gameObject(), {.name = "Image_BuildingProgress",
                                       .sprite = "Bar_Fill_Blue",
                                       .size = {width, 60},
                                       .pos = {-width, 0}})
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
    page->Image_BuildingIcon = Picture(main, {.name = "Image_BuildingIcon",
                                              .sprite = "",
                                              .atlas = "IconAtlas",
                                              .size = {120, 120},
                                              .pos = {-380, 550}});
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->CloseUI(); });

    Picture(main, {.name = "PreviewBg",
                   .sprite = "Panel_Inner",
                   .size = {820, 470},
                   .pos = {0, 215},
                   .color = {0.86f, 0.94f, 0.98f, 1}});
    page->Image_Building = Picture(
        main,
        {.name = "Image_Building", .sprite = "", .atlas = "BIconAtlas", .size = {560, 440}, .pos = {0, 215}});
    page->Text_Description = Label(
        main,
        {.name = "Text_Description", .fontSize = 36, .size = {820, 120}, .pos = {0, -90}, .color = kInkSoft});
    Platform::Image* chip = Picture(main, {.name = "TimeChip",
                                           .sprite = "RoundRect_White",
                                           .size = {400, 80},
                                           .pos = {0, -200},
                                           .color = {0.99f, 0.93f, 0.80f, 1}});
    Picture(chip->gameObject(),
            {.name = "Clock", .sprite = "Clock", .anchor = {0.0f, 0.5f}, .size = {60, 60}, .pos = {50, 0}});
    page->TimerText =
        Label(chip->gameObject(),
              {.name = "TimerText", .fontSize = 40, .size = {280, 70}, .pos = {30, 2}, .bold = true});

    GameObject* unlock = Node(main, "Unlock", kCentre, {820, 300}, {0, -420});
    MyButton* build = PanelKit::Button(unlock, "Button_BuildingUnLock", "Bt_jz_green", kCentre, {580, 160});
    page->Button_BuildingUnLock = build->gameObject();
    Label(page->Button_BuildingUnLock, {.name = "Caption",
                                        .text = Loc("解锁"),
                                        .fontSize = 40,
                                        .size = {540, 56},
                                        .pos = {0, 36},
                                        .color = kWhite,
                                        .bold = true});
    page->Text_MoneyAmount =
        PanelKit::Price(page->Button_BuildingUnLock, "Text_MoneyAmount", false, kCentre, {0, -28}, 48);
    build->AddListener([page] { page->BuildingLevelup(); });
    page->Text_IncomeGain = IncomeBadge::Build(page->Button_BuildingUnLock);

    GameObject* countdown = Node(main, "CountDown", kCentre, {820, 300}, {0, -400});
    SlidingBar(countdown, kBarWidth, {0, 90}, page->Image_BuildingProgress);
    MyButton* skip =
        PanelKit::Button(countdown, "Button_BuildingSkip", "Btn_Purple", kCentre, {580, 150}, {0, -50});
    page->Button_BuildingSkip = skip->gameObject();
    Label(page->Button_BuildingSkip, {.name = "Caption",
                                      .text = Loc("立即完成"),
                                      .fontSize = 40,
                                      .size = {540, 56},
                                      .pos = {0, 34},
                                      .color = kWhite,
                                      .bold = true});
    page->Text_SkipDiamondAmount =
        PanelKit::Price(page->Button_BuildingSkip, "Text_SkipDiamondAmount", true, kCentre, {0, -26}, 46);
    skip->AddListener([page] { page->BuildingSkip(); });
    countdown->SetActive(false);

    GameObject* locked = Node(main, "Locked", kCentre, {820, 300}, {0, -400});
    page->Text_Hit = Label(locked, {.name = "Text_Hit",
                                    .fontSize = 40,
                                    .size = {800, 70},
                                    .pos = {0, 100},
                                    .color = {0.78f, 0.25f, 0.18f, 1},
                                    .bold = true});
    MyButton* lockButton =
        PanelKit::Button(locked, "Image_Lock", "Bt_jz_green", kCentre, {360, 140}, {-210, -40});
    Picture(lockButton->gameObject(), {.name = "Lock", .sprite = "Lock", .size = {70, 70}, .pos = {-90, 0}});
    Label(lockButton->gameObject(), {.name = "Caption",
                                     .text = Loc("解锁"),
                                     .fontSize = 40,
                                     .size = {200, 60},
                                     .pos = {40, 2},
                                     .color = kWhite,
                                     .bold = true});
    MyButton* go =
        PanelKit::Button(locked, "Button_Go", "Btn_Blue", kCentre, {360, 140}, {210, -40}, Loc("前往"));
    go->AddListener([page] { page->LockDependyBuilding(); });
    locked->SetActive(false);
    page->property_List = {unlock, countdown, locked};

    page->Guide =
        Picture(main, {.name = "Guide", .sprite = "Hand_Point", .size = {140, 140}, .pos = {160, -480}})
            ->gameObject();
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
    Picture(main, {.name = "IconBg",
                   .sprite = "Circle_White",
                   .size = {220, 220},
                   .pos = {0, 220},
                   .color = {0.99f, 0.90f, 0.72f, 1}});
    Picture(main, {.name = "Icon", .sprite = "Icon_Builder", .size = {170, 170}, .pos = {0, 220}});
    page->Text_BuildingMsg = Label(
        main, {.name = "Text_BuildingMsg", .fontSize = 50, .size = {800, 70}, .pos = {0, 70}, .bold = true});
    page->Text_Description = Label(
        main,
        {.name = "Text_Description", .fontSize = 36, .size = {800, 110}, .pos = {0, -30}, .color = kInkSoft});
    GameObject* bar = SlidingBar(main, kBarWidth, {0, -140}, page->Image_BuildingProgress);
    page->TimerText = Label(bar, {.name = "TimerText",
                                  .fontSize = 36,
                                  .size = {600, 60},
                                  .pos = {0, 2},
                                  .color = kWhite,
                                  .bold = true});
    page->TimerText->outlineColor = {0, 0, 0, 0.5f};
    page->TimerText->outlineWidth = 2.0f;
    MyButton* skip =
        PanelKit::Button(main, "Button_BuildingSkip", "Btn_Purple", kCentre, {380, 140}, {-200, -330});
    page->Button_BuildingSkip = skip->gameObject();
    Label(page->Button_BuildingSkip, {.name = "Caption",
                                      .text = Loc("立即完成"),
                                      .fontSize = 36,
                                      .size = {340, 50},
                                      .pos = {0, 30},
                                      .color = kWhite,
                                      .bold = true});
    page->Text_SkipDiamondAmount =
        PanelKit::Price(page->Button_BuildingSkip, "Text_SkipDiamondAmount", true, kCentre, {0, -24}, 40);
    skip->AddListener([page] { page->BuildingSkip(); });
    PanelKit::Button(main, "Button_AddBuilder", "Btn_Orange", kCentre, {380, 140}, {200, -330},
                     Loc("以后再说"), 38)
        ->AddListener([page] { page->AddBuilder(); });
    return root;
}

} // namespace Quillon
