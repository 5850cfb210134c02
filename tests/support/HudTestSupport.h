#pragma once
// A whole game over the shipped content with the HUD up and the loading screen gone, and short
// ways to reach the HUD's controls and the recorded sounds.
#include "WorldFixture.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "platform/audio/IAudioService.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "ui/UIManager.h"
#include "ui/hud/Page_DataUI.h"

#include <algorithm>
#include <string>

namespace Quillon::Testing {

class HudWorld : public WorldFixture {
public:
    explicit HudWorld(bool skipLoading = true) {
        if (skipLoading) Run(3.5);
    }
    Page_DataUI* hud() { return GameEntry::UI()->GetUI<Page_DataUI>(); }
    Platform::NullAudioService& audio() {
        return *static_cast<Platform::NullAudioService*>(game().FindService<Platform::IAudioService>());
    }
    int Played(const std::string& clip) {
        const auto& played = audio().PlayedSounds();
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
    // "Button_Task", or "Page_SetUp/Main/Button_Close": the first name anywhere under GameEntry,
    // the rest a path under it.
    Platform::GameObject* Find(const std::string& path) {
        Platform::GameObject* root = game().scene().FindRoot(GameEntry::kObjectName);
        const size_t slash = path.find('/');
        if (slash == std::string::npos) return Platform::UiTestDriver::Find(root, path);
        Platform::GameObject* first = Platform::UiTestDriver::Find(root, path.substr(0, slash));
        return first ? Platform::UiTestDriver::Find(first, path.substr(slash + 1)) : nullptr;
    }
    // Presses a UI element through the pointer, as a player does; the problem when it cannot.
    std::string Press(const std::string& path) {
        Platform::GameObject* target = Find(path);
        if (!target) return "no " + path;
        auto problem = Platform::UiTestDriver::Click(game(), target);
        return problem ? *problem : std::string();
    }
    void Send(EventID id, const EventParams& params = {}) { GameEntry::Event()->Send(id, params); }
};

} // namespace Quillon::Testing
