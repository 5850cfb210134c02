// The layouts of the small panels: loading, settings, rating, the click masks and the desktop
// advertisement screen.
#include "core/GameEntry.h"
#include "core/LocalizationText.h"
#include "core/PanelRequests.h"
#include "core/PoolObj.h"
#include "platform/assets/Templates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/Page_DataUI.h"
#include "ui/kit/PanelKit.h"
#include "ui/panels/Page_Advertisement.h"
#include "ui/panels/Page_Haoping.h"
#include "ui/panels/Page_Loading.h"
#include "ui/panels/Page_MaskPanel.h"
#include "ui/panels/Page_SetUp.h"
#include "ui/panels/Page_Statistics.h"

namespace Quillon {

// Declared outside the unnamed namespace below, where the same line would name a different
// function private to this source. RegisterHudTemplates, one letter longer, calls it first.
void RegisterHudTemplate();

using Platform::GameObject;
using Platform::ImageType;
using Platform::Scene;
using Platform::TextAnchor;

namespace {

// Anchor points as fractions of the parent, x from the left and y from the bottom. Offsets count
// from the anchor, so things hung from kTop go down with a negative y and things on kBottom go up
// with a positive one.
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
constexpr glm::vec2 kLeftMid{0.0f, 0.5f};
constexpr glm::vec2 kRightMid{1.0f, 0.5f};

// A dialog: the world dimmed behind (it also catches stray taps), the card with its title
// ribbon, and the close cross at its corner. Returns the card.
GameObject* MakeDialog(Scene& scene, GameObject* root, const glm::vec2& size, const std::string& titleKey,
                       MyButton** close) {
    AddPlain(MakeStretched(scene, "Image_Dim", root), HudColors::Dim);
    // This object becomes the page's Main, which the settings and statistics pages scale in on
    // opening and hand to HideThenClose on closing. The pivot in its middle makes a scale act
    // about the card's centre instead of an edge.
    GameObject* main = MakeElement(scene, "Main", root, {kCentre, size});
    main->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    main->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    AddSprite(main, "Panel_Bg", ImageType::Sliced);
    // The ribbon is 80 narrower than the card, 780 on the 860-wide settings card, and the positive
    // y lifts it over the card's top edge.
    GameObject* header =
        MakeElement(scene, "Image_Header", main, {kTop, {size.x - 80.0f, 130.0f}, {0.0f, 50.0f}});
    AddSprite(header, "Panel_Header", ImageType::Sliced)->raycastTarget = false;
    AddLocalLabel(MakeStretched(scene, "Text_Title", header), titleKey, 58.0f);
    // A null close builds the dialog without a cross. Otherwise the caller gets the button with no
    // listener on it and must add one, or the cross does nothing.
    if (close) {
        GameObject* x =
            MakeElement(scene, "Button_Close", main, {{1.0f, 1.0f}, {110.0f, 110.0f}, {30.0f, 40.0f}});
        AddSprite(x, "Close_X");
        *close = AddButton(x);
        // The touch area is larger than the 110 by 110 picture, which makes the corner easier to
        // hit.
        PanelKit::HitPad(*close, {144.0f, 144.0f});
    }
    return main;
}

// A wide coloured button with a localised caption (and an optional icon at its left).
MyButton* MakeWideButton(Scene& scene, GameObject* parent, const std::string& name, const UiPlace& place,
                         const std::string& sprite, const std::string& key, const std::string& icon = {}) {
    GameObject* object = MakeElement(scene, name, parent, place);
    AddSprite(object, sprite, ImageType::Sliced);
    // An empty icon name means no icon, and the caption then stays centred on the whole button.
    // With an icon the caption moves 40 to the right to make room, and both sit 4 higher than the
    // middle.
    if (!icon.empty()) {
        GameObject* i = MakeElement(scene, "Icon", object, {kLeftMid, {86.0f, 86.0f}, {24.0f, 4.0f}});
        AddSprite(i, icon)->raycastTarget = false;
    }
    GameObject* label = MakeStretched(scene, "Text", object);
    if (!icon.empty()) label->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({40.0f, 4.0f});
    AddLocalLabel(label, key, 46.0f);
    // Comes back without a listener; the caller wires it.
    return AddButton(object);
}

GameObject* BuildLoading(Scene& scene, GameObject* parent) {
    GameObject* root = MakeStretched(scene, Page_Loading::Name, parent);
    // The page component goes on the root, and the builder then hands it the widgets it has to
    // drive: the logo, the fill and the percentage label.
    auto* page = root->AddComponent<Page_Loading>();
    // A warm sky, the sun's rays, the logo, and the bar.
    auto* sky = AddPlain(MakeStretched(scene, "Image_Bg", root), {0.99f, 0.86f, 0.55f, 1.0f});
    (void)sky;
    // Layers are made from back to front. The sky is opaque and fills the screen, so it has to
    // come before the ground, the rays and the logo.
    GameObject* lower = MakeElement(scene, "Image_Ground", root, {{0.5f, 0.0f}, {1080.0f, 760.0f}});
    AddPlain(lower, {0.56f, 0.80f, 0.42f, 1.0f});
    // Rays and logo share one point, 260 above the middle of the screen. With anchor and pivot
    // both in the centre that offset is where their middles lie, so moving one means moving the
    // other.
    GameObject* rays = MakeElement(scene, "Image_Rays", root, {kCentre, {1500.0f, 1500.0f}, {0.0f, 260.0f}});
    rays->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    rays->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 260.0f});
    AddSprite(rays, "Rays", ImageType::Simple, {1.0f, 1.0f, 1.0f, 0.6f})->raycastTarget = false;
    GameObject* logo = MakeElement(scene, "Image_Logo", root, {kCentre, {520.0f, 260.0f}, {0.0f, 260.0f}});
    logo->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    logo->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 260.0f});
    page->Image_Logo = AddSprite(logo, "Logo");
    page->Image_Logo->raycastTarget = false;
    // The scale comes on top of the size above: 520 by 260 is shown as 832 by 416.
    logo->transform().localScale = {1.6f, 1.6f, 1.0f};

    GameObject* bar =
        MakeElement(scene, "Image_ProgressBg", root, {kBottom, {760.0f, 64.0f}, {0.0f, 330.0f}});
    AddSprite(bar, "Bar_Bg", ImageType::Sliced);
    // The empty fill and the "0%" beside it agree, so the bar is consistent before the page first
    // updates it.
    page->Image_ProgressFn = AddFillBar(MakeStretched(scene, "Image_ProgressFn", bar), "Bar_Fill_Gold", 0.0f);
    page->Text_LoadingNum = AddLabel(MakeStretched(scene, "Text_LoadingNum", bar), "0%", 40.0f);
    GameObject* caption =
        MakeElement(scene, "Text_Loading", root, {kBottom, {760.0f, 70.0f}, {0.0f, 410.0f}});
    AddLocalLabel(caption, "加载中", 48.0f);
    return root;
}

// One row of the settings: icon, name, and a switch whose two looks the panel swaps.
MyButton* MakeSwitchRow(Scene& scene, GameObject* main, const std::string& name, float y,
                        const std::string& icon, const std::string& key, GameObject** off, GameObject** on) {
    // The callers place these rows 140 apart; at 130 high that leaves a gap of 10. A taller row
    // needs new y values in BuildSetUp.
    GameObject* row = MakeElement(scene, name, main, {kTop, {700.0f, 130.0f}, {0.0f, y}});
    AddSprite(row, "Row_Bg", ImageType::Sliced)->raycastTarget = false;
    AddSprite(MakeElement(scene, "Icon", row, {kLeftMid, {100.0f, 100.0f}, {20.0f, 0.0f}}), icon)
        ->raycastTarget = false;
    // Keep the child's name "Text": Page_SetUp::OnOpen finds the vibration row's caption by it.
    AddLocalLabel(MakeElement(scene, "Text", row, {kLeftMid, {330.0f, 90.0f}, {140.0f, 0.0f}}), key, 46.0f,
                  TextAnchor::MiddleLeft, HudColors::Ink)
        ->outlineWidth = 0.0f;
    GameObject* toggle =
        MakeElement(scene, "Button_Switch", row, {kRightMid, {180.0f, 90.0f}, {-24.0f, 0.0f}});
    // Invisible, but it gives the switch a picture of its own for touches to land on, since both
    // looks below have raycastTarget off.
    AddPlain(toggle, {1.0f, 1.0f, 1.0f, 0.0f});
    // The two looks lie on top of each other in the same rectangle. Neither is hidden here;
    // ShowSwitch activates one and deactivates the other when the page opens.
    GameObject* offLook = MakeStretched(scene, "Off", toggle);
    AddSprite(offLook, "Toggle_Off")->raycastTarget = false;
    GameObject* onLook = MakeStretched(scene, "On", toggle);
    AddSprite(onLook, "Toggle_On")->raycastTarget = false;
    // Either out pointer may be null when the caller has no use for that look.
    if (off) *off = offLook;
    if (on) *on = onLook;
    MyButton* button = AddButton(toggle);
    PanelKit::HitPad(button, {210.0f, 124.0f}); // the switch's picture is slim; the finger gets the row
    return button;
}

// A row of choices under a caption (the language, the interface scale, the picture quality): each
// choice a tab that
// shows itself chosen. Texts are keys of the localisation table.
std::vector<SetUpChoice> MakeChoiceRow(Scene& scene, GameObject* main, const std::string& name, float y,
                                       const std::string& icon, const std::string& key,
                                       const std::vector<std::string>& choiceKeys) {
    // The choice rows stand 220 apart in BuildSetUp and are 200 high, so 20 stays free between
    // them.
    GameObject* row = MakeElement(scene, name, main, {kTop, {760.0f, 200.0f}, {0.0f, y}});
    AddSprite(row, "Row_Bg", ImageType::Sliced)->raycastTarget = false;
    AddSprite(MakeElement(scene, "Icon", row, {{0.0f, 1.0f}, {76.0f, 76.0f}, {24.0f, -14.0f}}), icon)
        ->raycastTarget = false;
    AddLocalLabel(MakeElement(scene, "Text", row, {{0.0f, 1.0f}, {600.0f, 76.0f}, {116.0f, -14.0f}}), key,
                  42.0f, TextAnchor::MiddleLeft, HudColors::Ink)
        ->outlineWidth = 0.0f;
    std::vector<SetUpChoice> choices;
    const float width = 228.0f, gap = 12.0f;
    // Centres the tabs on the row. Each step is 228 + 12 = 240, so three tabs get left = -240 and
    // stand at -240, 0 and 240, together 708 wide in a row of 760. A fourth would need 948 and not
    // fit without a smaller width.
    const float left = -(width + gap) * (static_cast<float>(choiceKeys.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < choiceKeys.size(); ++i) {
        const float x = left + (width + gap) * static_cast<float>(i);
        GameObject* chip = MakeElement(scene, "Button_Choice" + std::to_string(i + 1), row,
                                       {kBottom, {width, 96.0f}, {x, 18.0f}});
        SetUpChoice choice;
        // Each tab starts with the unchosen look; ShowChosen later swaps this picture's sprite,
        // which is why it is kept in the choice.
        choice.look = AddSprite(chip, "Tab_Off", ImageType::Sliced);
        AddLocalLabel(MakeStretched(scene, "Text", chip), choiceKeys[i], 38.0f);
        choice.button = AddButton(chip);
        // The pad grows only in height, from 96 to 124. Its width stays that of the tab, so the
        // areas of neighbours do not overlap across the gap of 12.
        PanelKit::HitPad(choice.button, {width, 124.0f});
        choices.push_back(choice);
    }
    // In the order of choiceKeys, which the caller relies on when it turns an index back into a
    // value.
    return choices;
}

GameObject* BuildSetUp(Scene& scene, GameObject* parent) {
    GameObject* root = MakeStretched(scene, Page_SetUp::Name, parent);
    auto* page = root->AddComponent<Page_SetUp>();
    MyButton* close = nullptr;
    GameObject* main = MakeDialog(scene, root, {860.0f, 1700.0f}, "设置", &close);
    page->Main = main;
    // Filled by MakeSwitchRow through its out pointers and gathered into the page's two lists once
    // all three rows exist.
    GameObject *musicOff = nullptr, *musicOn = nullptr, *soundOff = nullptr, *soundOn = nullptr;
    MyButton* music =
        MakeSwitchRow(scene, main, "Row_Music", -150.0f, "Icon_Music", "音乐", &musicOff, &musicOn);
    MyButton* sound =
        MakeSwitchRow(scene, main, "Row_Sound", -290.0f, "Icon_Sound", "音效", &soundOff, &soundOn);
    GameObject *vibOff = nullptr, *vibOn = nullptr;
    page->Button_Vibrate =
        MakeSwitchRow(scene, main, "Row_Vibrate", -430.0f, "Icon_Vibrate", "震动", &vibOff, &vibOn);
    // Under the caption, where the device has no motor (the switch is grey then).
    GameObject* noVibrator =
        MakeElement(scene, "Text_NoVibrator", page->Button_Vibrate->gameObject()->parent(),
                    {kLeftMid, {330.0f, 44.0f}, {140.0f, -34.0f}});
    // The note has the same left offset and width as the row's name and sits 34 below the row's
    // middle. OnOpen raises the name by kNameAboveNote, 18, while the note shows, so the two lines
    // do not collide.
    AddLocalLabel(noVibrator, "本设备无震动", 36.0f, TextAnchor::MiddleLeft, HudColors::Ink)->outlineWidth =
        0.0f;
    page->Text_NoVibrator = noVibrator;
    // Music, sound, vibration: the order of kMusic, kSound and kVibrate in Page_SetUp.cpp. Both
    // lists must keep it, or a tap would flip another row's picture.
    page->BtnGroupOff = {musicOff, soundOff, vibOff};
    page->BtnGroupOn = {musicOn, soundOn, vibOn};

    // The caption keys follow the order of Page_SetUp::kLanguages, since the listeners below use
    // the tab's index to pick the language. The scale and quality rows are tied to kScales and
    // kQualities in the same way.
    page->LanguageChoices = MakeChoiceRow(scene, main, "Row_Language", -600.0f, "Icon_Contact", "语言",
                                          {"语言名English", "语言名简体中文", "语言名繁體中文"});
    page->ScaleChoices = MakeChoiceRow(scene, main, "Row_Scale", -820.0f, "Icon_Setup", "界面大小",
                                       {"界面小", "界面标准", "界面大"});
    page->QualityChoices = MakeChoiceRow(scene, main, "Row_Quality", -1040.0f, "Icon_Speed", "画面",
                                         {"画面自动", "画面流畅", "画面精美"});
    // The index is captured by value, so each tab keeps its own. It goes into a fixed array
    // without a check: a caption key added to a row without a matching table entry would make the
    // last tab read past the end.
    for (size_t i = 0; i < page->LanguageChoices.size(); ++i)
        page->LanguageChoices[i].button->AddListener(
            [page, i] { page->OnclickLanguage(Page_SetUp::kLanguages[i]); });
    for (size_t i = 0; i < page->ScaleChoices.size(); ++i)
        page->ScaleChoices[i].button->AddListener([page, i] { page->OnclickScale(Page_SetUp::kScales[i]); });
    for (size_t i = 0; i < page->QualityChoices.size(); ++i)
        page->QualityChoices[i].button->AddListener(
            [page, i] { page->OnclickQuality(Page_SetUp::kQualities[i]); });

    // The save's export and import (desktop), side by side, with a line that says what happened.
    GameObject* saves = MakeElement(scene, "Saves", main, {kTop, {760.0f, 200.0f}, {0.0f, -1270.0f}});
    // The two buttons and the status line hang under this one object, so OnOpen shows or hides the
    // whole block with a single SetActive.
    page->Saves = saves;
    // Two buttons 370 wide, centred at -195 and 195, leave 20 between them and together take up
    // exactly the block's 760.
    MyButton* exportSave = MakeWideButton(
        scene, saves, "Button_Export", {kTop, {370.0f, 120.0f}, {-195.0f, 0.0f}}, "Btn_Orange", "导出存档");
    MyButton* importSave = MakeWideButton(scene, saves, "Button_Import",
                                          {kTop, {370.0f, 120.0f}, {195.0f, 0.0f}}, "Btn_Orange", "导入存档");
    auto* status =
        AddLabel(MakeElement(scene, "Text_SaveStatus", saves, {kTop, {760.0f, 70.0f}, {0.0f, -126.0f}}), "",
                 36.0f, TextAnchor::MiddleCenter, HudColors::Ink);
    status->outlineWidth = 0.0f;
    // An export puts the file's path or an error message into this line, which can be longer than
    // one line holds.
    status->wrap = true;
    page->Text_SaveStatus = status;
    // The statistics and contact side by side at the foot.
    MyButton* statistics =
        MakeWideButton(scene, main, "Button_Statistics", {kBottom, {370.0f, 130.0f}, {-195.0f, 60.0f}},
                       "Btn_Purple", "统计", "Icon_Income");
    // Kept in the page and not just in a local, because OnClose removes its listeners through this
    // pointer.
    page->Button_ContactUs =
        MakeWideButton(scene, main, "Button_ContactUs", {kBottom, {370.0f, 130.0f}, {195.0f, 60.0f}},
                       "Btn_Blue", "联系我们", "Icon_Contact");
    // The listeners hold a plain pointer to the page, a component on the root of the same tree the
    // buttons are in. They are added once the fields the handlers read have been filled.
    exportSave->AddListener([page] { page->OnclickExport(); });
    importSave->AddListener([page] { page->OnclickImport(); });
    music->AddListener([page] { page->OnclickButtonMusic(); });
    sound->AddListener([page] { page->OnclickButtonSound(); });
    page->Button_Vibrate->AddListener([page] { page->OnclickButtonVibrate(); });
    statistics->AddListener([page] { page->OnclickStatistics(); });
    page->Button_ContactUs->AddListener([page] { page->OnclickContactus(); });
    close->AddListener([page] { page->OnclickClose(); });
    return root;
}

// The statistics: a row per figure (caption left, value right), then the dogs served by each
// built building in two columns.
GameObject* BuildStatistics(Scene& scene, GameObject* parent) {
    GameObject* root = MakeStretched(scene, Page_Statistics::Name, parent);
    auto* page = root->AddComponent<Page_Statistics>();
    MyButton* close = nullptr;
    GameObject* main = MakeDialog(scene, root, {900.0f, 1560.0f}, "统计", &close);
    page->Main = main;
    using PanelKit::Label;
    using PanelKit::LabelLook;
    using PanelKit::Picture;
    // The distance from one row to the next; the picture itself is 8 lower, which makes the gap.
    const float rowHeight = 88.0f;
    float y = -190.0f; // the middle of the first row, from the top of the card
    // One row per key, so the number of rows follows RowKeys. The height of the card does not:
    // another row pushes the grid down by 88, and the card's size has to be adjusted by hand.
    for (const std::string& key : Page_Statistics::RowKeys()) {
        GameObject* row = Picture(main, {.name = "Row_" + key,
                                         .sprite = "Row_Bg",
                                         .anchor = kTop,
                                         .size = {780.0f, rowHeight - 8.0f},
                                         .pos = {0.0f, y}})
                              ->gameObject();
        // Positions here are those of a rectangle's middle: 258 with a width of 460 puts the
        // caption's left edge 28 inside the row. The value mirrors it on the right, as -178 + 150
        // = -28.
        Label(row, {.name = "Text",
                    .key = key,
                    .fontSize = 40.0f,
                    .anchor = kLeftMid,
                    .size = {460.0f, 70.0f},
                    .pos = {258.0f, 0.0f},
                    .align = TextAnchor::MiddleLeft,
                    .bold = true});
        // Pushed in the order of RowKeys, which is how Refresh matches text i to label i.
        page->Values.push_back(Label(row, {.name = "Text_Value",
                                           .fontSize = 42.0f,
                                           .anchor = kRightMid,
                                           .size = {300.0f, 70.0f},
                                           .pos = {-178.0f, 0.0f},
                                           .color = Palette::Gold,
                                           .align = TextAnchor::MiddleRight,
                                           .look = LabelLook::Outlined}));
        // After ten rows y has gone from -190 to -1070, the place where an eleventh row would be
        // centred.
        y -= rowHeight;
    }
    // Centred at -1064, where the next row would have been, so the heading follows the rows when
    // their number changes.
    Label(main, {.name = "Text_ByBuilding",
                 .key = "统计各建筑服务",
                 .fontSize = 38.0f,
                 .anchor = kTop,
                 .size = {780.0f, 60.0f},
                 .pos = {0.0f, y + 6.0f},
                 .bold = true});
    // Now the middle of the first line of cells, -1134 with ten rows.
    y -= 64.0f;
    // A fixed supply of cells. Refresh fills them from the front, hides the spare ones and lists
    // no more buildings than there are cells. Six lines of 66 end with a middle of -1464, inside
    // the card's 1560.
    constexpr int kCells = 12;
    for (int i = 0; i < kCells; ++i) {
        // Even cells go left and odd ones right, and the whole-number division i / 2 gives the
        // line. Cell 5 is thus in the right column on the third line, 132 below the first. Columns
        // 392 apart with cells 384 wide leave a gap of 8.
        const float x = i % 2 == 0 ? -196.0f : 196.0f;
        const float cellY = y - static_cast<float>(i / 2) * 66.0f;
        GameObject* cell = Picture(main, {.name = "Cell_" + std::to_string(i + 1),
                                          .anchor = kTop,
                                          .size = {384.0f, 60.0f},
                                          .pos = {x, cellY},
                                          .color = {1.0f, 1.0f, 1.0f, 0.35f}})
                               ->gameObject();
        cell->GetComponent<Platform::Image>()->cornerRadius = 16.0f;
        // The key only fills the label until Refresh gives the cell a building's name through
        // ChangeKey, which happens as the page opens.
        auto* name = Label(cell, {.name = "Text_Name",
                                  .key = "前厅",
                                  .fontSize = 36.0f,
                                  .anchor = kLeftMid,
                                  .size = {280.0f, 54.0f},
                                  .pos = {156.0f, 0.0f},
                                  .align = TextAnchor::MiddleLeft,
                                  .bold = true});
        // The cast is unchecked and relies on Label making a LocalizationText when it is given a
        // key. Without a key in the description above, that could no longer be counted on.
        page->BuildingNames.push_back(static_cast<LocalizationText*>(name));
        // Name and count are pushed in pairs. Refresh checks its index against BuildingNames alone
        // and uses it for both lists, so they must stay equally long. It also switches a cell
        // through the name label's parent, so the label has to remain a direct child of the cell.
        page->BuildingCounts.push_back(Label(cell, {.name = "Text_Count",
                                                    .text = "0",
                                                    .fontSize = 38.0f,
                                                    .anchor = kRightMid,
                                                    .size = {90.0f, 54.0f},
                                                    .pos = {-61.0f, 0.0f},
                                                    .color = Palette::Gold,
                                                    .align = TextAnchor::MiddleRight,
                                                    .look = LabelLook::Outlined}));
    }
    close->AddListener([page] { page->OnclickClose(); });
    return root;
}

GameObject* BuildHaoping(Scene& scene, GameObject* parent) {
    GameObject* root = MakeStretched(scene, Page_Haoping::Name, parent);
    auto* page = root->AddComponent<Page_Haoping>();
    MyButton* close = nullptr;
    GameObject* main = MakeDialog(scene, root, {840.0f, 780.0f}, "好评标题", &close);
    page->Main = main;
    // Five stars 130 apart around the card's middle: i - 2 runs from -2 to 2, giving x from -260
    // to 260. At 120 wide they stand 10 apart.
    for (int i = 0; i < 5; ++i) {
        GameObject* star =
            MakeElement(scene, "Image_Star" + std::to_string(i + 1), main,
                        {kTop, {120.0f, 120.0f}, {(static_cast<float>(i) - 2.0f) * 130.0f, -130.0f}});
        AddSprite(star, "Star")->raycastTarget = false;
    }
    GameObject* text = MakeElement(scene, "Text_Des", main, {kTop, {700.0f, 200.0f}, {0.0f, -280.0f}});
    auto* des = AddLocalLabel(text, "好评描述", 44.0f, TextAnchor::MiddleCenter, HudColors::Ink);
    // The description is a whole sentence or more, so it wraps inside its 700 by 200 box; outline
    // and shadow are switched off for plain ink on the card.
    des->wrap = true;
    des->outlineWidth = 0.0f;
    des->shadowColor.a = 0.0f;
    MyButton* yes = MakeWideButton(scene, main, "Button_Yes", {kBottom, {330.0f, 130.0f}, {180.0f, 70.0f}},
                                   "Bt_jz_green", "去评价");
    MyButton* no = MakeWideButton(scene, main, "Button_No", {kBottom, {330.0f, 130.0f}, {-180.0f, 70.0f}},
                                  "Btn_Orange", "以后再说");
    // Only the yes button has a handler of its own. The no button and the cross do the same thing,
    // closing the page straight away.
    yes->AddListener([page] { page->OnClickYes(); });
    no->AddListener([page] { page->CloseUI(); });
    close->AddListener([page] { page->CloseUI(); });
    return root;
}

// A full-screen picture that nobody sees but every touch hits.
GameObject* BuildMask(Scene& scene, GameObject* parent, const char* name) {
    GameObject* root = MakeStretched(scene, name, parent);
    // Fully transparent, so nothing is seen, while raycastTarget makes it take the touches meant
    // for whatever lies beneath. The callers add the component that makes it a page or a pooled
    // object.
    AddPlain(root, {0.0f, 0.0f, 0.0f, 0.0f})->raycastTarget = true;
    return root;
}

GameObject* BuildAdvertisement(Scene& scene, GameObject* parent) {
    GameObject* root = MakeStretched(scene, Page_Advertisement::Name, parent);
    auto* page = root->AddComponent<Page_Advertisement>();
    AddPlain(MakeStretched(scene, "Image_Dim", root), {0.05f, 0.03f, 0.10f, 0.88f});
    // Built by hand and not with MakeDialog, as this screen has no title ribbon, a darker dim and
    // a plain rounded card.
    GameObject* main = MakeElement(scene, "Main", root, {kCentre, {900.0f, 1320.0f}});
    main->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    main->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 0.0f});
    AddPlain(main, {0.42f, 0.75f, 0.98f, 1.0f}, 48.0f);
    page->Main = main;
    // The advert: sun rays turning behind the logo, a bobbing star, the tag line.
    GameObject* rays = MakeElement(scene, "Image_Rays", main, {kCentre, {1100.0f, 1100.0f}});
    rays->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    rays->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 150.0f});
    AddSprite(rays, "Rays", ImageType::Simple, {1.0f, 1.0f, 0.85f, 0.7f})->raycastTarget = false;
    // The rays and the star are handed to the page because they move; the logo stays still and is
    // not kept.
    page->Image_Rays = rays;
    GameObject* logo = MakeElement(scene, "Image_Logo", main, {kCentre, {780.0f, 390.0f}});
    logo->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    logo->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, 150.0f});
    AddSprite(logo, "Logo")->raycastTarget = false;
    GameObject* star = MakeElement(scene, "Image_Star", main, {kCentre, {150.0f, 150.0f}});
    star->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    star->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({300.0f, 360.0f});
    AddSprite(star, "Star")->raycastTarget = false;
    page->Image_Star = star;
    GameObject* badge =
        MakeElement(scene, "Image_AdBadge", main, {{0.0f, 1.0f}, {250.0f, 72.0f}, {30.0f, -30.0f}});
    // The radius of 36 is half the badge's height of 72, which rounds its ends fully.
    AddPlain(badge, {0.0f, 0.0f, 0.0f, 0.45f}, 36.0f)->raycastTarget = false;
    AddLocalLabel(MakeStretched(scene, "Text", badge), "赞助", 36.0f);
    GameObject* line = MakeElement(scene, "Text_Slogan", main, {kCentre, {780.0f, 200.0f}});
    line->GetComponent<Platform::RectTransform>()->pivot = kCentre;
    line->GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0.0f, -190.0f});
    AddLocalLabel(line, "广告标语", 52.0f)->wrap = true;

    GameObject* bar =
        MakeElement(scene, "Image_ProgressBg", main, {kBottom, {760.0f, 40.0f}, {0.0f, 270.0f}});
    AddSprite(bar, "Bar_Bg", ImageType::Sliced)->raycastTarget = false;
    // Starts empty, like the countdown text below it; the page gets both pointers to fill them in.
    page->Image_Progress = AddFillBar(MakeStretched(scene, "Image_Progress", bar), "Bar_Fill_Gold", 0.0f);
    GameObject* countdown =
        MakeElement(scene, "Text_Countdown", main, {kBottom, {760.0f, 70.0f}, {0.0f, 320.0f}});
    page->Text_Countdown = AddLabel(countdown, "", 44.0f);
    page->Button_Collect = MakeWideButton(scene, main, "Button_Collect",
                                          {kBottom, {420.0f, 140.0f}, {0.0f, 80.0f}}, "Bt_jz_green", "领取");
    GameObject* x =
        MakeElement(scene, "Button_Close", main, {{1.0f, 1.0f}, {100.0f, 100.0f}, {-24.0f, -24.0f}});
    AddSprite(x, "Close_X");
    page->Button_Close = AddButton(x);
    // Widens the touch area from the 100 by 100 picture to 140 by 140.
    PanelKit::HitPad(page->Button_Close, {140.0f, 140.0f});
    page->Button_Close->AddListener([page] { page->OnclickClose(); });
    page->Button_Collect->AddListener([page] { page->OnclickCollect(); });
    return root;
}

// The page is chosen by the type T; the name only plays a part in the openers registered below.
// Without a UIManager the request is dropped silently.
template <class T> void OpenByName(UILevel level) {
    if (UIManager* ui = GameEntry::UI()) ui->OpenUI<T>(level);
}

} // namespace

void RegisterHudTemplates() {
    // Templates are registered under each page's Name, the same string the builders give their
    // root object.
    RegisterHudTemplate();
    Platform::Templates::Register(Page_Loading::Name, BuildLoading);
    Platform::Templates::Register(Page_SetUp::Name, BuildSetUp);
    Platform::Templates::Register(Page_Haoping::Name, BuildHaoping);
    Platform::Templates::Register(Page_Statistics::Name, BuildStatistics);
    Platform::Templates::Register(Page_MaskPanel::Name, [](Scene& scene, GameObject* parent) {
        GameObject* root = BuildMask(scene, parent, Page_MaskPanel::Name);
        // This component is what tells the page apart from the pooled mask below; the picture
        // under both is the same.
        root->AddComponent<Page_MaskPanel>();
        return root;
    });
    // The pooled mask: the tutorial's steps take it from the pool and put it back.
    Platform::Templates::Register(kPageMaskTemplate, [](Scene& scene, GameObject* parent) {
        GameObject* root = BuildMask(scene, parent, kPageMaskTemplate);
        // The pool name is the template's own name, so the object carries the key it was made
        // under. Changing one without the other would break that match.
        root->AddComponent<PoolObj>()->PoolName = kPageMaskTemplate;
        return root;
    });
    Platform::Templates::Register(Page_Advertisement::Name, BuildAdvertisement);

    // The panels of these names open with no data; requests by name reach them here (an opener
    // registered before, a test's stand-in for one, keeps its place).
    auto opener = [](const char* page, PanelOpener open) {
        // The check comes first, so running this function again replaces no opener either.
        if (!HasPanelOpener(page)) RegisterPanelOpener(page, std::move(open));
    };
    // The openers take the level from the request and ignore its string argument. Page_SetUp uses
    // this route for the statistics page: it asks for "Page_Statistics" by name at the PopUp level
    // and needs no include of that page.
    opener(Page_DataUI::Name, [](UILevel level, const std::string&) { OpenByName<Page_DataUI>(level); });
    opener(Page_Loading::Name, [](UILevel level, const std::string&) { OpenByName<Page_Loading>(level); });
    opener(Page_SetUp::Name, [](UILevel level, const std::string&) { OpenByName<Page_SetUp>(level); });
    opener(Page_Haoping::Name, [](UILevel level, const std::string&) { OpenByName<Page_Haoping>(level); });
    opener(Page_Statistics::Name,
           [](UILevel level, const std::string&) { OpenByName<Page_Statistics>(level); });
    opener(Page_MaskPanel::Name,
           [](UILevel level, const std::string&) { OpenByName<Page_MaskPanel>(level); });
}

} // namespace Quillon
