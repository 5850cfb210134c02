// The templates of the bonus dialogs opened from the HUD's side buttons: a centred card over
// the dimmed world.
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progression/LuckySpin.h"
#include "ui/MyButton.h"
#include "ui/bonus/Page_Collection.h"
#include "ui/bonus/Page_DailyBonus.h"
#include "ui/bonus/Page_LuckySpin.h"
#include "ui/kit/PanelKit.h"

#include <cmath>

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// A day's card: its number, the reward's icon and amount, a tick once taken, a glow for today.
Page_DailyBonus::DayCard MakeDayCard(GameObject* parent, int day, glm::vec2 size, glm::vec2 pos,
                                     bool diamonds) {
    // Only the parts that change with the player's progress go into the returned card; the day
    // label, icon and chest are fixed here.
    Page_DailyBonus::DayCard card;
    GameObject* cell = Node(parent, "Day" + std::to_string(day), kCentre, size, pos);
    // The glow is created before the background, which then covers its middle. At 60 units larger
    // it shows as a 30-unit border: a 260 by 270 card gets a 320 by 330 glow.
    // Page_DailyBonus::Refresh switches the object on for an unclaimed today.
    card.Image_Today = Picture(cell, {.name = "Image_Today",
                                      .sprite = "Glow",
                                      .size = size + glm::vec2(60, 60),
                                      .color = {1, 0.85f, 0.3f, 0.9f}})
                           ->gameObject();
    card.Bg = Picture(cell, {.name = "Bg", .sprite = "RoundRect_White", .size = size});
    Label(cell, {.name = "Text_Day",
                 .text = LocWith("第**天", std::to_string(day)),
                 .fontSize = 38,
                 .anchor = {0.5f, 1.0f},
                 .size = {size.x - 20, 54},
                 .pos = {0, -34},
                 .bold = true});
    // The width alone picks the layout. A 260-wide card puts its icon in the middle at (0, 6); the
    // 820-wide one puts it at x = -410 + 120 = -290 and adds a chest at x = 290.
    const bool wide = size.x > 400;
    const glm::vec2 iconAt = wide ? glm::vec2(-size.x / 2 + 120, -14) : glm::vec2(0, 6);
    Picture(cell, {.name = "Icon",
                   .sprite = diamonds ? "Icon_Diamond" : "Icon_MoneyStack",
                   .size = {110, 110},
                   .pos = iconAt});
    if (wide)
        Picture(cell,
                {.name = "Chest", .sprite = "Chest", .size = {130, 130}, .pos = {size.x / 2 - 120, -14}});
    card.Text_Amount = Label(cell, {.name = "Text_Amount",
                                    .fontSize = 40,
                                    .anchor = {0.5f, 0.0f},
                                    .size = {size.x - 20, 56},
                                    .pos = wide ? glm::vec2(0, 70) : glm::vec2(0, 40),
                                    .color = {0.85f, 0.5f, 0.1f, 1},
                                    .bold = true});
    // On a narrow card the tick has the same place and size as the icon and so lies over it; on
    // the wide card it sits between the icon and the chest.
    card.Image_Taken =
        Picture(cell, {.name = "Image_Taken", .sprite = "CheckMark", .size = {110, 110}, .pos = {0, 6}})
            ->gameObject();
    return card;
}
} // namespace

// The widgets are stored in the page's public fields, which is how the page's own methods reach
// them later. Amounts, ticks and card colours are left for Refresh, so a freshly built template
// does not yet show the state of the cycle.
GameObject* Page_DailyBonus::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    auto [root, page, main, title] = Popup<Page_DailyBonus>(
        scene, parent, {.name = Name, .card = {940, 1280}, .pos = {0, 20}, .title = Loc("每日签到")});
    page->Main = main;
    page->Button_Close = CloseButton(main, "Button_Close", {-60, -60});
    Label(main, {.name = "Text_Des",
                 .text = Loc("每日签到描述"),
                 .fontSize = 38,
                 .size = {840, 100},
                 .pos = {0, 430},
                 .color = kInkSoft});

    // Days 1-6 in two rows of three, day 7 across the bottom.
    const glm::vec2 cell{260, 270};
    // Day numbers start at 1 and the array at 0, hence the day - 1. Day 5 gives column 1 and row
    // 1, so it lands at (0, -45). The steps of 280 and 290 leave gaps of 20 between cards of 260
    // by 270. Even days get the diamond icon by parity alone: the icon does not come from
    // DailyBonus::RewardOf, so a change to the rewards needs a matching change here.
    for (int day = 1; day <= 6; ++day) {
        const int col = (day - 1) % 3, row = (day - 1) / 3;
        const glm::vec2 at{-280.0f + 280.0f * static_cast<float>(col),
                           245.0f - 290.0f * static_cast<float>(row)};
        page->Days[static_cast<size_t>(day - 1)] = MakeDayCard(main, day, cell, at, day % 2 == 0);
    }
    // This card is 250 high around y = -335, so its top at -210 clears the second row, which ends
    // at -180, and its bottom at -460 stays above the claim button, which begins at -470.
    page->Days[6] = MakeDayCard(main, 7, {820, 250}, {0, -335}, true);

    MyButton* claim = PanelKit::Button(main, "Button_Claim", "Bt_jz_green", kCentre, {460, 150}, {0, -545});
    page->Text_Claim = Label(claim->gameObject(), {.name = "Text",
                                                   .text = Loc("领取"),
                                                   .fontSize = 46,
                                                   .size = {420, 120},
                                                   .pos = {0, 4},
                                                   .look = LabelLook::Caption});
    page->Button_Claim = claim;
    return root;
}

namespace {
// The colours repeat after four segments. With eight segments no two neighbours match, not even
// the last and the first, which take colours 3 and 0.
constexpr std::array<glm::vec4, 4> kSliceColours{
    {{1.0f, 0.80f, 0.30f, 1}, {0.98f, 0.50f, 0.45f, 1}, {0.35f, 0.75f, 0.72f, 1}, {0.62f, 0.48f, 0.85f, 1}}};

// Income leaves the switch and shares the final return, so the function still yields an icon for a
// value outside the enum. Without a default case, the compiler can warn when a new prize is not
// handled.
const char* PrizeIcon(LuckySpin::Prize prize) {
    switch (prize) {
    case LuckySpin::Prize::Diamonds:
        return "Icon_Diamond";
    case LuckySpin::Prize::DoubleIncome:
        return "Icon_Double";
    case LuckySpin::Prize::Income:
        break;
    }
    return "Icon_MoneyStack";
}

// Segment i of the wheel: an eighth of a disc clockwise from the top, turned i eighths on, with
// its prize's amount and icon reading outwards along the segment's middle (the amount outside,
// where the segment is wide enough for it at body size).
Platform::Text* WheelSegment(GameObject* wheel, int i, float radius) {
    // With eight segments this is 45 degrees, and it drives both the turn of the slice and the
    // place of the prize, so the two stay in step.
    const float eighth = 360.0f / LuckySpin::kSegments;
    Platform::Image* slice =
        Picture(wheel, {.name = "Segment" + std::to_string(i + 1),
                        .sprite = "Circle_White",
                        .size = {radius * 2, radius * 2},
                        .color = kSliceColours[static_cast<size_t>(i) % kSliceColours.size()],
                        .type = Platform::ImageType::Filled});
    // Each slice is a whole disc of which only one segment's share is filled. All slices share the
    // wheel's centre and differ only in their rotation and colour.
    slice->fillMethod = Platform::ImageFillMethod::Radial360;
    slice->fillOrigin = 2;
    slice->fillClockwise = true;
    slice->SetFillAmount(1.0f / LuckySpin::kSegments);
    // Positive Z rotation runs anticlockwise, so the minus sign lays the segments out clockwise:
    // segment 2 is turned by -90 degrees.
    Platform::RectOf(slice->gameObject())->SetRotationZ(-eighth * static_cast<float>(i));

    // The angle is measured clockwise from straight up, which is why sine gives x and cosine gives
    // y. Segment 0 has its middle at 22.5 degrees; with a radius of 330 the prize sits 198 units
    // out, at about (76, 183).
    const float middle = glm::radians(eighth * (static_cast<float>(i) + 0.5f));
    const glm::vec2 dir{std::sin(middle), std::cos(middle)};
    GameObject* face =
        Node(wheel, "Prize" + std::to_string(i + 1), kCentre, {200, 220}, dir * (radius * 0.6f));
    // Turning the face by the same angle points its own up direction away from the hub, so the
    // amount at y = 52 lies further out than the icon at y = -30.
    Platform::RectOf(face)->SetRotationZ(-glm::degrees(middle));
    Picture(face, {.name = "Icon",
                   .sprite = PrizeIcon(LuckySpin::kWheel[static_cast<size_t>(i)].prize),
                   .size = {80, 80},
                   .pos = {0, -30}});
    return Label(face, {.name = "Text_Prize",
                        .fontSize = 38,
                        .size = {180, 54},
                        .pos = {0, 52},
                        .look = LabelLook::Outlined});
}
} // namespace

// Only the Wheel node is rotated during a spin. Rim, hub and pointer are children of the card
// instead, so they stay still while the segments pass beneath them.
GameObject* Page_LuckySpin::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    auto [root, page, main, title] = Popup<Page_LuckySpin>(
        scene, parent, {.name = Name, .card = {960, 1500}, .pos = {0, 0}, .title = Loc("幸运转盘")});
    page->Main = main;
    page->Button_Close = CloseButton(main, "Button_Close", {-60, -60});

    constexpr float radius = 330.0f;
    const glm::vec2 centre{0, 230};
    // Being 40 units wider than the wheel, the disc shows as a 20-unit border around it.
    Picture(main, {.name = "Rim",
                   .sprite = "Circle_White",
                   .size = {radius * 2 + 40, radius * 2 + 40},
                   .pos = centre,
                   .color = {0.45f, 0.30f, 0.22f, 1},
                   .type = Platform::ImageType::Simple});
    GameObject* wheel = Node(main, "Wheel", kCentre, {radius * 2, radius * 2}, centre);
    page->Wheel = wheel;
    // The labels are kept by segment index, the same index that LuckySpin::kWheel and PrizeText
    // use, so the order must not change on one side alone.
    for (int i = 0; i < LuckySpin::kSegments; ++i)
        page->Text_Prizes[static_cast<size_t>(i)] = WheelSegment(wheel, i, radius);
    Picture(main,
            {.name = "Hub", .sprite = "Circle_White", .size = {150, 150}, .pos = centre, .color = kCream});
    Picture(main, {.name = "HubIcon", .sprite = "Icon_LuckySpin", .size = {120, 120}, .pos = centre});
    // The pointer marks the top of the wheel. Page_LuckySpin::RestingAngle relies on that when it
    // brings the middle of the drawn segment here; moving the pointer to another side would make
    // the wheel stop at the wrong prize.
    Picture(main, {.name = "Pointer",
                   .sprite = "Arrow_Down",
                   .size = {110, 110},
                   .pos = centre + glm::vec2(0, radius + 25),
                   .color = {0.9f, 0.25f, 0.25f, 1}});

    page->Text_Result = Label(main, {.name = "Text_Result",
                                     .fontSize = 44,
                                     .size = {860, 70},
                                     .pos = {0, -165},
                                     .color = glm::vec4{0.85f, 0.45f, 0.1f, 1},
                                     .bold = true});
    // The odds: every segment's icon, prize and chance, in two columns.
    Label(main, {.key = "转盘概率", .fontSize = 36, .size = {860, 50}, .pos = {0, -236}, .color = kInkSoft});
    for (int i = 0; i < LuckySpin::kSegments; ++i) {
        // The integer division puts two segments on each row: i = 5 goes to the right column in
        // row 2, at (215, -408). The step of 58 leaves 2 units between rows 56 high.
        const glm::vec2 at{i % 2 == 0 ? -215.0f : 215.0f, -292.0f - 58.0f * static_cast<float>(i / 2)};
        GameObject* row = Node(main, "Odds" + std::to_string(i + 1), kCentre, {400, 56}, at);
        Picture(row, {.name = "Icon",
                      .sprite = PrizeIcon(LuckySpin::kWheel[static_cast<size_t>(i)].prize),
                      .size = {46, 46},
                      .pos = {-170, 0}});
        page->Text_Odds[static_cast<size_t>(i)] = Label(row, {.name = "Text_Odds",
                                                              .fontSize = 36,
                                                              .size = {330, 56},
                                                              .pos = {30, 0},
                                                              .color = kInk,
                                                              .align = TextAnchor::MiddleLeft});
    }
    MyButton* spin = PanelKit::Button(main, "Button_Spin", "Bt_jz_green", kCentre, {520, 150}, {0, -590});
    // The game object is kept rather than the picture, because Refresh shows or hides the icon as
    // a whole, depending on whether the next spin costs an ad.
    page->Image_AdIcon = Picture(spin->gameObject(),
                                 {.name = "AdIcon", .sprite = "Icon_Ad", .size = {70, 70}, .pos = {-190, 4}})
                             ->gameObject();
    page->Text_Spin = Label(
        spin->gameObject(),
        {.name = "Text", .fontSize = 42, .size = {360, 110}, .pos = {30, 4}, .look = LabelLook::Caption});
    page->Button_Spin = spin;
    return root;
}

// Names, counts, colours and claim amounts are left for Page_Collection::Refresh. A card's
// position in Cards is its coat index, which is also what the claim listeners pass on.
GameObject* Page_Collection::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    auto [root, page, main, title] = Popup<Page_Collection>(
        scene, parent, {.name = Name, .card = {960, 1440}, .pos = {0, 20}, .title = Loc("收集图鉴")});
    page->Main = main;
    page->Button_Close = CloseButton(main, "Button_Close", {-60, -60});
    Label(main,
          {.key = "收集图鉴描述", .fontSize = 36, .size = {860, 100}, .pos = {0, 500}, .color = kInkSoft});
    // Two columns of four coats.
    const glm::vec2 cell{420, 255};
    for (int coat = 0; coat < kCoats; ++coat) {
        // Coats fill the grid row by row: coat 5 goes to the right column in row 2, at (220,
        // -250). The steps of 440 and 275 leave gaps of 20 both ways.
        const glm::vec2 at{coat % 2 == 0 ? -220.0f : 220.0f, 300.0f - 275.0f * static_cast<float>(coat / 2)};
        GameObject* card = Node(main, "Coat" + std::to_string(coat + 1), kCentre, cell, at);
        Picture(card,
                {.name = "Bg", .sprite = "RoundRect_White", .size = cell, .color = {0.98f, 0.93f, 0.82f, 1}});
        CoatCard& c = page->Cards[static_cast<size_t>(coat)];
        // The swatch and the dog share a centre. The dog is 30 units smaller, which leaves the
        // coat's colour visible around it, and it is created second so that it lies on top.
        c.Image_Swatch = Picture(card, {.name = "Image_Swatch",
                                        .sprite = "Circle_White",
                                        .size = {150, 150},
                                        .pos = {-110, 20},
                                        .type = Platform::ImageType::Simple});
        c.Image_Dog = Picture(
            card, {.name = "Image_Dog", .sprite = "Icon_Customer", .size = {120, 120}, .pos = {-110, 20}});
        c.Text_Name = Label(
            card, {.name = "Text_Name", .fontSize = 38, .size = {230, 54}, .pos = {85, 80}, .bold = true});
        c.Text_Count = Label(
            card,
            {.name = "Text_Count", .fontSize = 36, .size = {230, 50}, .pos = {85, 28}, .color = kInkSoft});
        // The diamond and the amount are children of the button, so hiding the button once no
        // milestone is left hides them too.
        c.Button_Claim =
            PanelKit::Button(card, "Button_Claim", "Bt_jz_green", kCentre, {210, 120}, {85, -62});
        Picture(c.Button_Claim->gameObject(),
                {.name = "Icon", .sprite = "Icon_Diamond", .size = {50, 50}, .pos = {-50, 4}});
        c.Text_Claim = Label(
            c.Button_Claim->gameObject(),
            {.name = "Text", .fontSize = 40, .size = {120, 90}, .pos = {25, 4}, .look = LabelLook::Caption});
        Label(card, {.name = "Text_Served",
                     .key = "已服务",
                     .fontSize = 36,
                     .size = {200, 48},
                     .pos = {-110, -90},
                     .color = kInkSoft});
    }
    return root;
}

} // namespace Quillon
