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
// Anchor in the middle of the parent, so positions given with it are offsets from that middle.
constexpr glm::vec2 kCentre{0.5f, 0.5f};

// The button itself carries the unselected picture, and a highlight of the same size lies on it as
// a child. That child is returned through the reference parameter, so that exEquipOrStall can show
// a tab as selected by switching one object.
MyButton* Tab(GameObject* parent, const std::string& name, const std::string& caption, float x,
              GameObject*& on) {
    MyButton* tab = PanelKit::Button(parent, name, "Tab_Off", kCentre, {470, 120}, {x, 400});
    on = Picture(tab->gameObject(), {.name = "Highlight", .sprite = "Tab_On", .size = {470, 120}})
             ->gameObject();
    Label(tab->gameObject(),
          {.name = "Text", .text = caption, .fontSize = 44, .size = {440, 90}, .pos = {0, 4}, .bold = true});
    return tab;
}

// Builds one capacity card and returns the label with the number, not the card. The key is looked
// up for the heading, while the name is given to the number label and, with a suffix, to the card.
Platform::Text* Capacity(GameObject* parent, const std::string& key, const std::string& name, float x) {
    Platform::Image* card = Picture(parent, {.name = name + "Card",
                                             .sprite = "RoundRect_White",
                                             .size = {400, 200},
                                             .pos = {x, 0},
                                             .color = {0.99f, 0.93f, 0.80f, 1}});
    Label(card->gameObject(), {.name = "Caption",
                               .text = Loc(key),
                               .fontSize = 36,
                               .size = {380, 50},
                               .pos = {0, 60},
                               .color = kInkSoft});
    Picture(card->gameObject(),
            {.name = "Icon", .sprite = "Icon_MoneyStack", .size = {70, 70}, .pos = {-130, -25}});
    // The zero stands until InitInfo writes the real figure. The text is left aligned and begins
    // at 40 - 130 = -90, just right of the icon, which ends at -130 + 35 = -95.
    return Label(card->gameObject(), {.name = name,
                                      .text = "0",
                                      .fontSize = 60,
                                      .size = {260, 80},
                                      .pos = {40, -25},
                                      .align = TextAnchor::MiddleLeft,
                                      .bold = true});
}

void BuildEquip(Page_Treasury* page, GameObject* body) {
    GameObject* equip = Fill(body, "Equip");
    // Both blocks of this tab hang beneath this one object, so switching it hides the whole tab.
    page->Equip = equip;
    GameObject* caps = Node(equip, "Capacity", kCentre, {1000, 220}, {0, 330});
    // The current card stays outside LevelShow because it is needed at the top level too. At -250
    // and 250 the 400 wide cards end at -50 and begin at 50, which leaves 100 units for the 70
    // wide arrow.
    page->Text_NowCap = Capacity(caps, "当前容量", "Text_NowCap", -250);
    page->LevelShow = Node(caps, "LevelShow", kCentre, {1000, 220});
    // The arrow points down in the atlas; turned a quarter it points from now to next.
    Platform::RectOf(
        Picture(page->LevelShow, {.name = "Arrow", .sprite = "Build_Arrow", .size = {70, 70}})->gameObject())
        ->SetRotationZ(90.0f);
    page->Text_NextCapacityNum = Capacity(page->LevelShow, "下一级容量", "Text_NextCapacityNum", 250);
    // Takes the place of the next capacity card, at the same offset and size. UpdateUiShow shows
    // either this block or LevelShow.
    page->LevelMaxShow = Node(caps, "LevelMaxShow", kCentre, {400, 200}, {250, 0});
    Picture(
        page->LevelMaxShow,
        {.name = "Bg", .sprite = "RoundRect_White", .size = {400, 200}, .color = {0.55f, 0.78f, 0.40f, 1}});
    // The check mark is a child of LevelMaxShow yet is switched on its own as well, so both must
    // be active for it to appear.
    page->DaGou = Picture(page->LevelMaxShow,
                          {.name = "DaGou", .sprite = "CheckMark", .size = {100, 100}, .pos = {0, 30}})
                      ->gameObject();
    Label(page->LevelMaxShow, {.name = "Text",
                               .text = Loc("已满级"),
                               .fontSize = 44,
                               .size = {380, 60},
                               .pos = {0, -55},
                               .color = kWhite,
                               .bold = true});
    page->LevelMaxShow->SetActive(false);

    GameObject* downShow = Node(equip, "DownShow", kCentre, {1000, 440}, {0, -60});
    // Holds everything about the next step, whether it is open or locked, so that UpdateUiShow can
    // remove it with one call at the top level.
    page->DownShow = downShow;
    // This background and the next have the same place and size, and UpdateUiShow shows one of
    // them. During construction WaitBuilding hides this one too.
    page->Image_BgCanUp =
        Picture(
            downShow,
            {.name = "Image_BgCanUp", .sprite = "Panel_Inner", .size = {1000, 440}, .color = {1, 1, 1, 1}})
            ->gameObject();
    page->Image_BgCantUp = Picture(downShow, {.name = "Image_BgCantUp",
                                              .sprite = "Panel_Inner",
                                              .size = {1000, 440},
                                              .color = {0.93f, 0.90f, 0.90f, 1}})
                               ->gameObject();

    GameObject* canUp = Fill(downShow, "Transform_RankCanUp");
    // Contains the upgrade button and the waiting block, so it has to stay active while an upgrade
    // runs.
    page->Transform_RankCanUp = canUp;
    page->Text_Now2NextLevelCanUp = Label(canUp, {.name = "Text_Now2NextLevelCanUp",
                                                  .fontSize = 44,
                                                  .size = {900, 70},
                                                  .pos = {0, 150},
                                                  .bold = true});
    Label(canUp, {.name = "Hint",
                  .text = Loc("金库描述"),
                  .fontSize = 36,
                  .size = {900, 100},
                  .pos = {0, 65},
                  .color = kInkSoft});
    // Shares its place with the finish button further down, so the two must not be visible
    // together.
    MyButton* up = PanelKit::Button(canUp, "Btn_RankCanUp", "Bt_jz_green", kCentre, {520, 140}, {0, -110});
    page->Btn_RankCanUp = up->gameObject();
    Label(page->Btn_RankCanUp, {.name = "Caption",
                                .text = Loc("升级"),
                                .fontSize = 36,
                                .size = {480, 50},
                                .pos = {0, 32},
                                .color = kWhite,
                                .bold = true});
    // The false asks for a money price; the finish button passes true for its price in diamonds.
    page->Text_CanUpCostMoney =
        PanelKit::Price(page->Btn_RankCanUp, "Text_CanUpCostMoney", false, kCentre, {0, -24});
    // The listener keeps a plain pointer to the page. The button lies beneath the object that
    // carries the page component, and the other listeners in this template rely on the same
    // arrangement.
    up->AddListener([page] { page->BuildUpgrade(); });

    // The block sits at -60 and its button at -50 within it, together -110, which is exactly where
    // the upgrade button is. The bar, at +60 within the block, lands on the middle of the card.
    GameObject* wait = Node(canUp, "Transform_CanUpWaitTime", kCentre, {1000, 300}, {0, -60});
    page->Transform_CanUpWaitTime = wait;
    Platform::Image* bar =
        Picture(wait, {.name = "Bar", .sprite = "Bar_Bg", .size = {760, 60}, .pos = {0, 60}});
    page->Image_CanUpProgressFill = Picture(
        bar->gameObject(), {.name = "Image_CanUpProgressFill", .sprite = "Bar_Fill_Blue", .size = {760, 60}});
    // As a filled image the bar can show a part of itself while its frame keeps the full 760
    // units.
    page->Image_CanUpProgressFill->type = Platform::ImageType::Filled;
    // Anchored to the left edge of the bar instead of its middle, so it marks the end of the bar
    // and leaves the centre to the time.
    Picture(bar->gameObject(),
            {.name = "Clock", .sprite = "Clock", .anchor = {0.0f, 0.5f}, .size = {76, 76}});
    page->Text_CanUpCostTime = Label(bar->gameObject(), {.name = "Text_CanUpCostTime",
                                                         .fontSize = 36,
                                                         .size = {600, 60},
                                                         .pos = {0, 2},
                                                         .color = kWhite,
                                                         .bold = true});
    // A half transparent black outline keeps the white figures legible over both the filled and
    // the empty part of the bar.
    page->Text_CanUpCostTime->outlineColor = {0, 0, 0, 0.5f};
    page->Text_CanUpCostTime->outlineWidth = 2.0f;
    MyButton* finish =
        PanelKit::Button(wait, "Btn_RankCanUpWaitTime", "Btn_Purple", kCentre, {520, 140}, {0, -50});
    page->Btn_RankCanUpWaitTime = finish->gameObject();
    Label(page->Btn_RankCanUpWaitTime, {.name = "Caption",
                                        .text = Loc("立即完成"),
                                        .fontSize = 36,
                                        .size = {480, 50},
                                        .pos = {0, 32},
                                        .color = kWhite,
                                        .bold = true});
    // Left without a figure here; RefreshCountdown keeps it in step with the time that remains.
    page->Text_CanUpCostDiamon =
        PanelKit::Price(page->Btn_RankCanUpWaitTime, "Text_CanUpCostDiamon", true, kCentre, {0, -24});
    finish->AddListener([page] { page->Btn_FinishNow(); });
    // Starts hidden, as does the locked block below, which matches the initial value CanUp of
    // TreasuryState.
    wait->SetActive(false);

    // Fills the same area as Transform_RankCanUp and repeats its layout: caption at 150, button at
    // -110. The card therefore keeps its shape when the state changes.
    GameObject* cantUp = Fill(downShow, "Transform_RankCantUp");
    page->Transform_RankCantUp = cantUp;
    // A second caption is needed because the first one disappears with its group; InitInfo writes
    // the same text to both.
    page->Text_Now2NextLevelCantUp = Label(cantUp, {.name = "Text_Now2NextLevelCantUp",
                                                    .fontSize = 44,
                                                    .size = {900, 70},
                                                    .pos = {0, 150},
                                                    .bold = true});
    Picture(cantUp, {.name = "Lock", .sprite = "Lock", .size = {80, 80}, .pos = {-380, 50}});
    // Empty until UpdateUiShow names the missing prerequisite. At 700 wide and 40 off centre it
    // begins at -310, clear of the lock, which ends at -340.
    page->Text_NoDependy = Label(cantUp, {.name = "Text_NoDependy",
                                          .fontSize = 40,
                                          .size = {700, 100},
                                          .pos = {40, 50},
                                          .color = {0.78f, 0.25f, 0.18f, 1},
                                          .bold = true});
    MyButton* go =
        PanelKit::Button(cantUp, "Btn_Unlock", "Btn_Blue", kCentre, {520, 140}, {0, -110}, Loc("前往"));
    page->Btn_Unlock = go->gameObject();
    go->AddListener([page] { page->ButtonUnlock(); });
    cantUp->SetActive(false);
}

// Sets sizes and places and leaves the building of the tab to StaffTab::Build, which receives the
// page as well. Fields not assigned here keep the defaults of the layout type.
void BuildStaff(Page_Treasury* page, GameObject* body) {
    StaffTab::Layout layout;
    layout.portraitBg = 260.0f;
    layout.portrait = 240.0f;
    layout.portraitPos = {-340, 320};
    layout.nameFont = 50.0f;
    layout.nameHeight = 66.0f;
    // The heights step down from name to level to description to button. Measured from their
    // middles, the level ends at 350 - 28 = 322 and the description starts at 270 + 50 = 320, so
    // changing one calls for a look at its neighbours.
    layout.nameY = 410.0f;
    layout.levelSize = {170, 56};
    layout.levelPos = {-45, 350};
    layout.levelFont = 36.0f;
    layout.desFont = 36.0f;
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
    // The root takes the full area of its parent, which lets the backdrop cover everything behind
    // the sheet.
    Platform::RectOf(root)->Stretch();
    // The component must exist before the parts are built, because the building functions store
    // their pointers in it.
    auto* page = root->AddComponent<Page_Treasury>();
    // Sits on the root, so one alpha value fades the backdrop and the sheet together when the
    // interface is hidden.
    page->Group = root->AddComponent<Platform::CanvasGroup>();
    Backdrop(root)->GetComponent<Platform::Image>()->color = {0, 0, 0, 0.35f};
    // Anchored to the bottom middle of the root. Centred at 600 with a height of 1200, the sheet
    // has its lower edge exactly on the bottom of the screen area.
    GameObject* down = Node(root, "down", {0.5f, 0.0f}, {1080, 1200}, {0, 600});
    // The part that slides on opening and closing; the backdrop is outside it and stays in place.
    page->down = Platform::RectOf(down);
    down->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
    // Centred at 520 and 170 high, the header reaches from 435 to 605, a little over the top edge
    // of the sheet at 600.
    Picture(down, {.name = "Header", .sprite = "Panel_Header", .size = {1080, 170}, .pos = {0, 520}});
    Picture(down, {.name = "IconBg",
                   .sprite = "Circle_White",
                   .size = {150, 150},
                   .pos = {-440, 520},
                   .color = {1, 0.95f, 0.85f, 1}});
    Picture(down, {.name = "Image_BuildIcon",
                   .sprite = "Icon_金库",
                   .atlas = "IconAtlas",
                   .size = {130, 130},
                   .pos = {-440, 520}});
    Platform::Text* title = Label(down, {.name = "Text_BuildName",
                                         .text = Loc("金库"),
                                         .fontSize = 58,
                                         .size = {560, 80},
                                         .pos = {-60, 525},
                                         .color = kWhite,
                                         .align = TextAnchor::MiddleLeft,
                                         .bold = true});
    title->outlineColor = {0, 0, 0, 0.35f};
    title->outlineWidth = 2.0f;
    CloseButton(down, "Btn_Close", {-80, -70})->AddListener([page] { page->close(); });
    // Tabs 470 wide at -255 and 255 span -490 to -20 and 20 to 490, leaving a gap of 40. Their
    // lower edge is at 400 - 60 = 340.
    Tab(down, "Toggle_Equip", Loc("升级"), -255, page->Toggle_UpgradeBackground)->AddListener([page] {
        page->exEquipOrStall(false);
    });
    Tab(down, "Toggle_Staff", Loc("员工"), 255, page->Toggle_WorkerBackground)->AddListener([page] {
        page->exEquipOrStall(true);
    });
    // The top edge is at -130 + 480 = 350, ten units above the lower edge of the tabs, so tab and
    // panel join without a gap.
    GameObject* body = Node(down, "Body", kCentre, {1040, 960}, {0, -130});
    Picture(body,
            {.name = "Bg", .sprite = "Panel_Inner", .size = {1040, 960}, .color = {1, 0.98f, 0.93f, 1}});
    // Both tabs are built into the same body and overlap there; OnOpen calls exEquipOrStall to
    // select the upgrade tab.
    BuildEquip(page, body);
    BuildStaff(page, body);
    return root;
}

} // namespace Quillon
