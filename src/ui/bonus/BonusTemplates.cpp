// The templates of the bonus dialogs opened from the HUD's side buttons: a centred card over
// the dimmed world.
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/bonus/Page_DailyBonus.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// A day's card: its number, the reward's icon and amount, a tick once taken, a glow for today.
Page_DailyBonus::DayCard MakeDayCard(GameObject* parent, int day, glm::vec2 size, glm::vec2 pos, bool diamonds) {
    Page_DailyBonus::DayCard card;
    GameObject* cell = Node(parent, "Day" + std::to_string(day), kCentre, size, pos);
    card.Image_Today =
        Picture(cell, "Image_Today", "UIAtlas", "Glow", kCentre, size + glm::vec2(60, 60), {0, 0}, {1, 0.85f, 0.3f, 0.9f})
            ->gameObject();
    card.Bg = Picture(cell, "Bg", "UIAtlas", "RoundRect_White", kCentre, size);
    Label(cell, "Text_Day", LocWith("第**天", std::to_string(day)), 32, {0.5f, 1.0f}, {size.x - 20, 50},
          {0, -34}, kInk, TextAnchor::MiddleCenter, true);
    const bool wide = size.x > 400;
    const glm::vec2 iconAt = wide ? glm::vec2(-size.x / 2 + 120, -14) : glm::vec2(0, 6);
    Picture(cell, "Icon", "UIAtlas", diamonds ? "Icon_Diamond" : "Icon_MoneyStack", kCentre, {110, 110}, iconAt);
    if (wide) Picture(cell, "Chest", "UIAtlas", "Chest", kCentre, {130, 130}, {size.x / 2 - 120, -14});
    card.Text_Amount = Label(cell, "Text_Amount", "", 34, {0.5f, 0.0f}, {size.x - 20, 50},
                             wide ? glm::vec2(0, 70) : glm::vec2(0, 40), {0.85f, 0.5f, 0.1f, 1},
                             TextAnchor::MiddleCenter, true);
    card.Image_Taken = Picture(cell, "Image_Taken", "UIAtlas", "CheckMark", kCentre, {110, 110}, {0, 6})->gameObject();
    return card;
}
} // namespace

GameObject* Page_DailyBonus::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_DailyBonus>();
    Backdrop(root);
    GameObject* main = DialogCard(root, {940, 1280}, "每日签到", {0, 20});
    page->Main = main;
    page->Button_Close = CloseButton(main, "Button_Close", {-60, -60});
    Label(main, "Text_Des", Loc("每日签到描述"), 34, kCentre, {820, 80}, {0, 430}, kInkSoft, TextAnchor::MiddleCenter);

    // Days 1-6 in two rows of three, day 7 across the bottom.
    const glm::vec2 cell{260, 270};
    for (int day = 1; day <= 6; ++day) {
        const int col = (day - 1) % 3, row = (day - 1) / 3;
        const glm::vec2 at{-280.0f + 280.0f * static_cast<float>(col), 245.0f - 290.0f * static_cast<float>(row)};
        page->Days[static_cast<size_t>(day - 1)] = MakeDayCard(main, day, cell, at, day % 2 == 0);
    }
    page->Days[6] = MakeDayCard(main, 7, {820, 250}, {0, -335}, true);

    MyButton* claim = PanelKit::Button(main, "Button_Claim", "Bt_jz_green", kCentre, {460, 150}, {0, -545});
    page->Text_Claim = Label(claim->gameObject(), "Text", Loc("领取"), 46, kCentre, {420, 120}, {0, 4}, kWhite,
                             TextAnchor::MiddleCenter, true);
    page->Text_Claim->outlineColor = {0, 0, 0, 0.35f};
    page->Text_Claim->outlineWidth = 2.0f;
    page->Button_Claim = claim;
    return root;
}

} // namespace Quillon
