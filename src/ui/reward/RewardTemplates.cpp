// The templates of the reward dialogs: a centred card over the dimmed world.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/VaultFullNote.h"
#include "ui/reward/Page_ADReward.h"
#include "ui/reward/Page_DoubleIcome.h"
#include "ui/reward/Page_LiXian.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
} // namespace

// Builds the offline card and hands its controls to the page. The amounts and the description get
// no text here: ShowAmounts and OnOpen write them, reaching each control through the pointer
// stored on the page.
GameObject* Page_LiXian::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    const auto popup =
        Popup<Page_LiXian>(scene, parent, {.name = Name, .card = {900, 1040}, .title = Loc("离线收益")});
    GameObject* root = popup.root;
    auto* page = popup.page;
    GameObject* main = popup.card;
    page->Main = main;

    // Shares its centre with Icon and comes first, to lie behind it; 420 against 260 leaves a rim
    // of 80 on each side.
    Picture(main, {.name = "Glow",
                   .sprite = "Glow",
                   .size = {420, 420},
                   .pos = {0, 200},
                   .color = {1, 0.92f, 0.6f, 0.9f}});
    Picture(main, {.name = "Icon", .sprite = "Icon_MoneyStack", .size = {260, 260}, .pos = {0, 200}});
    page->Text_Des = Label(main, {.name = "Text_Des", .fontSize = 36, .size = {760, 110}, .color = kInkSoft});
    page->Text_Des->wrap = true;
    Platform::Image* chip = Picture(main, {.name = "AmountChip",
                                           .sprite = "RoundRect_White",
                                           .size = {520, 110},
                                           .pos = {0, -120},
                                           .color = {1, 0.93f, 0.72f, 1}});
    // A child of the chip, so the amount moves with its background. The false flag goes with money
    // here; the diamond bonus further down passes true.
    page->Text_NormalMoney =
        PanelKit::Price(chip->gameObject(), "Text_NormalMoney", false, kCentre, {0, 0}, 60);

    // The two buttons are 360 wide and centred at -200 and 200, so they span -380 to -20 and 20 to
    // 380, leaving a gap of 40 between them and 70 to each side of the 900-wide card.
    MyButton* collect = PanelKit::Button(main, "Button_Collect", "Bt_jz_green", kCentre, {360, 150},
                                         {-200, -330}, Loc("领取"), 44);
    collect->AddListener([page] { page->OnbuttonClick(); });
    // Built without a caption because it holds two lines: the words sit above the middle at 28 and
    // the doubled amount below it at -30.
    MyButton* twice = PanelKit::Button(main, "Button_Double", "Btn_Orange", kCentre, {360, 150}, {200, -330});
    Picture(twice->gameObject(),
            {.name = "AdIcon", .sprite = "Icon_Ad", .size = {64, 64}, .pos = {-130, 26}});
    Label(twice->gameObject(), {.name = "Caption",
                                .text = Loc("双倍领取"),
                                .fontSize = 38,
                                .size = {260, 56},
                                .pos = {30, 28},
                                .color = kWhite,
                                .bold = true});
    page->Text_DoubleMoney =
        PanelKit::Price(twice->gameObject(), "Text_DoubleMoney", false, kCentre, {0, -30}, 38);
    twice->AddListener([page] { page->OnButtonClickDouble(); });
    // Hangs under the card's bottom edge, so the card keeps its layout when it is hidden.
    page->Note_VaultFull =
        VaultFullNote::Build(main, "Note_VaultFull", {0, -500 - VaultFullNote::kHeight / 2}, 860);
    return root;
}

// Builds a single card for both kinds of offer. OnInit later shows one picture group, hides the
// other and writes the amount, so everything that differs between money and diamonds must be
// reachable from the page.
GameObject* Page_ADReward::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    const auto popup =
        Popup<Page_ADReward>(scene, parent, {.name = Name, .card = {860, 940}, .title = Loc("免费获得")});
    GameObject* root = popup.root;
    auto* page = popup.page;
    // The header is the popup's own title; the words passed above stand only until OnInit replaces
    // them with the amount.
    page->Text_Title = popup.title;
    GameObject* main = popup.card;
    page->Main = main;
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->CloseUI(); });
    Picture(main, {.name = "Glow",
                   .sprite = "Glow",
                   .size = {400, 400},
                   .pos = {0, 170},
                   .color = {1, 0.92f, 0.6f, 0.9f}});
    // Both pictures take the same place, and only the switch in OnInit keeps them from
    // overlapping. Anything else meant for money offers alone belongs in this list.
    page->MoneyGroup = {
        Picture(main, {.name = "MoneyIcon", .sprite = "Icon_MoneyStack", .size = {240, 240}, .pos = {0, 170}})
            ->gameObject()};
    page->DiamondGroup = {
        Picture(main, {.name = "DiamondIcon", .sprite = "Icon_Diamond", .size = {220, 220}, .pos = {0, 170}})
            ->gameObject()};
    page->Text_RewardName = Label(
        main, {.name = "Text_RewardName", .fontSize = 44, .size = {700, 70}, .pos = {0, -20}, .bold = true});
    page->Text_RewardNum = Label(main, {.name = "Text_RewardNum",
                                        .fontSize = 64,
                                        .size = {600, 90},
                                        .pos = {0, -110},
                                        .color = {0.85f, 0.55f, 0.1f, 1},
                                        .bold = true});
    MyButton* watch = PanelKit::Button(main, "Button_Watch", "Bt_jz_green", kCentre, {440, 150}, {0, -300});
    Picture(watch->gameObject(), {.name = "AdIcon", .sprite = "Icon_Ad", .size = {70, 70}, .pos = {-140, 4}});
    Label(watch->gameObject(), {.name = "Caption",
                                .text = Loc("观看广告"),
                                .fontSize = 42,
                                .size = {300, 60},
                                .pos = {40, 4},
                                .color = kWhite,
                                .bold = true});
    watch->AddListener([page] { page->GetReward(); });
    return root;
}

// The dialog drops from the top: its body sits at the centre, where the drop ends.
GameObject* Page_DoubleIcome::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    const auto popup =
        Popup<Page_DoubleIcome>(scene, parent, {.name = Name, .card = {900, 1240}, .title = Loc("双倍收益")});
    GameObject* root = popup.root;
    auto* page = popup.page;
    GameObject* main = popup.card;
    Platform::RectOf(main)->SetAnchoredPosition({0, 0});
    page->Main = main;
    // Stored but not wired: OnInit adds the listeners to this button and the watch button, and
    // OnClose removes all of them, so a listener added here would be lost at the first close.
    page->Button_Close = CloseButton(main, "Button_Close", {-60, -60});

    Picture(main, {.name = "Glow",
                   .sprite = "Glow",
                   .size = {380, 380},
                   .pos = {0, 360},
                   .color = {1, 0.92f, 0.6f, 0.9f}});
    Picture(main, {.name = "Icon", .sprite = "Icon_Double", .size = {230, 230}, .pos = {0, 360}});
    page->Text_BeforeBuyDes = Label(main, {.name = "Text_BeforeBuyDes",
                                           .text = Loc("双倍收益描述"),
                                           .fontSize = 36,
                                           .size = {780, 110},
                                           .pos = {0, 190},
                                           .color = kInkSoft});
    page->Text_BeforeBuyDes->wrap = true;

    // The bank: the time left and its share of the two hours.
    GameObject* bank = Node(main, "Transform_NoManager", kCentre, {780, 170}, {0, 50});
    // Parent of the caption, bar and clock, so a single SetActive in Refresh covers the whole
    // block.
    page->Transform_NoManager = bank;
    Label(bank, {.name = "Caption",
                 .text = Loc("剩余时间"),
                 .fontSize = 38,
                 .size = {760, 54},
                 .pos = {0, 55},
                 .bold = true});
    Platform::Image* bar =
        Picture(bank, {.name = "Bar", .sprite = "Bar_Bg", .size = {720, 64}, .pos = {0, -20}});
    page->Img_Progress =
        Picture(bar->gameObject(), {.name = "Img_Progress", .sprite = "Bar_Fill_Gold", .size = {720, 64}});
    // Filled makes the picture show only the given share of itself, so its size can stay equal to
    // the bar's: half the bank shows half of the 720.
    page->Img_Progress->type = Platform::ImageType::Filled;
    // Empty, like the 00:00 text below, until ShowRemaining writes the real state.
    page->Img_Progress->SetFillAmount(0.0f);
    // Anchored to the middle of the bar's left end; at 80 high it stands out over the 64-high bar.
    Picture(bar->gameObject(),
            {.name = "Clock", .sprite = "Clock", .anchor = {0.0f, 0.5f}, .size = {80, 80}});
    page->Text_RemainTime = Label(bar->gameObject(), {.name = "Text_RemainTime",
                                                      .text = "00:00",
                                                      .fontSize = 38,
                                                      .size = {560, 64},
                                                      .pos = {20, 2},
                                                      .color = kWhite,
                                                      .bold = true});
    page->Text_RemainTime->outlineColor = {0, 0, 0, 0.5f};
    page->Text_RemainTime->outlineWidth = 2.0f;

    // Four lights, one per advertisement of the day; the fourth carries the diamond bonus.
    GameObject* lights = Node(main, "StarLights", kCentre, {760, 170}, {-0, -150});
    for (int i = 0; i < kLights; ++i) {
        // Gives x = -270, -90, 90 and 270: four stars of 120 with gaps of 60, centred on the row.
        // The start is half of three steps of 180, so a change to kLights needs a new start value.
        const glm::vec2 at{-270.0f + 180.0f * static_cast<float>(i), 20.0f};
        // The empty star stays visible; the lit one below has the same place and size and covers
        // it when Refresh turns it on.
        Picture(
            lights,
            {.name = "Slot" + std::to_string(i + 1), .sprite = "Star_Empty", .size = {120, 120}, .pos = at});
        // Stored left to right, because Refresh lights the list from index 0 up to the day's
        // count.
        page->StarLight_List[static_cast<size_t>(i)] =
            Picture(lights, {.name = "StarLight" + std::to_string(i + 1),
                             .sprite = "Star",
                             .size = {120, 120},
                             .pos = at})
                ->gameObject();
        Label(lights, {.name = "Number" + std::to_string(i + 1),
                       .text = std::to_string(i + 1),
                       .fontSize = 36,
                       .size = {70, 48},
                       .pos = at + glm::vec2(0, -86),
                       .color = kInkSoft,
                       .bold = true});
    }
    // The 270 is the fourth star's x; the price sits 40 to its right and must follow if the stars
    // move.
    Platform::Text* bonus = PanelKit::Price(lights, "Bonus", true, kCentre, {270 + 40, 102}, 36);
    // Fixed wording: the sum paid is kBonusDiamonds, so the two have to be changed together.
    bonus->SetText("+50");
    bonus->color = {0.2f, 0.5f, 0.9f, 1};
    page->Text_Accumulate3viewofad = Label(
        main, {.name = "Text_Accumulate3viewofad", .fontSize = 38, .size = {800, 100}, .pos = {0, -300}});
    page->Text_Accumulate3viewofad->wrap = true;

    MyButton* watch = PanelKit::Button(main, "Button_Watch", "Bt_jz_green", kCentre, {500, 160}, {0, -460});
    Picture(watch->gameObject(), {.name = "AdIcon", .sprite = "Icon_Ad", .size = {76, 76}, .pos = {-160, 4}});
    Label(watch->gameObject(), {.name = "Caption",
                                .text = Loc("观看广告"),
                                .fontSize = 42,
                                .size = {320, 56},
                                .pos = {40, 26},
                                .color = kWhite,
                                .bold = true});
    // Also fixed wording; the time added is decided in AdsManager and must match.
    Label(watch->gameObject(), {.name = "Gain",
                                .text = "+30m",
                                .fontSize = 36,
                                .size = {320, 48},
                                .pos = {40, -30},
                                .color = {1, 0.95f, 0.6f, 1},
                                .bold = true});
    page->Button_Watch = watch;
    // The offset follows the card's height: -500 for 1040 in the offline dialog, -600 for 1240
    // here. Subtracting half the note's height places its top edge, not its middle, at that line.
    page->Note_VaultFull =
        VaultFullNote::Build(main, "Note_VaultFull", {0, -600 - VaultFullNote::kHeight / 2}, 860);
    return root;
}

} // namespace Quillon
