/*
 * Registers two test panels as templates and sets up a world in which the panel manager can open
 * them. Every hook of a test panel runs the base page's version first where it has one to call,
 * then adds a line to a shared log, which tests compare to see what ran and in which order.
 * Constructing a PanelWorld empties that log, registers the panels once per process and hands the
 * managers to GameEntry.
 */
#pragma once
// A world with the bus, a silent audio service and the panel manager, and a test dialog panel
// (a background, a close button that plays the dialog's exit animation, a count text) whose
// hooks write to a log.
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "platform/assets/Templates.h"
#include "platform/audio/IAudioService.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"

#include <string>
#include <vector>

namespace Quillon::Testing {

// One log for the whole process, so lines from an earlier test stay until the next PanelWorld
// clears them.
inline std::vector<std::string>& PanelLog() {
    static std::vector<std::string> log;
    return log;
}

struct Page_TestDialogData : UIPanelData {
    std::string guid;
};

// Logs its hooks as "<name> <hook>".
template <class TData> class LoggingPage : public UIPage<TData> {
public:
    // The base depends on TData, so panelName is found only through this->. Opening a dialog gives
    // lines such as "Page_TestDialog open".
    void Note(const std::string& what) { PanelLog().push_back(this->panelName() + " " + what); }
    void OnInit(UIDataPtr data) override {
        // The data is moved into the base call and must not be used after it.
        UIPage<TData>::OnInit(std::move(data));
        Note("init");
    }
    void OnOpen(UIDataPtr data) override {
        UIPage<TData>::OnOpen(std::move(data));
        Note("open");
    }
    void OnShow() override {
        UIPage<TData>::OnShow();
        Note("show");
    }
    void OnHide() override {
        UIPage<TData>::OnHide();
        Note("hide");
    }
    void OnClose() override {
        UIPage<TData>::OnClose();
        Note("close");
    }
    // Only logs; unlike the other hooks it does not pass the call on to the base.
    void DoEvent(EventID id, const EventParams&) override { Note("event " + std::string(EnumName(id))); }
};

class Page_TestDialog : public LoggingPage<Page_TestDialogData> {
public:
    static constexpr const char* Name = "Page_TestDialog";
    Platform::GameObject* Bg = nullptr;
    MyButton* Button_Close = nullptr;

    void OnOpen(UIDataPtr data) override {
        LoggingPage::OnOpen(std::move(data));
        // Runs after "open" is logged and needs Bg, which the template sets while it builds the
        // panel.
        Util::Instance()->DoScale(&Bg->transform());
    }
    // The close button: guarded, then the exit animation, then the manager closes the panel.
    void Close() {
        // Two callbacks deep: the page's own CloseUI takes the work to do, and the manager's
        // CloseUI runs only from DoHide's callback. Calling the manager directly would skip the
        // exit animation.
        CloseUI([this] {
            Util::Instance()->DoHide(&Bg->transform(), [this] { UIManager::Instance()->CloseUI(this); });
        });
    }
};

struct Page_TestHudData : UIPanelData {};
class Page_TestHud : public LoggingPage<Page_TestHudData> {
public:
    static constexpr const char* Name = "Page_TestHud";
};

inline void RegisterTestPanels() {
    // Templates are registered for the whole process while each test makes its own world, so later
    // calls return at once.
    static bool done = false;
    if (done) return;
    done = true;
    Platform::Templates::Register(
        Page_TestDialog::Name, [](Platform::Scene& scene, Platform::GameObject* parent) {
            Platform::GameObject* root = Platform::NewUiObject(scene, Page_TestDialog::Name, parent);
            root->GetComponent<Platform::RectTransform>()->Stretch();
            auto* page = root->AddComponent<Page_TestDialog>();
            // Bg and Button_Close are filled in here by hand, so OnOpen and Close can rely on them
            // without a search.
            page->Bg = Platform::NewUiObject(scene, "Bg", root);
            page->Bg->GetComponent<Platform::RectTransform>()->Place({0.5f, 0.5f}, {800, 900});
            page->Bg->AddComponent<Platform::Image>()->SetSprite("UIAtlas", "Panel_Bg");
            Platform::GameObject* close = Platform::NewUiObject(scene, "Button_Close", page->Bg);
            close->GetComponent<Platform::RectTransform>()->Place({0.5f, 0.0f}, {300, 120}, {0, 100});
            close->AddComponent<Platform::Image>();
            page->Button_Close = close->AddComponent<MyButton>();
            // Captures the page as a plain pointer; the button sits under the page's own object,
            // so the two belong to one tree.
            page->Button_Close->AddListener([page] { page->Close(); });
            return root;
        });
    Platform::Templates::Register(
        Page_TestHud::Name, [](Platform::Scene& scene, Platform::GameObject* parent) {
            Platform::GameObject* root = Platform::NewUiObject(scene, Page_TestHud::Name, parent);
            root->GetComponent<Platform::RectTransform>()->Stretch();
            root->AddComponent<Page_TestHud>();
            return root;
        });
}

class PanelWorld {
public:
    PanelWorld() {
        PanelLog().clear();
        RegisterTestPanels();
        // A portrait screen of fixed size, so layout and pointer positions do not depend on a real
        // window.
        game.FindService<Platform::Input>()->screenSize = {720.0f, 1280.0f};
        audio = std::make_shared<Platform::NullAudioService>();
        // The game and this object share the service, so tests can read it through audio without a
        // lookup.
        game.SetService<Platform::IAudioService>(audio);
        GameEntry::SetUtil(Util::Instance());
        GameEntry::SetEvent(EventManager::Instance());
        GameEntry::SetAudio(AudioManager::Instance());
        GameEntry::SetUI(UIManager::Instance());
        ui = UIManager::Instance();
    }
    void Frames(double seconds) { game.RunFor(seconds); }

    // Declared first and therefore destroyed last, after the world's own hold on the audio service
    // is gone.
    Platform::Game game;
    std::shared_ptr<Platform::NullAudioService> audio;
    UIManager* ui = nullptr;
};

} // namespace Quillon::Testing
