// The testers' panel's controls: the transparent opening button, the sheet of switches and
// cheats, the on-screen console and the frame-rate label, over every panel layer.
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "ui/MyButton.h"
#include "ui/debug/UIGM.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {

using namespace PanelKit;
using Platform::GameObject;
using Platform::TextAnchor;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr glm::vec4 kSheet{0.08f, 0.09f, 0.12f, 0.92f};
constexpr glm::vec4 kField{1, 1, 1, 0.95f};

// A row of the sheet, `y` from the sheet's top.
GameObject* Row(GameObject* sheet, const std::string& name, float y) {
    // The anchor is the sheet's top centre, so y is negated: 160 becomes an offset of -160. Rows
    // are 110 high, and the three input rows stand 120 apart (290, 410, 530), which leaves 10
    // between them.
    return Node(sheet, name, {0.5f, 1.0f}, {980, 110}, {0, -y});
}

// Places a button by its x offset from the row's centre and returns it, so that the caller can
// chain AddListener.
MyButton* SheetButton(GameObject* row, const std::string& name, const std::string& caption, glm::vec2 size,
                      float x, const char* sprite = "Btn_Blue") {
    return PanelKit::Button(row, name, sprite, kCentre, size, {x, 0}, caption, 34);
}

// A caption-less button whose label the panel rewrites (the switches).
Platform::Text* SwitchButton(GameObject* row, const std::string& name, float x,
                             std::function<void()> action) {
    // The four switches are 230 wide and stand 240 apart, from -360 to 360, so they span -475 to
    // 475 and fit the row's 980.
    MyButton* button = SheetButton(row, name, "", {230, 96}, x, "Btn_Purple");
    button->AddListener(std::move(action));
    // The returned text is what the panel keeps in txtFPS, txtLog, txtAds and txtHideUI. It starts
    // empty, and Create fills it in after the sheet is built.
    return Label(button->gameObject(),
                 {.name = "Text", .fontSize = 30, .size = {220, 90}, .look = LabelLook::Caption});
}

Platform::InputField* Field(GameObject* row, const std::string& name, const std::string& hint, float x) {
    // The box itself takes the touch for the input field. At x -200 its 420 width ends at 10,
    // clear of the 360 wide button centred at 250, which begins at 70.
    Platform::Image* box = Picture(row, {.name = name,
                                         .sprite = "RoundRect_White",
                                         .size = {420, 90},
                                         .pos = {x, 0},
                                         .color = kField,
                                         .raycast = true});
    auto* field = box->gameObject()->AddComponent<Platform::InputField>();
    field->textComponent =
        Label(box->gameObject(),
              {.name = "Text", .fontSize = 36, .size = {390, 80}, .align = TextAnchor::MiddleLeft});
    // Has the same size and alignment as the typed text, so the hint stands exactly where the
    // input will appear.
    field->placeholder = Label(box->gameObject(), {.name = "Placeholder",
                                                   .text = hint,
                                                   .fontSize = 32,
                                                   .size = {390, 80},
                                                   .color = kInkSoft,
                                                   .align = TextAnchor::MiddleLeft});
    // Fourteen digits fit easily into the long long that ParseWhole fills. A short text such as
    // "1e999" can still overflow a double, so ParseReal has to keep its own range check.
    field->characterLimit = 14;
    return field;
}

void BuildSheet(UIGM* gm, GameObject* root) {
    Platform::Image* sheet = Picture(root, {.name = "objGMPanel",
                                            .sprite = "White",
                                            .anchor = {0.5f, 1.0f},
                                            .size = {1020, 1080},
                                            .pos = {0, -680},
                                            .color = kSheet,
                                            .raycast = true});
    GameObject* panel = sheet->gameObject();
    gm->objGMPanel = panel;
    // Connect and objGMPanel refer to the same object.
    gm->Connect = panel;
    Label(panel, {.name = "Title",
                  .text = "GM",
                  .fontSize = 48,
                  .anchor = {0.5f, 1.0f},
                  .size = {600, 80},
                  .pos = {0, -55},
                  .look = LabelLook::Caption});
    // Each listener on the sheet captures gm as a plain pointer. The controls are descendants of
    // the object that carries gm, so they belong to the same tree as the component they call.
    CloseButton(panel, "Btn_CloseGM", {-60, -55})->AddListener([gm] { gm->HideGMPanel(); });

    GameObject* switches = Row(panel, "Switches", 160);
    gm->txtFPS = SwitchButton(switches, "Btn_FPS", -360, [gm] { gm->OnFPSClick(); });
    gm->txtLog = SwitchButton(switches, "Btn_Log", -120, [gm] { gm->OnLogClick(); });
    gm->txtAds = SwitchButton(switches, "Btn_Ads", 120, [gm] { gm->OnAdsClick(); });
    gm->txtHideUI = SwitchButton(switches, "Btn_HideUI", 360, [gm] { gm->OnShowUIClick(); });

    GameObject* money = Row(panel, "MoneyRow", 290);
    gm->Money = Field(money, "Money", "money", -200);
    SheetButton(money, "Btn_SetMoney", "Set money", {360, 96}, 250)->AddListener([gm] { gm->SetMoney(); });
    GameObject* diamond = Row(panel, "DiamondRow", 410);
    gm->Diamond = Field(diamond, "Diamond", "diamonds", -200);
    SheetButton(diamond, "Btn_SetDiamond", "Set diamonds", {360, 96}, 250)->AddListener([gm] {
        gm->SetDiamond();
    });
    GameObject* task = Row(panel, "TaskRow", 530);
    gm->TaskID = Field(task, "TaskID", "task number", -200);
    SheetButton(task, "Btn_SetTask", "Jump to task", {360, 96}, 250)->AddListener([gm] { gm->SetTaskID(); });
    gm->txtTaskID = Label(Row(panel, "TaskLine", 620),
                          {.name = "txtTaskID", .fontSize = 34, .size = {900, 60}, .color = Palette::White});

    GameObject* speedRow = Row(panel, "SpeedRow", 720);
    gm->txtSpeed = Label(speedRow, {.name = "txtSpeed",
                                    .fontSize = 34,
                                    .size = {380, 60},
                                    .pos = {-280, 0},
                                    .color = Palette::White,
                                    .align = TextAnchor::MiddleLeft});
    // The track is 500 wide for a range of 10, so one step of game speed covers 50 units and the
    // starting value of 1 fills a tenth of it.
    Platform::Image* track = Picture(
        speedRow, {.name = "speed", .sprite = "Bar_Bg", .size = {500, 50}, .pos = {210, 0}, .raycast = true});
    auto* slider = track->gameObject()->AddComponent<Platform::Slider>();
    // The slider stretches the fill from the start to the value and stands the handle there:
    // their sizes are what they add to that span.
    Platform::Image* fill =
        Picture(track->gameObject(), {.name = "Fill", .sprite = "Bar_Fill_Blue", .size = {0, 0}});
    Platform::Image* handle = Picture(
        track->gameObject(),
        {.name = "Handle", .sprite = "Circle_White", .size = {70, 20}, .type = Platform::ImageType::Simple});
    slider->fillRect = Platform::RectOf(fill->gameObject());
    slider->handleRect = Platform::RectOf(handle->gameObject());
    // OnSpeedChange copies the slider's value into timeScale unchanged, so these two limits are
    // also the limits of the game speed, with 0 at the left end.
    slider->minValue = 0.0f;
    slider->maxValue = 10.0f;
    // Set before the listener is attached, so building the sheet does not reach OnSpeedChange and
    // leaves the game's timeScale alone.
    slider->SetValue(1.0f, false);
    slider->onValueChanged.AddListener([gm](float) { gm->OnSpeedChange(); });
    gm->speed = slider;

    GameObject* zoom = Row(panel, "ZoomRow", 840);
    SheetButton(zoom, "Btn_BigSize", "Zoom out", {300, 96}, -330)->AddListener([gm] { gm->SetBigSize(); });
    SheetButton(zoom, "Btn_ResetSize", "Reset zoom", {300, 96}, 0)->AddListener([gm] { gm->ResetSize(); });
    SheetButton(zoom, "Btn_ClearData", "Clear data", {300, 96}, 330, "Btn_Red")->AddListener([gm] {
        gm->ClearData();
    });

    gm->txtTips = Label(Row(panel, "TipsLine", 960),
                        {.name = "txtTips", .fontSize = 34, .size = {940, 100}, .color = Palette::White});
    // Starts closed; ShowGMPanel activates it once its conditions are met.
    panel->SetActive(false);
}

void BuildConsole(UIGM* gm, GameObject* root) {
    // Below the sheet and above the HUD's bottom buttons, so both can be read at once.
    Platform::Image* console = Picture(root, {.name = "objLogTool",
                                              .sprite = "White",
                                              .anchor = {0.5f, 0.0f},
                                              .size = {1080, 560},
                                              .pos = {0, 560},
                                              .color = {0, 0, 0, 0.7f}});
    gm->objLogTool = console->gameObject();
    // Lower-left alignment keeps the end of the joined text at the bottom edge. RefreshConsole
    // supplies up to 16 lines, which leaves 540 / 16, about 33 units, for each line of size 24
    // text.
    gm->txtConsole = Label(gm->objLogTool, {.name = "Lines",
                                            .fontSize = 24,
                                            .size = {1040, 540},
                                            .color = glm::vec4{0.85f, 1.0f, 0.85f, 1.0f},
                                            .align = TextAnchor::LowerLeft});
    // Log lines are shown exactly as written. Tip logs its messages with their colour tags, and
    // those would otherwise be interpreted here.
    gm->txtConsole->richText = false;
    gm->objLogTool->SetActive(false);
}
} // namespace

UIGM* UIGM::Create(GameObject* uiRoot) {
    if (!uiRoot) return nullptr;
    GameObject* root = Fill(uiRoot, kObjectName);
    // The component is added before any control because the builders store their controls in it
    // and their listeners capture it. Its Awake must have filled _config by the time the lines
    // below read it.
    auto* gm = root->AddComponent<UIGM>();
    BuildSheet(gm, root);
    BuildConsole(gm, root);
    // Bottom centre, where the frame-rate label belongs: "FPS: 60" in a 200 x 200 box, 100 px up.
    gm->txtFPSLabel = Label(root, {.name = "txtFPSLabel",
                                   .fontSize = 52,
                                   .anchor = {0.5f, 0.0f},
                                   .size = {300, 70},
                                   .pos = {75, 115},
                                   .align = TextAnchor::UpperLeft,
                                   .look = LabelLook::Outlined});
    // Hidden to match isShowFPS, which starts false; OnFPSClick flips both together.
    gm->txtFPSLabel->gameObject()->SetActive(false);

    // The opening button: a transparent strip at the bottom, between the double-income button
    // (its long face, while doubling, ends at x 414) and the vault (from x 500), where nothing
    // else takes a tap.
    GameObject* button = Node(root, "btnGM", {0.0f, 0.0f}, {80, 130}, {458, 110});
    // The image draws nothing at alpha 0 but still gives the button an area to be touched. An 80
    // wide strip centred on x 458 covers 418 to 498, inside the gap described above.
    button->AddComponent<Platform::Image>()->color = {1, 1, 1, 0};
    gm->btnGM = button->AddComponent<MyButton>();
    gm->btnGM->AddListener([gm] { gm->ShowGMPanel(); });

    // The switches have no text until now. The advertisement label takes its state from the
    // configuration through Awake, while the other two start as OFF.
    gm->SetSwitchLabel(gm->txtFPS, "FPS", gm->isShowFPS);
    gm->SetSwitchLabel(gm->txtLog, "Log", gm->isShowLog);
    gm->SetSwitchLabel(gm->txtAds, "广告", gm->isShowAds);
    // The label names what a click will do. The interface starts visible, so it offers to hide it.
    gm->txtHideUI->SetText("隐藏UI");
    gm->EnableGM(gm->_config.ShowTestButton);
    if (gm->_config.ShowTestButton) {
        // These handlers toggle, so each must run once from its initial false state to switch its
        // display on. They also rewrite the labels set above, which is why they come last.
        if (gm->_config.ShowFPS) gm->OnFPSClick();
        if (gm->_config.ShowConsole) gm->OnLogClick();
    }
    return gm;
}

} // namespace Quillon
