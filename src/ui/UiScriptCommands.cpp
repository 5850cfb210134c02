#include "ui/UiScriptCommands.h"

#include "core/GameEntry.h"
#include "core/ScriptRunner.h"
#include "platform/engine/Game.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UiTestDriver.h"

namespace Quillon {

void RegisterUiCommands(ScriptRunner& runner) {
    Platform::Game* world = &runner.game();
    runner.RegisterCommand("press",
                           [world](const std::vector<std::string>& args) -> std::optional<std::string> {
                               if (args.empty()) return "press needs the path of a UI object";
                               std::string path = args[0];
                               for (size_t i = 1; i < args.size(); ++i)
                                   path += " " + args[i];
                               Platform::GameObject* root = world->scene().FindRoot(GameEntry::kObjectName);
                               if (!root) return "there is no GameEntry object";
                               Platform::GameObject* target = Platform::UiTestDriver::Find(root, path);
                               if (!target) return "no UI object " + path + " under GameEntry";
                               return Platform::UiTestDriver::ClickNow(*world, target);
                           });
}

} // namespace Quillon
