// The templates of the reward dialogs: a centred card over the dimmed world.
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/MyButton.h"
#include "ui/kit/PanelKit.h"
#include "ui/reward/Page_ADReward.h"
#include "ui/reward/Page_DoubleIcome.h"
#include "ui/reward/Page_LiXian.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The backdrop and the card under a root that already carries its panel.
GameObject* Card(GameObject* root, glm::vec2 size, const std::string& titleKey) {
    return PopupDressing(root, {.card = size, .title = Loc(titleKey)}).card;
}
} // namespace

GameObject* Page_LiXian::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_LiXian>();
    GameObject* main = Card(root, {900, 1040}, "离线收益");
    page->Main = main;

    Picture(main, "Glow", "UIAtlas", "Glow", kCentre, {420, 420}, {0, 200}, {1, 0.92f, 0.6f, 0.9f});
    Picture(main, "Icon", "UIAtlas", "Icon_MoneyStack", kCentre, {260, 260}, {0, 200});
    page->Text_Des =
        Label(main, "Text_Des", "", 36, kCentre, {760, 110}, {0, 0}, kInkSoft, TextAnchor::MiddleCenter);
    page->Text_Des->wrap = true;
    Platform::Image* chip = Picture(main, "AmountChip", "UIAtlas", "RoundRect_White", kCentre, {520, 110},
                                    {0, -120}, {1, 0.93f, 0.72f, 1});
    page->Text_NormalMoney =
        PanelKit::Price(chip->gameObject(), "Text_NormalMoney", false, kCentre, {0, 0}, 60);

    MyButton* collect = PanelKit::Button(main, "Button_Collect", "Bt_jz_green", kCentre, {360, 150},
                                         {-200, -330}, Loc("领取"), 44);
    collect->AddListener([page] { page->OnbuttonClick(); });
    MyButton* twice = PanelKit::Button(main, "Button_Double", "Btn_Orange", kCentre, {360, 150}, {200, -330});
    Picture(twice->gameObject(), "AdIcon", "UIAtlas", "Icon_Ad", kCentre, {64, 64}, {-130, 26});
    Label(twice->gameObject(), "Caption", Loc("双倍领取"), 38, kCentre, {260, 56}, {30, 28}, kWhite,
          TextAnchor::MiddleCenter, true);
    page->Text_DoubleMoney =
        PanelKit::Price(twice->gameObject(), "Text_DoubleMoney", false, kCentre, {0, -30}, 38);
    twice->AddListener([page] { page->OnButtonClickDouble(); });
    return root;
}

GameObject* Page_ADReward::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_ADReward>();
    GameObject* main = Card(root, {860, 940}, "免费获得");
    page->Main = main;
    CloseButton(main, "Btn_Close", {-60, -60})->AddListener([page] { page->CloseUI(); });
    Picture(main, "Glow", "UIAtlas", "Glow", kCentre, {400, 400}, {0, 170}, {1, 0.92f, 0.6f, 0.9f});
    page->MoneyGroup = {
        Picture(main, "MoneyIcon", "UIAtlas", "Icon_MoneyStack", kCentre, {240, 240}, {0, 170})
            ->gameObject()};
    page->DiamondGroup = {
        Picture(main, "DiamondIcon", "UIAtlas", "Icon_Diamond", kCentre, {220, 220}, {0, 170})->gameObject()};
    page->Text_RewardName = Label(main, "Text_RewardName", "", 44, kCentre, {700, 70}, {0, -20}, kInk,
                                  TextAnchor::MiddleCenter, true);
    page->Text_RewardNum = Label(main, "Text_RewardNum", "", 64, kCentre, {600, 90}, {0, -110},
                                 {0.85f, 0.55f, 0.1f, 1}, TextAnchor::MiddleCenter, true);
    MyButton* watch = PanelKit::Button(main, "Button_Watch", "Bt_jz_green", kCentre, {440, 150}, {0, -300});
    Picture(watch->gameObject(), "AdIcon", "UIAtlas", "Icon_Ad", kCentre, {70, 70}, {-140, 4});
    Label(watch->gameObject(), "Caption", Loc("观看广告"), 42, kCentre, {300, 60}, {40, 4}, kWhite,
          TextAnchor::MiddleCenter, true);
    watch->AddListener([page] { page->GetReward(); });
    return root;
}

// The dialog drops from the top: its body sits at the centre, where the drop ends.
GameObject* Page_DoubleIcome::BuildTemplate(Platform::Scene& scene, GameObject* parent) {
    GameObject* root = Platform::NewUiObject(scene, Name, parent);
    Platform::RectOf(root)->Stretch();
    auto* page = root->AddComponent<Page_DoubleIcome>();
    GameObject* main = Card(root, {900, 1240}, "双倍收益");
    Platform::RectOf(main)->SetAnchoredPosition({0, 0});
    page->Main = main;
    page->Button_Close = CloseButton(main, "Button_Close", {-60, -60});

    Picture(main, "Glow", "UIAtlas", "Glow", kCentre, {380, 380}, {0, 360}, {1, 0.92f, 0.6f, 0.9f});
    Picture(main, "Icon", "UIAtlas", "Icon_Double", kCentre, {230, 230}, {0, 360});
    page->Text_BeforeBuyDes = Label(main, "Text_BeforeBuyDes", Loc("双倍收益描述"), 36, kCentre, {780, 110},
                                    {0, 190}, kInkSoft, TextAnchor::MiddleCenter);
    page->Text_BeforeBuyDes->wrap = true;

    // The bank: the time left and its share of the two hours.
    GameObject* bank = Node(main, "Transform_NoManager", kCentre, {780, 170}, {0, 50});
    page->Transform_NoManager = bank;
    Label(bank, "Caption", Loc("剩余时间"), 34, kCentre, {760, 50}, {0, 55}, kInk, TextAnchor::MiddleCenter, true);
    Platform::Image* bar = Picture(bank, "Bar", "UIAtlas", "Bar_Bg", kCentre, {720, 64}, {0, -20});
    page->Img_Progress = Picture(bar->gameObject(), "Img_Progress", "UIAtlas", "Bar_Fill_Gold", kCentre, {720, 64});
    page->Img_Progress->type = Platform::ImageType::Filled;
    page->Img_Progress->SetFillAmount(0.0f);
    Picture(bar->gameObject(), "Clock", "UIAtlas", "Clock", {0.0f, 0.5f}, {80, 80}, {0, 0});
    page->Text_RemainTime = Label(bar->gameObject(), "Text_RemainTime", "00:00", 38, kCentre, {560, 64}, {20, 2},
                                  kWhite, TextAnchor::MiddleCenter, true);
    page->Text_RemainTime->outlineColor = {0, 0, 0, 0.5f};
    page->Text_RemainTime->outlineWidth = 2.0f;

    // Four lights, one per advertisement of the day; the fourth carries the diamond bonus.
    GameObject* lights = Node(main, "StarLights", kCentre, {760, 170}, {-0, -150});
    for (int i = 0; i < kLights; ++i) {
        const glm::vec2 at{-270.0f + 180.0f * static_cast<float>(i), 20.0f};
        Picture(lights, "Slot" + std::to_string(i + 1), "UIAtlas", "Star_Empty", kCentre, {120, 120}, at);
        page->StarLight_List[static_cast<size_t>(i)] =
            Picture(lights, "StarLight" + std::to_string(i + 1), "UIAtlas", "Star", kCentre, {120, 120}, at)
                ->gameObject();
        Label(lights, "Number" + std::to_string(i + 1), std::to_string(i + 1), 30, kCentre, {60, 40},
              at + glm::vec2(0, -82), kInkSoft, TextAnchor::MiddleCenter, true);
    }
    Platform::Text* bonus = PanelKit::Price(lights, "Bonus", true, kCentre, {270 + 40, 102}, 30);
    bonus->SetText("+50");
    bonus->color = {0.2f, 0.5f, 0.9f, 1};
    page->Text_Accumulate3viewofad = Label(main, "Text_Accumulate3viewofad", "", 34, kCentre, {780, 90},
                                           {0, -300}, kInk, TextAnchor::MiddleCenter);
    page->Text_Accumulate3viewofad->wrap = true;

    MyButton* watch = PanelKit::Button(main, "Button_Watch", "Bt_jz_green", kCentre, {500, 160}, {0, -460});
    Picture(watch->gameObject(), "AdIcon", "UIAtlas", "Icon_Ad", kCentre, {76, 76}, {-160, 4});
    Label(watch->gameObject(), "Caption", Loc("观看广告"), 42, kCentre, {320, 56}, {40, 24}, kWhite,
          TextAnchor::MiddleCenter, true);
    Label(watch->gameObject(), "Gain", "+30m", 34, kCentre, {320, 44}, {40, -28}, {1, 0.95f, 0.6f, 1},
          TextAnchor::MiddleCenter, true);
    page->Button_Watch = watch;
    return root;
}

} // namespace Quillon
