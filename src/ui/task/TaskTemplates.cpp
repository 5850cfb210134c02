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
#include "ui/kit/VaultFullNote.h"
#include "ui/task/Page_Task.h"
#include "ui/task/Page_TaskItem.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Tints for the same white sprite: the row template lays a gold and a blue backing on one spot,
// and SetRewardLook activates one of them.
constexpr glm::vec4 kGoldBack{1.0f, 0.93f, 0.72f, 1.0f};
constexpr glm::vec4 kBlueBack{0.84f, 0.93f, 1.0f, 1.0f};

void BuildChest(Page_Task* page, GameObject* main) {
    // The card is stacked around its centre: the header spans y 520 to 680, this block 240 to 500,
    // and the list -660 to 220. That leaves 20 units between neighbours, so a taller block needs
    // the others moved.
    GameObject* top = Node(main, "Top", kCentre, {880, 260}, {0, 370});
    Picture(top,
            {.name = "TopBg", .sprite = "Panel_Inner", .size = {880, 260}, .color = {1, 0.97f, 0.9f, 1}});
    Label(top, {.name = "Text_StageTitle",
                .text = Loc("阶段奖励"),
                .fontSize = 40,
                .size = {520, 60},
                .pos = {-130, 80},
                .align = TextAnchor::MiddleLeft,
                .bold = true});
    // Spans x -415 to 215, which leaves 15 units before the chest button's left edge at 230. The
    // width comes from kStageBarWidth because UpdateTop computes its slide from the same constant.
    Platform::Image* bar = Picture(top, {.name = "Bar",
                                         .sprite = "Bar_Bg",
                                         .size = {static_cast<float>(Page_Task::kStageBarWidth), 48},
                                         .pos = {-100, 0}});
    // Clips the fill to the bar's frame. Without it the fill, which UpdateTop pushes left by up to
    // its whole width, would be drawn outside the bar.
    bar->gameObject()->AddComponent<Platform::Mask>();
    // Starts one full width to the left, the same place UpdateTop gives a stage with nothing
    // claimed, so the bar is empty before the first update.
    page->Image_ProgressFn =
        Picture(bar->gameObject(), {.name = "Image_ProgressFn",
                                    .sprite = "Bar_Fill_Gold",
                                    .size = {static_cast<float>(Page_Task::kStageBarWidth), 48},
                                    .pos = {-static_cast<float>(Page_Task::kStageBarWidth), 0}})
            ->gameObject();
    page->Text_SmallTip = Label(bar->gameObject(), {.name = "Text_SmallTip",
                                                    .text = "0/0",
                                                    .fontSize = 38,
                                                    .size = {300, 48},
                                                    .pos = {0, 2},
                                                    .color = kWhite,
                                                    .bold = true});
    page->Text_SmallTip->outlineColor = {0, 0, 0, 0.5f};
    page->Text_SmallTip->outlineWidth = 2.0f;
    // Fixed text: the page keeps no pointer to this label, so UpdateTop never touches it. Its left
    // edge at x -110 starts 3 units right of the diamond icon, and left alignment keeps the number
    // beside it.
    Label(top, {.name = "Text_ChestReward",
                .text = "+25",
                .fontSize = 38,
                .size = {130, 54},
                .pos = {-45, -70},
                .color = kInkSoft,
                .align = TextAnchor::MiddleLeft,
                .bold = true});
    Picture(top, {.name = "ChestRewardIcon", .sprite = "Icon_Diamond", .size = {44, 44}, .pos = {-135, -70}});

    MyButton* chest = PanelKit::Button(top, "Button_BaoXiang", "", kCentre, {200, 200}, {330, 10});
    // The button's own picture is made all but invisible, as the chest is drawn by the two
    // children below. The image stays in place with a faint alpha to give the button its 200 by
    // 200 tap area.
    if (auto* image = chest->gameObject()->GetComponent<Platform::Image>()) image->color = {1, 1, 1, 0.01f};
    chest->AddListener([page] { page->OnClickBaoxiang(); });
    // The closed chest and the ReadyAnimation group share the button's centre. UpdateTop shows
    // exactly one of them, so a tap lands on the same button in either state.
    page->Button_NoReady =
        Picture(chest->gameObject(), {.name = "Button_NoReady", .sprite = "Chest", .size = {180, 180}})
            ->gameObject();
    GameObject* ready = Node(chest->gameObject(), "ReadyAnimation", kCentre, {200, 200});
    // Added before the open chest, so that the glow is drawn behind it.
    Picture(ready, {.name = "Glow", .sprite = "Glow", .size = {260, 260}, .color = {1, 0.9f, 0.5f, 0.9f}});
    Picture(ready, {.name = "Chest_Open", .sprite = "Chest_Open", .size = {190, 190}});
    // A hand taps the open chest: the stage's reward waits there.
    Platform::Image* hand = Picture(
        ready, {.name = "Image_ChestHand", .sprite = "Hand_Point", .size = {120, 120}, .pos = {40, -60}});
    // The hand is decoration and must not take the pointer hits meant for the chest beneath it.
    hand->raycastTarget = false;
    // Puts the pivot near the sprite's top left corner, 28.8 units from the left and 4.8 below the
    // top of the 120-unit square. That point, not the middle, then sits at the position given
    // above.
    Platform::RectOf(hand->gameObject())->pivot = {0.24f, 0.96f};
    auto* pointing = hand->gameObject()->AddComponent<PointingHand>();
    // Repeats the picture's position, so the two must be changed together.
    pointing->restPosition = {40, -60};
    // A unit vector, since 0.36 + 0.64 = 1. It points down and to the right, away from the corner
    // that holds the pivot.
    pointing->liftDirection = {0.6f, -0.8f};
    // The template starts in the closed state, matching the empty bar, until UpdateTop finds the
    // stage ready.
    ready->SetActive(false);
    page->ReadyAnimation = ready;
}
void BuildChestBubble(Page_Task* page, GameObject* main) {
    // The chest's bubble is built last so that it shows over the rows.
    MyButton* bubble =
        PanelKit::Button(main, "Image_BaoXiangQiPao", "Bubble", kCentre, {540, 170}, {120, 200});
    bubble->AddListener([page] { page->OnclickBaoxiangTip(); });
    Label(bubble->gameObject(), {.name = "Text",
                                 .text = Loc("完成全部任务领取宝箱"),
                                 .fontSize = 36,
                                 .size = {460, 120},
                                 .pos = {0, 4}})
        ->wrap = true;
    // The bubble is left active here; Page_Task::OnInit hides it, and the chest button toggles it
    // from then on.
    page->Image_BaoXiangQiPao = bubble->gameObject();
}
} // namespace

GameObject* Page_Task::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    // Added before the children because their listeners capture this pointer and the builders
    // store the widgets in its fields.
    auto* page = root->AddComponent<Page_Task>();
    // Comes before the card, so that the dimming lies behind it.
    Backdrop(root);
    GameObject* main = Node(root, "Main", kCentre, {960, 1360}, {0, 10});
    main->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    page->Main = main;
    Picture(main, {.name = "Header", .sprite = "Panel_Header", .size = {960, 160}, .pos = {0, 600}});
    Picture(main, {.name = "TitleIcon", .sprite = "Icon_Task", .size = {96, 96}, .pos = {-380, 605}});
    Label(main, {.name = "Text_Title",
                 .text = Loc("任务"),
                 .fontSize = 58,
                 .size = {560, 80},
                 .pos = {0, 605},
                 .look = LabelLook::Caption});
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->Close(); });
    BuildChest(page, main);

    GameObject* list = Node(main, "List", kCentre, {900, 880}, {0, -220});
    GameObject* content = Node(list, "Content", {0.5f, 1.0f}, {900, 880});
    // With the anchor and pivot both at the top centre, position zero puts the content's top edge
    // on the list's top edge, and rows fill downward from there.
    Platform::RectOf(content)->pivot = {0.5f, 1.0f};
    Platform::RectOf(content)->SetAnchoredPosition({0, 0});
    auto* layout = content->AddComponent<Platform::VerticalLayoutGroup>();
    // Four rows of 200 with three gaps of 16 take 848 units, which fits the list's 880 with the
    // padding. A fifth would bring them to 1064, past the list's end.
    layout->spacing = 16;
    layout->padding = {10, 10, 6, 10};
    layout->childAlignment = TextAnchor::UpperCenter;
    page->Content = content;
    // The order matters because later siblings draw on top: the bubble reaches down to y 115 while
    // the list begins at 220, so it overlaps the first row.
    BuildChestBubble(page, main);
    // Hangs under the card's bottom edge: the four rows keep their room.
    page->Note_VaultFull =
        VaultFullNote::Build(main, "Note_VaultFull", {0, -660 - VaultFullNote::kHeight / 2}, 900);

    // Built after the card so that it dims the card too, with the guide's hand added after it to
    // stay bright on top. Both stay hidden until ShowGuide.
    page->Mask = Fill(root, "Mask");
    page->Mask->AddComponent<Platform::Image>()->color = {0, 0, 0, 0.5f};
    page->Mask->SetActive(false);
    page->Guide =
        Picture(root, {.name = "Guide", .sprite = "Hand_Point", .size = {140, 140}, .pos = {330, 120}})
            ->gameObject();
    page->Guide->SetActive(false);
    return root;
}

GameObject* Page_TaskItem::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, kTemplateName, parent);
    // Across the 880 units, the reward takes x -425 to -275, the description and bar -250 to 190,
    // and the button 210 to 430. Widening one column eats into gaps of 20 to 25.
    Platform::RectOf(root)->sizeDelta = {880, 200};
    root->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Row_Bg");
    auto* row = root->AddComponent<Page_TaskItem>();

    row->Image_Corret = Picture(root, {.name = "Image_Corret",
                                       .sprite = "RoundRect_White",
                                       .size = {150, 150},
                                       .pos = {-350, 0},
                                       .color = kBlueBack})
                            ->gameObject();
    row->Image_Corret2 = Picture(root, {.name = "Image_Corret2",
                                        .sprite = "RoundRect_White",
                                        .size = {150, 150},
                                        .pos = {-350, 0},
                                        .color = kGoldBack})
                             ->gameObject();
    // The order is a contract with UpdateRewardTypeAndNum: index 0 is shown for reward type 1 and
    // index 1 for type 2. The icons come after the backings so that they draw over them.
    row->RewardTypelist = {
        Picture(root, {.name = "Reward_Money", .sprite = "Icon_Money", .size = {84, 84}, .pos = {-350, 22}})
            ->gameObject(),
        Picture(root,
                {.name = "Reward_Diamond", .sprite = "Icon_Diamond", .size = {84, 84}, .pos = {-350, 22}})
            ->gameObject()};
    row->Text_RewardNumber = Label(
        root,
        {.name = "Text_RewardNumber", .fontSize = 38, .size = {150, 50}, .pos = {-350, -46}, .bold = true});

    row->Text_ItemDes = Label(root, {.name = "Text_ItemDes",
                                     .fontSize = 36,
                                     .size = {440, 96},
                                     .pos = {-30, 36},
                                     .align = TextAnchor::MiddleLeft,
                                     .bold = true});
    row->Text_ItemDes->wrap = true;
    Platform::Image* bar =
        Picture(root, {.name = "ProgressBg", .sprite = "Bar_Bg", .size = {440, 44}, .pos = {-30, -50}});
    Platform::Image* fill =
        Picture(bar->gameObject(), {.name = "Img_Progress", .sprite = "Bar_Fill", .size = {440, 44}});
    // SetFillAmount in UpdateProgress relies on the filled type. Unlike the stage bar, this one is
    // cut by its fill amount, so it needs neither a mask nor a shift.
    fill->type = Platform::ImageType::Filled;
    fill->fillMethod = Platform::ImageFillMethod::Horizontal;
    row->Img_Progress = fill;
    row->Text_Progress = Label(bar->gameObject(), {.name = "Text_Progress",
                                                   .fontSize = 36,
                                                   .size = {440, 44},
                                                   .pos = {0, 2},
                                                   .color = kWhite,
                                                   .bold = true});
    row->Text_Progress->outlineColor = {0, 0, 0, 0.5f};
    row->Text_Progress->outlineWidth = 2.0f;

    // Both buttons occupy the same rectangle, which works because UpdateButtonShow activates no
    // more than one of them.
    row->btnMoveTo =
        PanelKit::Button(root, "btnMoveTo", "Btn_Blue", kCentre, {220, 144}, {320, 0}, Loc("前往"), 42);
    row->btnGet =
        PanelKit::Button(root, "btnGet", "Bt_jz_green", kCentre, {220, 144}, {320, 0}, Loc("领取"), 42);
    // The captions keep to the buttons' middle band, so that the guide's hand can point into a
    // button's corner without covering its word.
    for (MyButton* button : {row->btnMoveTo, row->btnGet})
        Platform::RectOf(button->gameObject()->FindChild("Text"))->SetSize({190, 64});
    // UpdateButtonShow picks by index, 0 for an unmet goal and 1 for a met one, so swapping these
    // would offer the wrong action's caption.
    row->Buttonlist = {row->btnMoveTo->gameObject(), row->btnGet->gameObject()};
    row->btnGet->gameObject()->SetActive(false);
    return root;
}

} // namespace Quillon
