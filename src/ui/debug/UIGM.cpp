/*
 * Runs a debug sheet laid over the game, turning its buttons, fields and slider into calls on the
 * game's managers. Awake copies the test settings into _config, and UIGM::Create reads them right
 * after adding the component, so Awake has to come first. Typed values pass from FieldText through
 * a strict parser to a setter, which reports the outcome through Tip. ShowGMPanel and HideGMPanel
 * work as a pair around the camera's touch control. Update measures the frame rate and keeps the
 * log console current while it is shown. Managers are looked up at each use and checked for null.
 */
#include "ui/debug/UIGM.h"

#include "ads/SDKManager.h"
#include "camera/CameraManager.h"
#include "camera/CameraTouchControl.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/ConfigManager.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/TaskData.h"
#include "data/UserData.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/LogRing.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/GameManager.h"
#include "progression/TaskManager.h"
#include "tutorial/GuideManager.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/panels/BuildSettings.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Quillon {

namespace {
// Hands out a reference to the pointer itself, so Awake and OnDestroy can assign the same variable
// that Instance reads.
UIGM*& TheInstance() {
    static UIGM* instance = nullptr;
    return instance;
}

// The whole field as a number, or nothing ("12abc", "", "nan" and "1e999" are not numbers).
std::optional<double> ParseReal(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Takes neither a fraction nor an exponent: "12.5" stops at the dot and is refused, as are an
// empty text and a number too large for long long.
std::optional<long long> ParseWhole(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// A missing field reads as empty text, which both parsers refuse, so the setters need no null
// check of their own.
std::string FieldText(const Platform::InputField* field) {
    return field ? field->text() : std::string();
}

void Send(EventID id) {
    if (EventManager* bus = GameEntry::Event()) bus->Send(id);
}
} // namespace

UIGM* UIGM::Instance() {
    return TheInstance();
}

void UIGM::Awake() {
    TheInstance() = this;
    const ConfigManager* config = GameEntry::Config();
    const TestConfig* test = config ? config->GetConfig<TestConfig>() : nullptr;
    _config = test ? *test : TestConfig{};
    // The switch starts from the configured state, so the first click on it reverses that setting.
    isShowAds = _config.AdOpen;
}

void UIGM::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a later instance that has
    // registered itself stays reachable.
    if (TheInstance() == this) TheInstance() = nullptr;
}

// After the template has set the controls.
void UIGM::EnableGM(bool enable) {
    if (btnGM) btnGM->gameObject()->SetActive(enable);
    if (objLogTool) objLogTool->SetActive(isShowLog);
}

bool UIGM::PanelShown() const {
    return objGMPanel && objGMPanel->activeSelf();
}

void UIGM::ShowGMPanel() {
    if (!_config.ShowTestButton) return;
    GameManager* gm = GameEntry::GM();
    if (!gm || gm->GMCount < BuildSettings::kDebugTapCount) return;
    IsUsed = true;
    if (txtTips) txtTips->SetText("");
    if (Money) Money->SetText("");
    if (Diamond) Diamond->SetText("");
    ShowSpeedLine();
    ShowTaskLine();
    if (objGMPanel) objGMPanel->SetActive(true);
    CameraTouchControl& touch = CameraTouchControl::Of(game());
    // Touch is switched off only if it was on, and the flag records that this panel did it.
    // Opening again while open finds touch already off and leaves the flag set, so closing still
    // restores it.
    if (touch.IsEnabled()) {
        touch.SetEnabled(false);
        _needLockCameraTouch = true;
    }
}

void UIGM::HideGMPanel() {
    if (objGMPanel) objGMPanel->SetActive(false);
    if (_needLockCameraTouch) {
        CameraTouchControl::Of(game()).SetEnabled(true);
        _needLockCameraTouch = false;
    }
}

void UIGM::SetSwitchLabel(Platform::Text* label, const char* title, bool on) {
    if (label)
        label->SetText(std::string(title) + (on ? "(<color=green>ON</color>)" : "(<color=red>OFF</color>)"));
}

void UIGM::OnFPSClick() {
    isShowFPS = !isShowFPS;
    SetSwitchLabel(txtFPS, "FPS", isShowFPS);
    if (txtFPSLabel) txtFPSLabel->gameObject()->SetActive(isShowFPS);
}

void UIGM::OnLogClick() {
    isShowLog = !isShowLog;
    SetSwitchLabel(txtLog, "Log", isShowLog);
    if (objLogTool) objLogTool->SetActive(isShowLog);
    if (isShowLog) RefreshConsole();
}

void UIGM::OnAdsClick() {
    isShowAds = !isShowAds;
    SetSwitchLabel(txtAds, "广告", isShowAds);
    _config.AdOpen = isShowAds;
    if (SDKManager* sdk = GameEntry::SDK()) sdk->SetAdOpen(isShowAds);
}

// Every panel layer fades out while the interface is hidden; this panel sits above them.
void UIGM::OnShowUIClick() {
    isShowUI = !isShowUI;
    if (txtHideUI) txtHideUI->SetText(isShowUI ? "隐藏UI" : "显示UI");
    if (GameManager* gm = GameEntry::GM()) gm->ShowUI = isShowUI;
    if (UIManager* ui = GameEntry::UI())
        for (UILevel level : {UILevel::Common, UILevel::PopUp}) {
            Platform::GameObject* layer = ui->GetLevelRoot(level);
            auto* group = layer->GetComponent<Platform::CanvasGroup>();
            if (!group) group = layer->AddComponent<Platform::CanvasGroup>();
            // Fading alone would leave invisible panels catching taps, so blocksRaycasts follows
            // the same switch. The group is added to a layer the first time and found again
            // afterwards.
            group->alpha = isShowUI ? 1.0f : 0.0f;
            group->blocksRaycasts = isShowUI;
        }
    Send(EventID::HideOrShow);
}

void UIGM::SetBigSize() {
    if (CameraManager* camera = GameEntry::Camera()) camera->BigSize();
}

void UIGM::ResetSize() {
    if (CameraManager* camera = GameEntry::Camera()) camera->ResetSize();
}

void UIGM::Tip(const std::string& text) {
    if (txtTips) txtTips->SetText(text);
    Platform::Log::Info("GM: " + text);
}

void UIGM::SetMoney() {
    const std::string text = FieldText(Money);
    const std::optional<double> value = ParseReal(text);
    DataManager* data = GameEntry::Data();
    if (!value || *value < 0 || !data) {
        Tip("<color=red>钞票输入无效:" + text + "</color>");
        return;
    }
    data->SetMoney(*value);
    Send(EventID::RefreshDataUI);
    if (GuideManager* guide = GameEntry::Guide()) guide->CheckGuide();
    Tip("钞票设置成功:" + text);
}

void UIGM::SetDiamond() {
    const std::string text = FieldText(Diamond);
    const std::optional<long long> value = ParseWhole(text);
    DataManager* data = GameEntry::Data();
    if (!value || *value < 0 || !data) {
        Tip("<color=red>钻石输入无效:" + text + "</color>");
        return;
    }
    // The balance is emptied and then refilled: with 70 held and 500 typed, 70 are used and 500
    // added.
    data->UseDiamond(data->Diamond());
    data->AddDiamond(static_cast<double>(*value));
    Tip("钻石设置成功:" + text);
}

void UIGM::SetTaskID() {
    const std::string text = FieldText(TaskID);
    const std::optional<long long> n = ParseWhole(text);
    DataManager* data = GameEntry::Data();
    TaskManager* tasks = GameEntry::Task();
    // The task is looked up before anything changes.
    TaskData* target = n && *n >= 1 && data ? data->GetTaskData("task_" + std::to_string(*n)) : nullptr;
    if (!target || !tasks) {
        Tip("<color=red>任务ID无效:" + text + "</color>");
        return;
    }
    // All marks are cleared first so that a jump backwards works too. Jumping to 3 leaves only
    // task_1 and task_2 marked; jumping to 1 marks none, as the loop below does not run.
    for (TaskData& task : data->GetAllTaskData())
        Progress::SetBool(UserData::TaskID + task.ID, false);
    tasks->SetCurStateID(target->StateID);
    for (long long i = 1; i < *n; ++i)
        Progress::SetBool(UserData::TaskID + std::string("task_") + std::to_string(i), true);
    Send(EventID::RefreshDataUI);
    Send(EventID::RefreshTaskUI);
    Tip("任务ID设置成功:" + text);
    ShowTaskLine();
}

void UIGM::ClearData() {
    if (SDKManager* sdk = GameEntry::SDK()) sdk->ClearUserData();
    Platform::Log::Warning("GM: 清除数据并退出");
    // Only raises a request to quit, so this click handler still returns normally.
    game().quitRequested = true;
}

void UIGM::OnSpeedChange() {
    if (speed) game().time().timeScale = speed->value();
    ShowSpeedLine();
}

void UIGM::ShowSpeedLine() {
    if (!txtSpeed) return;
    char value[32];
    // The %g format drops trailing zeros, so 1.0 reads "1" and 2.5 reads "2.5". Without a slider
    // the line shows 1.
    std::snprintf(value, sizeof value, "%g", speed ? speed->value() : 1.0);
    txtSpeed->SetText(std::string("游戏速度:<color=green>") + value + "</color>");
}

void UIGM::ShowTaskLine() {
    if (!txtTaskID) return;
    TaskManager* tasks = GameEntry::Task();
    TaskData* first = tasks ? tasks->GetFirstTaskData() : nullptr;
    txtTaskID->SetText("当前任务ID:<color=green>" + (first ? first->ID : std::string()) + "</color>");
}

glm::vec4 UIGM::ColourOf(double fps) {
    // The unrounded rate decides the colour: 29.6 is red although the label prints it as 30, while
    // exactly 30 is yellow and exactly 45 green.
    if (fps < 30) return {1, 0, 0, 1};
    if (fps < 45) return {1, 0.92156863f, 0.015686275f, 1};
    return {0, 1, 0, 1};
}

void UIGM::RefreshConsole() {
    Platform::LogRing& ring = Platform::LogRing::Game();
    // Update calls this on each frame while the console is shown, so the text is rebuilt only when
    // the ring's total has moved since the last time.
    if (!txtConsole || ring.Total() == consoleSeen_) return;
    consoleSeen_ = ring.Total();
    std::string text;
    for (const std::string& line : ring.Last(kConsoleLines)) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    txtConsole->SetText(text);
}

void UIGM::Update() {
    ++FrameCount;
    timePassed += game().time().deltaTime;
    if (timePassed > 1.0) {
        // The rate is averaged over a little more than one unit of summed deltaTime and corrected
        // by the game speed. At timeScale 2, 31 frames adding up to 1.03 give 2 * 31 / 1.03, about
        // 60.
        FPS = game().time().timeScale * FrameCount / timePassed;
        FrameCount = 0;
        timePassed = 0.0;
    }
    if (isShowFPS && txtFPSLabel) {
        FPSColor = ColourOf(FPS);
        char label[32];
        std::snprintf(label, sizeof label, "FPS: %.0f", FPS);
        txtFPSLabel->SetText(label);
        txtFPSLabel->color = FPSColor;
    }
    if (isShowLog) RefreshConsole();
}

} // namespace Quillon
