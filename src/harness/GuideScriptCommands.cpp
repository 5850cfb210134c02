/*
 * Turns the tutorial's current state into a screen position and taps there on behalf of a script.
 * The guide-tap command asks NextGuideTap for the point on each call, so repeated calls follow the
 * tutorial as it moves on.
 */
#include "harness/GuideScriptCommands.h"

#include "core/GameEntry.h"
#include "harness/ScriptRunner.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/scene/ScriptedPointer.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/visuals/Guide2D.h"
#include "tutorial/visuals/Page_Guide.h"
#include "ui/UIManager.h"

#include <optional>

namespace Quillon {

// The pointer is tried first, so it wins when the dialogue box is showing as well.
std::optional<glm::vec2> NextGuideTap(Platform::Game& game) {
    if (Guide2D* pointer = Guide2D::Showing(game)) return pointer->TapPoint();
    UIManager* ui = GameEntry::UI();
    Page_Guide* page = ui ? ui->GetUI<Page_Guide>() : nullptr;
    if (page && page->Down && page->Down->activeInHierarchy())
        if (auto* box = page->Down->GetComponent<Platform::RectTransform>()) return box->ScreenCentre();
    return std::nullopt;
}

void RegisterGuideCommands(ScriptRunner& runner) {
    // The command keeps this raw pointer, so the game must outlive the registered command.
    Platform::Game* world = &runner.game();
    runner.RegisterCommand("guide-tap",
                           [world](const std::vector<std::string>& args) -> std::optional<std::string> {
                               if (!args.empty()) return "guide-tap takes no arguments";
                               const std::optional<glm::vec2> at = NextGuideTap(*world);
                               // Having nothing to tap is logged but returned as success, since a
                               // returned string is what marks an error.
                               if (!at) {
                                   Platform::Log::Info("guide-tap: nothing of the tutorial shows");
                                   return std::nullopt;
                               }
                               Platform::ScriptedPointer::Of(*world).Tap(*at);
                               return std::nullopt;
                           });
}

} // namespace Quillon
