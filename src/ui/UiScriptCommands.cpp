/*
 * Two script commands drive the UI by object path: one clicks an element, the other holds a
 * pointer down on it. Both join the leftover arguments into a path, look it up below the GameEntry
 * root object and answer with an error text when a step fails. The click is left to the test
 * driver, while the hold feeds the input service itself and schedules the release for later. The
 * lambdas keep a pointer to the runner's game, so that game must outlive the registered commands.
 */
#include "ui/UiScriptCommands.h"

#include "core/GameEntry.h"
#include "core/ScriptRunner.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"

namespace Quillon {

void RegisterUiCommands(ScriptRunner& runner) {
    Platform::Game* world = &runner.game();
    runner.RegisterCommand("press",
                           [world](const std::vector<std::string>& args) -> std::optional<std::string> {
                               if (args.empty()) return "press needs the path of a UI object";
                               std::string path = args[0];
                               // A path may hold spaces, so the arguments are joined again with
                               // one space each: "Big", "Button" becomes "Big Button".
                               for (size_t i = 1; i < args.size(); ++i)
                                   path += " " + args[i];
                               Platform::GameObject* root = world->scene().FindRoot(GameEntry::kObjectName);
                               if (!root) return "there is no GameEntry object";
                               Platform::GameObject* target = Platform::UiTestDriver::Find(root, path);
                               if (!target) return "no UI object " + path + " under GameEntry";
                               return Platform::UiTestDriver::ClickNow(*world, target);
                           });
    // hold SECONDS PATH: the finger stays down on the element for that long (game time).
    runner.RegisterCommand(
        "hold", [world](const std::vector<std::string>& args) -> std::optional<std::string> {
            const std::optional<double> seconds = args.empty() ? std::nullopt : ScriptNumber(args[0]);
            // The missing number is tested first, so it is never dereferenced. Zero seconds
            // passes; a negative time or a missing path does not.
            if (!seconds || *seconds < 0 || args.size() < 2)
                return "hold needs seconds and the path of a UI object";
            std::string path = args[1];
            for (size_t i = 2; i < args.size(); ++i)
                path += " " + args[i];
            Platform::GameObject* root = world->scene().FindRoot(GameEntry::kObjectName);
            Platform::GameObject* target = root ? Platform::UiTestDriver::Find(root, path) : nullptr;
            if (!target) return "no UI object " + path + " under GameEntry";
            if (auto problem = Platform::UiTestDriver::WhyNotPressable(*world, target)) return problem;
            Platform::Input* input = world->FindService<Platform::Input>();
            if (!input) return std::string("the world has no input service");
            const glm::vec2 centre = target->GetComponent<Platform::RectTransform>()->ScreenCentre();
            Platform::EventSystem& events = Platform::EventSystem::Of(*world);
            // Input already waiting is handled before the press, and the second call delivers the
            // press before the command returns.
            events.ProcessInput();
            input->PressPointer(centre);
            events.ProcessInput();
            // The script does not wait for the release. The centre is captured by value, so the
            // pointer lifts where it went down even if the element has moved, and the input
            // service is looked up afresh when the time comes.
            world->routines().Delay(nullptr, *seconds, [world, centre] {
                if (Platform::Input* in = world->FindService<Platform::Input>()) in->ReleasePointer(centre);
                Platform::EventSystem::Of(*world).ProcessInput();
            });
            return std::nullopt;
        });
}

} // namespace Quillon
