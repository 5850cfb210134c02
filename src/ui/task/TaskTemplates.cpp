// The templates of the task panel: a centred card over the dimmed world, the stage chest and
// its bar at the top, the task rows below.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/hud/PointingHand.h"
#include "ui/kit/PanelKit.h"
#include "ui/task/Page_Task.h"
#include "ui/task/Page_TaskItem.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kGoldBack{1.0f, 0.93f, 0.72f, 1.0f};
constexpr glm::vec4 kBlueBack{0.84f, 0.93f, 1.0f, 1.0f};

void BuildChest(Page_Task* page, GameObject* main) {
    GameObject* top = Node(main, "Top", kCentre, {880, 260}, {0, 370});
    Picture(top, "TopBg", "UIAtlas", "Panel_Inner", kCentre, {880, 260}, {0, 0}, {1, 0.97f, 0.9f, 1});
    Label(top, "Text_StageTitle", Loc("阶段奖励"), 40, kCentre, {520, 60}, {-130, 80}, kInk,
          TextAnchor::MiddleLeft, true);
    Platform::Image* bar = Picture(top, "Bar", "UIAtlas", "Bar_Bg", kCentre,
                                   {static_cast<float>(Page_Task::kStageBarWidth), 48}, {-100, 0});
    bar->gameObject()->AddComponent<Platform::Mask>();
    page->Image_ProgressFn = Picture(bar->gameObject(), "Image_ProgressFn", "UIAtlas", "Bar_Fill_Gold",
                                     kCentre, {static_cast<float>(Page_Task::kStageBarWidth), 48},
                                     {-static_cast<float>(Page_Task::kStageBarWidth), 0})
                                 ->gameObject();
    page->Text_SmallTip = Label(bar->gameObject(), "Text_SmallTip", "0/0", 34, kCentre, {300, 48}, {0, 2},
                                kWhite, TextAnchor::MiddleCenter, true);
    page->Text_SmallTip->outlineColor = {0, 0, 0, 0.5f};
    page->Text_SmallTip->outlineWidth = 2.0f;
    Label(top, "Text_ChestReward", "+25", 34, kCentre, {120, 50}, {-45, -70}, kInkSoft,
          TextAnchor::MiddleLeft, true);
    Picture(top, "ChestRewardIcon", "UIAtlas", "Icon_Diamond", kCentre, {44, 44}, {-135, -70});

    MyButton* chest = PanelKit::Button(top, "Button_BaoXiang", "", kCentre, {200, 200}, {330, 10});
    if (auto* image = chest->gameObject()->GetComponent<Platform::Image>()) image->color = {1, 1, 1, 0.01f};
    chest->AddListener([page] { page->OnClickBaoxiang(); });
    page->Button_NoReady =
        Picture(chest->gameObject(), "Button_NoReady", "UIAtlas", "Chest", kCentre, {180, 180})->gameObject();
    GameObject* ready = Node(chest->gameObject(), "ReadyAnimation", kCentre, {200, 200});
    Picture(ready, "Glow", "UIAtlas", "Glow", kCentre, {260, 260}, {0, 0}, {1, 0.9f, 0.5f, 0.9f});
    Picture(ready, "Chest_Open", "UIAtlas", "Chest_Open", kCentre, {190, 190});
    // A hand taps the open chest: the stage's reward waits there.
    Platform::Image* hand = Picture(ready, "Image_ChestHand", "UIAtlas", "Hand_Point", kCentre, {120, 120}, {40, -60});
    hand->raycastTarget = false;
    Platform::RectOf(hand->gameObject())->pivot = {0.24f, 0.96f};
    auto* pointing = hand->gameObject()->AddComponent<PointingHand>();
    pointing->restPosition = {40, -60};
    pointing->liftDirection = {0.6f, -0.8f};
    ready->SetActive(false);
    page->ReadyAnimation = ready;
}
void BuildChestBubble(Page_Task* page, GameObject* main) {
    // The chest's bubble is built last so that it shows over the rows.
    MyButton* bubble =
        PanelKit::Button(main, "Image_BaoXiangQiPao", "Bubble", kCentre, {540, 170}, {120, 200});
    bubble->AddListener([page] { page->OnclickBaoxiangTip(); });
    Label(bubble->gameObject(), "Text", Loc("完成全部任务领取宝箱"), 30, kCentre, {460, 120}, {0, 4}, kInk,
          TextAnchor::MiddleCenter)
        ->wrap = true;
    page->Image_BaoXiangQiPao = bubble->gameObject();
}
} // namespace

GameObject* Page_Task::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_Task>();
    Backdrop(root);
    GameObject* main = Node(root, "Main", kCentre, {960, 1360}, {0, 10});
    main->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    page->Main = main;
    Picture(main, "Header", "UIAtlas", "Panel_Header", kCentre, {960, 160}, {0, 600});
    Picture(main, "TitleIcon", "UIAtlas", "Icon_Task", kCentre, {96, 96}, {-380, 605});
    Platform::Text* title = Label(main, "Text_Title", Loc("任务"), 58, kCentre, {560, 80}, {0, 605}, kWhite,
                                  TextAnchor::MiddleCenter, true);
    title->outlineColor = {0, 0, 0, 0.35f};
    title->outlineWidth = 2.0f;
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->Close(); });
    BuildChest(page, main);

    GameObject* list = Node(main, "List", kCentre, {900, 880}, {0, -220});
    GameObject* content = Node(list, "Content", {0.5f, 1.0f}, {900, 880});
    Platform::RectOf(content)->pivot = {0.5f, 1.0f};
    Platform::RectOf(content)->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<Platform::VerticalLayoutGroup>();
    layout->spacing = 16;
    layout->padding = {10, 10, 6, 10};
    layout->childAlignment = TextAnchor::UpperCenter;
    page->Content = content;
    BuildChestBubble(page, main);

    page->Mask = Fill(root, "Mask");
    page->Mask->AddComponent<Platform::Image>()->color = {0, 0, 0, 0.5f};
    page->Mask->SetActive(false);
    page->Guide =
        Picture(root, "Guide", "UIAtlas", "Hand_Point", kCentre, {140, 140}, {330, 120})->gameObject();
    page->Guide->SetActive(false);
    return root;
}

GameObject* Page_TaskItem::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, kTemplateName, parent);
    Platform::RectOf(root)->sizeDelta = {880, 200};
    root->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Row_Bg");
    auto* row = root->AddComponent<Page_TaskItem>();

    row->Image_Corret =
        Picture(root, "Image_Corret", "UIAtlas", "RoundRect_White", kCentre, {150, 150}, {-350, 0}, kBlueBack)
            ->gameObject();
    row->Image_Corret2 = Picture(root, "Image_Corret2", "UIAtlas", "RoundRect_White", kCentre, {150, 150},
                                 {-350, 0}, kGoldBack)
                             ->gameObject();
    row->RewardTypelist = {
        Picture(root, "Reward_Money", "UIAtlas", "Icon_Money", kCentre, {84, 84}, {-350, 22})->gameObject(),
        Picture(root, "Reward_Diamond", "UIAtlas", "Icon_Diamond", kCentre, {84, 84}, {-350, 22})
            ->gameObject()};
    row->Text_RewardNumber = Label(root, "Text_RewardNumber", "", 34, kCentre, {150, 46}, {-350, -46}, kInk,
                                   TextAnchor::MiddleCenter, true);

    row->Text_ItemDes = Label(root, "Text_ItemDes", "", 36, kCentre, {440, 96}, {-30, 36}, kInk,
                              TextAnchor::MiddleLeft, true);
    row->Text_ItemDes->wrap = true;
    Platform::Image* bar = Picture(root, "ProgressBg", "UIAtlas", "Bar_Bg", kCentre, {440, 44}, {-30, -50});
    Platform::Image* fill =
        Picture(bar->gameObject(), "Img_Progress", "UIAtlas", "Bar_Fill", kCentre, {440, 44});
    fill->type = Platform::ImageType::Filled;
    fill->fillMethod = Platform::ImageFillMethod::Horizontal;
    row->Img_Progress = fill;
    row->Text_Progress = Label(bar->gameObject(), "Text_Progress", "", 30, kCentre, {440, 44}, {0, 2}, kWhite,
                               TextAnchor::MiddleCenter, true);
    row->Text_Progress->outlineColor = {0, 0, 0, 0.5f};
    row->Text_Progress->outlineWidth = 2.0f;

    row->btnMoveTo =
        PanelKit::Button(root, "btnMoveTo", "Btn_Blue", kCentre, {210, 110}, {320, 0}, Loc("前往"), 40);
    row->btnGet =
        PanelKit::Button(root, "btnGet", "Bt_jz_green", kCentre, {210, 110}, {320, 0}, Loc("领取"), 40);
    row->Buttonlist = {row->btnMoveTo->gameObject(), row->btnGet->gameObject()};
    row->btnGet->gameObject()->SetActive(false);
    return root;
}

} // namespace Quillon
