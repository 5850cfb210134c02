// The main HUD's layout: counters along the top, side buttons down the edges, the entry
// buttons along the bottom, and the effects and hint hand above them.
#include "core/LocalizationText.h"
#include "platform/assets/Templates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/MyButton.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/Page_DataUI.h"
#include "ui/hud/PointingHand.h"
#include "ui/hud/RewardBurst.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

using Platform::GameObject;
using Platform::ImageType;
using Platform::Scene;
using Platform::TextAnchor;

namespace {

// Anchors are fractions of the parent measured from its lower left corner. Offsets from a top
// anchor therefore have a negative y to move down, and those from a right anchor a negative x to
// move inwards.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kTopRight{1.0f, 1.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kLeftMid{0.0f, 0.5f};
constexpr glm::vec2 kRightMid{1.0f, 0.5f};

// A dark rounded pill with an icon at its left end and a text beside it.
Platform::Text* MakeCounter(Scene& scene, GameObject* pill, const std::string& icon, float iconSize,
                            float fontSize, const glm::vec4& color, float textLeft, float rightMargin,
                            GameObject** iconOut = nullptr) {
    // The corner radius is half the pill's height, which rounds the ends fully: 60 for a pill 120
    // high. The pill, like its icon, is not a touch target, so it does not take taps meant for
    // something else.
    AddPlain(pill, HudColors::Shade, pill->GetComponent<Platform::RectTransform>()->Size().y * 0.5f)
        ->raycastTarget = false;
    GameObject* iconObject =
        MakeElement(scene, "Icon", pill, {kLeftMid, {iconSize, iconSize}, {-iconSize * 0.18f, 0.0f}});
    // The icon is shifted left by 18 percent of its size, 23.76 for the 132 wide coin, so it
    // overhangs the pill's end.
    AddSprite(iconObject, icon)->raycastTarget = false;
    if (iconOut) *iconOut = iconObject;
    // The text gets what the pill has left after both margins: 520 - 112 - 96 = 312 for money, but
    // only 190 - 74 - 12 = 104 for the builder count.
    const glm::vec2 size = pill->GetComponent<Platform::RectTransform>()->Size();
    GameObject* label = MakeElement(scene, "Text", pill,
                                    {kLeftMid, {size.x - textLeft - rightMargin, size.y}, {textLeft, 0.0f}});
    // Shows "0" until the page writes a real value.
    return AddLabel(label, "0", fontSize, TextAnchor::MiddleLeft, color);
}

// The money panel: coin, amount, the vault bar under it, and the "+" of the money offer.
void BuildMoney(Scene& scene, GameObject* root, Page_DataUI* page) {
    GameObject* left =
        MakeElement(scene, "Image_LeftBg", root, {kTopLeft, {520.0f, 120.0f}, {40.0f, -40.0f}});
    // Filled in by MakeCounter through iconOut. The coin is needed further down as the parent of
    // the landing effect, which keeps the effect on the coin wherever the panel is placed.
    GameObject* coin = nullptr;
    page->Text_MoneyNumber =
        MakeCounter(scene, left, "Icon_Money", 132.0f, 58.0f, HudColors::White, 112.0f, 96.0f, &coin);
    // The amount is lifted by 14 and its height cut from 120 to 70, because the vault bar shares
    // this pill and sits 32 below its middle line.
    page->Text_MoneyNumber->gameObject()->GetComponent<Platform::RectTransform>()->SetAnchoredPosition(
        {112.0f, 14.0f});
    page->Text_MoneyNumber->gameObject()->GetComponent<Platform::RectTransform>()->SetHeight(70.0f);
    GameObject* bar =
        MakeElement(scene, "Image_MoneyProgressBg", left, {kLeftMid, {300.0f, 24.0f}, {114.0f, -32.0f}});
    AddSprite(bar, "Bar_Bg", ImageType::Sliced)->raycastTarget = false;
    GameObject* fill = MakeStretched(scene, "Image_MoneyProgress", bar);
    // The page keeps the fill and not its background, since the fill is the part that shows
    // progress. It starts empty.
    page->Image_MoneyProgress = AddFillBar(fill, "Bar_Fill_Gold", 0.0f);
    // "FULL" sits on the bar's right end while income is stopped by the vault.
    GameObject* full =
        MakeElement(scene, "Image_VaultFull", bar, {kRightMid, {140.0f, 52.0f}, {20.0f, 0.0f}});
    AddPlain(full, HudColors::AlertRed, 22.0f)->raycastTarget = false;
    AddLocalLabel(MakeStretched(scene, "Text_VaultFull", full), "已满", 36.0f);
    // Hidden at the start. The page holds the whole red plate, so its text appears and disappears
    // along with it.
    full->SetActive(false);
    page->Image_VaultFull = full;
    GameObject* add =
        MakeElement(scene, "Button_AddMoney", left, {kRightMid, {88.0f, 88.0f}, {-14.0f, 0.0f}});
    // Unlike the decorative sprites around it, this one stays a touch target because a button is
    // added to it below.
    AddSprite(add, "Build_Plus");
    // The plus stays small on the pill; the finger gets the pill's full height.
    PanelKit::HitPad(AddButton(add), {124.0f, 124.0f});
    // Coins that land fly in to the coin.
    GameObject* land = MakeElement(scene, "MVFX2", coin, {kCentre, {10.0f, 10.0f}});
    page->MVFX2 = land->AddComponent<RewardBurst>();
    page->MVFX2->sprite = "Icon_Money";
    page->MVFX2->mode = RewardBurst::Mode::Gather;
    page->MVFX2->speed = 260.0f;
    page->MVFX2->count = 10;
    page->MVFX2->particleSize = 64.0f;
    page->MVFX2->lifetime = 0.6;
    GameObject* glow = MakeElement(scene, "Glow", land, {kCentre, {240.0f, 240.0f}});
    // The glow is a child of the effect's object and is handed to the burst as its flash. It
    // starts inactive, so nothing shines on the coin until it is switched on.
    page->MVFX2->flash = AddSprite(glow, "Glow");
    page->MVFX2->flash->raycastTarget = false;
    glow->SetActive(false);
    page->Image_LeftBg = left;

    GameObject* income =
        MakeElement(scene, "Image_IncomeBg", root, {kTopLeft, {400.0f, 68.0f}, {70.0f, -178.0f}});
    // The income pill reuses the counter with smaller sizes, which leaves 400 - 74 - 16 = 310 for
    // the text. No icon is asked for, as nothing is attached to it.
    page->Text_IcomeSpeed =
        MakeCounter(scene, income, "Icon_Income", 78.0f, 40.0f, HudColors::Gold, 74.0f, 16.0f);
}

// The diamond panel, and the builder and researcher counts under it.
void BuildDiamonds(Scene& scene, GameObject* root, Page_DataUI* page) {
    GameObject* right =
        MakeElement(scene, "Image_RightBg", root, {kTopRight, {380.0f, 120.0f}, {-40.0f, -40.0f}});
    GameObject* gem = nullptr;
    // The text is 380 - 108 - 96 = 176 wide, much narrower than the money amount. It keeps the
    // pill's full height because no bar lies under it.
    page->Text_DiamonNumber =
        MakeCounter(scene, right, "Icon_Diamond", 120.0f, 58.0f, HudColors::White, 108.0f, 96.0f, &gem);
    GameObject* add =
        MakeElement(scene, "Button_AddDiamond", right, {kRightMid, {88.0f, 88.0f}, {-14.0f, 0.0f}});
    AddSprite(add, "Build_Plus");
    PanelKit::HitPad(AddButton(add), {124.0f, 124.0f});
    GameObject* land = MakeElement(scene, "DVFX2", gem, {kCentre, {10.0f, 10.0f}});
    page->DVFX2 = land->AddComponent<RewardBurst>();
    page->DVFX2->sprite = "Icon_Diamond";
    page->DVFX2->mode = RewardBurst::Mode::Gather;
    page->DVFX2->speed = 240.0f;
    page->DVFX2->count = 8;
    page->DVFX2->particleSize = 60.0f;
    page->DVFX2->lifetime = 0.6;
    GameObject* glow = MakeElement(scene, "Glow", land, {kCentre, {230.0f, 230.0f}});
    page->DVFX2->flash = AddSprite(glow, "Glow", ImageType::Simple, {0.7f, 0.9f, 1.0f, 1.0f});
    page->DVFX2->flash->raycastTarget = false;
    glow->SetActive(false);
    page->Image_RightBg = right;

    // The builder and researcher pills are both 190 wide and their offsets differ by 210, which
    // leaves a gap of 20 between them.
    GameObject* workers =
        MakeElement(scene, "Image_WorkerBg", root, {kTopRight, {190.0f, 68.0f}, {-250.0f, -178.0f}});
    page->Text_WorkerNumber =
        MakeCounter(scene, workers, "Icon_Builder", 78.0f, 40.0f, HudColors::White, 74.0f, 12.0f);
    GameObject* study =
        MakeElement(scene, "Image_StudyBg", root, {kTopRight, {190.0f, 68.0f}, {-40.0f, -178.0f}});
    page->Text_StudyNumber =
        MakeCounter(scene, study, "Icon_Researcher", 78.0f, 40.0f, HudColors::White, 74.0f, 12.0f);
}

// Builds the red mark on a button's upper right corner, hidden until the page activates it. The
// pivot is moved to the badge's centre first and the position set after it, because the position
// refers to the pivot; the offset given at creation is thereby replaced. With its centre 10 inside
// the corner, a badge 58 wide reaches 29 - 10 = 19 beyond the button's edges.
GameObject* Badge(Scene& scene, GameObject* button, const std::string& name) {
    GameObject* badge = MakeElement(scene, name, button, {kTopRight, {58.0f, 58.0f}, {8.0f, 8.0f}});
    badge->GetComponent<Platform::RectTransform>()->pivot = {0.5f, 0.5f};
    badge->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({-10.0f, -10.0f});
    AddSprite(badge, "Badge_Red")->raycastTarget = false;
    badge->SetActive(false);
    return badge;
}

// Side buttons: settings, calendar and daily bonus on the left; the wheel and the side offer on
// the right.
void BuildSideButtons(Scene& scene, GameObject* root, Page_DataUI* page) {
    // The buttons on the left edge are 124 high and step down by 150, from -290 to -590, leaving
    // 26 between neighbours. Another button in the column should keep that step.
    const glm::vec2 size{124.0f, 124.0f};
    page->Button_Setup =
        MakeEntryButton(scene, "Button_Setup", root, {kTopLeft, size, {44.0f, -290.0f}}, "Icon_Setup", "")
            .root;
    page->Button_Calendar = MakeEntryButton(scene, "Button_Calendar", root,
                                            {kTopLeft, size, {44.0f, -440.0f}}, "Icon_Calendar", "")
                                .root;
    page->Button_DailyBonus = MakeEntryButton(scene, "Button_DailyBonus", root,
                                              {kTopLeft, size, {44.0f, -590.0f}}, "Icon_DailyBonus", "")
                                  .root;
    // Stands at the same height as the settings button on the opposite edge, with the side offer's
    // dock 150 below it.
    page->Button_LuckPain = MakeEntryButton(scene, "Button_LuckPain", root,
                                            {kTopRight, size, {-44.0f, -290.0f}}, "Icon_LuckySpin", "")
                                .root;
    // The badges become children of their buttons, so the buttons have to exist first. The
    // settings button gets none.
    page->Image_CalendarTip = Badge(scene, page->Button_Calendar, "Image_CalendarTip");
    page->Image_DailyBonusTip = Badge(scene, page->Button_DailyBonus, "Image_DailyBonusTip");
    page->Image_LuckySpinTip = Badge(scene, page->Button_LuckPain, "Image_LuckySpinTip");

    // The side offer slides in from the right edge; its parent is shown only while it is in.
    GameObject* dock =
        MakeElement(scene, "SpeedUpDock", root, {kTopRight, {170.0f, 150.0f}, {-30.0f, -440.0f}});
    // The button begins at its outer position, so that when the dock is activated it has somewhere
    // to slide in from. The dock itself stays in place.
    GameObject* speed = MakeElement(scene, "btn_SpeedUp", dock,
                                    {kCentre, {150.0f, 130.0f}, {Page_DataUI::kSideButtonOut, 0.0f}});
    // The pivot is set before the position, which is measured to it. Reversing these two lines
    // could leave the button off its starting point.
    speed->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    speed->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({Page_DataUI::kSideButtonOut, 0.0f});
    AddSprite(speed, "Btn_Blue", ImageType::Sliced);
    GameObject* icon = MakeElement(scene, "Icon", speed, {kCentre, {96.0f, 96.0f}});
    AddSprite(icon, "Icon_Speed")->raycastTarget = false;
    page->btn_SpeedUp = AddButton(speed);
    // The progress bar hangs on the dock and not on the button, so it does not move as the button
    // slides. It is hidden separately, which means both it and the dock must be active for it to
    // show.
    GameObject* progress = MakeElement(scene, "Transform_SpeedUpProgress", dock,
                                       {{0.5f, 0.0f}, {150.0f, 20.0f}, {0.0f, -16.0f}});
    AddSprite(progress, "Bar_Bg", ImageType::Sliced);
    AddFillBar(MakeStretched(scene, "Fill", progress), "Bar_Fill_Blue", 0.5f);
    progress->SetActive(false);
    dock->SetActive(false);
}

// The double-income button: a short face, or a long one with the timer while doubling runs.
void BuildDoubleIncome(Scene& scene, GameObject* root, Page_DataUI* page) {
    GameObject* button =
        MakeElement(scene, "Button_IcomeDouble", root, {kBottomLeft, {160.0f, 150.0f}, {34.0f, 86.0f}});
    // The button is the short face; the longer ones reach out to its right over the world.
    auto face = [&](const std::string& name, float width) {
        // All three faces start at the button's left edge and have the same height, so a wider one
        // grows only to the right. The icon has the same place in each, so it does not jump when
        // the faces are swapped.
        GameObject* bg = MakeElement(scene, name, button, {kLeftMid, {width, 150.0f}, {0.0f, 0.0f}});
        // A sliced sprite keeps its corners undistorted at each of the three widths.
        AddSprite(bg, "Btn_Purple", ImageType::Sliced);
        GameObject* icon = MakeElement(scene, "Icon", bg, {kLeftMid, {128.0f, 128.0f}, {10.0f, 4.0f}});
        AddSprite(icon, "Icon_Double")->raycastTarget = false;
        return bg;
    };
    page->Image_BgShort = face("Image_BgShort", 160.0f);
    page->Image_BgMiddle = face("Image_BgMiddle", 270.0f);
    // The longest face ends at 34 + 380 = 414 from the left edge of the screen. The testers'
    // hidden button is placed just beyond that, so widening this face would cover it.
    page->Image_BgLong = face("Image_BgLong", 380.0f);
    // A child of the long face, so the remaining time disappears with it when another face is
    // shown.
    GameObject* timer = MakeElement(scene, "Text_IncomeDoubleRemainTime", page->Image_BgLong,
                                    {kRightMid, {230.0f, 80.0f}, {-16.0f, 4.0f}});
    page->Text_IncomeDoubleRemainTime = AddLabel(timer, "", 44.0f, TextAnchor::MiddleCenter, HudColors::Gold);
    // Only the short face is left active, which is the state without doubling.
    page->Image_BgMiddle->SetActive(false);
    page->Image_BgLong->SetActive(false);
    // The button component sits on the parent of the faces, so a single click handler serves
    // whichever face is showing.
    AddButton(button);
    GameObject* label =
        MakeElement(scene, "Text_Label", button, {kBottomLeft, {300.0f, 50.0f}, {0.0f, -52.0f}});
    AddLocalLabel(label, "双倍收益", 36.0f, TextAnchor::MiddleLeft);
    page->Button_IcomeDouble = button;
}

// Vault, research and tasks along the bottom right; the research bar over its button.
void BuildBottomButtons(Scene& scene, GameObject* root, Page_DataUI* page) {
    // The three entry buttons are 158 wide and their offsets step by 192 (-424, -232, -40), which
    // leaves 34 between them.
    const glm::vec2 size{158.0f, 158.0f};
    page->Button_Treasury = MakeEntryButton(scene, "Button_Treasury", root,
                                            {kBottomRight, size, {-424.0f, 86.0f}}, "Icon_Treasury", "金库")
                                .root;
    EntryButton study = MakeEntryButton(scene, "Button_Study", root, {kBottomRight, size, {-232.0f, 86.0f}},
                                        "Icon_Study", "研究");
    EntryButton task = MakeEntryButton(scene, "Button_Task", root, {kBottomRight, size, {-40.0f, 86.0f}},
                                       "Icon_Task", "任务");
    page->Button_Study = study.root;
    page->Button_Task = task.root;
    page->Image_StudyTip = Badge(scene, study.root, "Image_StudyTip");
    page->Image_TaskTip = Badge(scene, task.root, "Image_TaskTip");
    page->Image_TreasuryTip = Badge(scene, page->Button_Treasury, "Image_TreasuryTip");
    // Back to the centre after panning away; shown only while the camera is away.
    page->Button_Recentre =
        MakeEntryButton(scene, "Button_Recentre", root, {kBottomLeft, {124.0f, 124.0f}, {52.0f, 330.0f}},
                        "Icon_Recentre", "")
            .root;
    page->Button_Recentre->SetActive(false);

    // The bar is attached to the research button's top edge, so it follows that button and is
    // hidden along with it. It also starts inactive itself.
    GameObject* bar = MakeElement(scene, "Image_MinItemProgressBg", study.root,
                                  {{0.5f, 1.0f}, {170.0f, 30.0f}, {0.0f, 40.0f}});
    AddSprite(bar, "Bar_Bg", ImageType::Sliced)->raycastTarget = false;
    page->Image_MinItemProgress =
        AddFillBar(MakeStretched(scene, "Image_MinItemProgress", bar), "Bar_Fill_Blue", 0.0f);
    GameObject* glass = MakeElement(scene, "Icon", bar, {kLeftMid, {50.0f, 50.0f}, {-26.0f, 0.0f}});
    AddSprite(glass, "Icon_Time")->raycastTarget = false;
    // The page keeps the background in addition to the fill: switching the background off hides
    // the fill and the clock icon as well, since both are its children.
    page->Image_MinItemProgressBg = bar;
    bar->SetActive(false);
}

// Above everything: reward bursts in the middle, the icons the tutorial flies in, the hand.
void BuildOverlay(Scene& scene, GameObject* root, Page_DataUI* page) {
    // Creates a burst 120 above the screen's centre. Both bursts share that point and differ in
    // their sprite; settings not assigned here keep the defaults of RewardBurst.
    auto burst = [&](const std::string& name, const std::string& sprite) {
        GameObject* at = MakeElement(scene, name, root, {kCentre, {10.0f, 10.0f}, {0.0f, 120.0f}});
        auto* effect = at->AddComponent<RewardBurst>();
        effect->sprite = sprite;
        effect->mode = RewardBurst::Mode::Burst;
        return effect;
    };
    page->MVFX1 = burst("MVFX1", "Icon_Money");
    page->DVFX1 = burst("DVFX1", "Icon_Diamond");
    // Only the diamond burst overrides the particle count; the money burst keeps the default.
    page->DVFX1->count = 10;

    // These icons use the same sprites as the buttons they stand for, so the player can recognise
    // the button later. They are hidden and ignore touches, so they never block the screen's
    // centre.
    auto flyIcon = [&](const std::string& name, const std::string& sprite) {
        GameObject* icon = MakeElement(scene, name, root, {kCentre, {240.0f, 240.0f}});
        AddSprite(icon, sprite)->raycastTarget = false;
        icon->SetActive(false);
        return icon;
    };
    page->Image_TaskIconShow = flyIcon("Image_TaskIconShow", "Icon_Task");
    page->Image_StudyIconShow = flyIcon("Image_StudyIconShow", "Icon_Study");
    page->Image_LuckySpinIconShow = flyIcon("Image_LuckySpinIconShow", "Icon_LuckySpin");

    // The hand's pivot is its fingertip, so that it rests on the point it taps.
    GameObject* ripple = MakeElement(scene, "Image_TapRipple", root, {kCentre, {120.0f, 120.0f}});
    // The ring is fully transparent as well as inactive, so activating it shows nothing until its
    // alpha is raised. It is created before the hand and so lies beneath it.
    auto* ring = AddSprite(ripple, "Circle_White", ImageType::Simple, {1.0f, 1.0f, 1.0f, 0.0f});
    ring->raycastTarget = false;
    ripple->SetActive(false);
    GameObject* hand =
        MakeElement(scene, "Transform_SkeletonGraphicTaskTip", root, {kCentre, {150.0f, 150.0f}});
    // On the 150 square image this pivot is 36 from the left and 144 from the bottom, close to the
    // top edge. Another hand sprite would need its own values here.
    hand->GetComponent<Platform::RectTransform>()->pivot = {0.24f, 0.96f};
    // The hand rests on the very button it points at, so it must let the tap through.
    AddSprite(hand, "Hand_Point")->raycastTarget = false;
    auto* pointing = hand->AddComponent<PointingHand>();
    // The ripple is a sibling of the hand and not a child, so it does not inherit the hand's tilt
    // or movement. This pointer is the link between them.
    pointing->ripple = ring;
    // The task button sits at the right edge: the hand is turned to reach up from below it.
    pointing->tilt = -38.0f;
    // Lifting goes downwards, away from the button, because the tilted hand reaches it from below.
    pointing->liftDirection = {0.0f, -1.0f};
    hand->SetActive(false);
    page->Transform_SkeletonGraphicTaskTip = hand;
}

// Builds the whole HUD under the parent and returns its root. The page component comes first
// because each builder stores its objects in it. The order of the builders is also the drawing
// order, as later siblings lie on top, so BuildOverlay has to stay last for the bursts and the
// hand to cover the buttons.
GameObject* BuildHud(Scene& scene, GameObject* parent) {
    GameObject* root = MakeStretched(scene, Page_DataUI::Name, parent);
    auto* page = root->AddComponent<Page_DataUI>();
    page->canvasGroup = root->AddComponent<Platform::CanvasGroup>();
    BuildMoney(scene, root, page);
    BuildDiamonds(scene, root, page);
    BuildSideButtons(scene, root, page);
    BuildDoubleIncome(scene, root, page);
    BuildBottomButtons(scene, root, page);
    BuildOverlay(scene, root, page);
    return root;
}

} // namespace

// Registers the builder under the page's own name, which is also the name given to the root
// object. This has to run before the page is first requested by that name.
void RegisterHudTemplate() {
    Platform::Templates::Register(Page_DataUI::Name, BuildHud);
}

} // namespace Quillon
