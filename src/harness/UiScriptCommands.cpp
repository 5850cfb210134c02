/*
 * Adds the commands that act on panels, buildings, the wallet and advertisements to a
 * ScriptRunner. The handlers check their arguments, look up the managers and UI objects they need
 * at the time they run, and return an error text when something is missing, which stops the
 * script. Camera flights, holds and advertisements are only started here, so a script needs a wait
 * before lines that depend on their outcome.
 */
#include "harness/UiScriptCommands.h"

#include "ads/AdsType.h"
#include "ads/SDKManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "harness/ScriptRunner.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "ui/kit/PanelFlow.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

namespace Quillon {

void RegisterUiCommands(ScriptRunner& runner) {
    // The handlers keep this pointer, so the Game must live as long as they can run.
    Platform::Game* world = &runner.game();
    runner.RegisterCommand("press",
                           [world](const std::vector<std::string>& args) -> std::optional<std::string> {
                               if (args.empty()) return "press needs the path of a UI object";
                               std::string path = args[0];
                               // The script reader splits lines at spaces, so a path with spaces
                               // arrives in pieces: "press Top Bar/Close" comes as "Top" and
                               // "Bar/Close" and is joined again. Several spaces in a row become
                               // one.
                               for (size_t i = 1; i < args.size(); ++i)
                                   path += " " + args[i];
                               Platform::GameObject* root = world->scene().FindRoot(GameEntry::kObjectName);
                               if (!root) return "there is no GameEntry object";
                               Platform::GameObject* target = Platform::UiTestDriver::Find(root, path);
                               if (!target) return "no UI object " + path + " under GameEntry";
                               return Platform::UiTestDriver::ClickNow(*world, target);
                           });
    // open-panel ID: the camera flies to the building and its panel opens on arrival, as after a
    // tap, wherever the building is on the map.
    runner.RegisterCommand(
        "open-panel", [](const std::vector<std::string>& args) -> std::optional<std::string> {
            if (args.size() != 1) return "open-panel needs a building ID";
            MapManager* map = GameEntry::Map();
            BuildingBase* building = map ? map->GetBuilding(args[0]) : nullptr;
            if (!building) return "no building " + args[0];
            // A building without Data counts as locked and gets the Unlock camera move.
            const bool unlocked = building->Data && building->Data->IsUnlocked();
            PanelFlow::FlyAndOpen(args[0], unlocked ? CameraMoveType::LevelUp : CameraMoveType::Unlock,
                                  MapManager::PanelFor(*building));
            return std::nullopt;
        });
    // open-research ID: the research panel with the research page of a building on top, as its
    // row's research button opens it.
    runner.RegisterCommand("open-research",
                           [](const std::vector<std::string>& args) -> std::optional<std::string> {
                               if (args.size() != 1) return "open-research needs a building ID";
                               DataManager* data = GameEntry::Data();
                               // Checked here so that a mistyped ID stops the script with an error
                               // before the panel is asked for.
                               if (!data || !data->GetStudyUIData(std::string_view(args[0])))
                                   return "no research page " + args[0];
                               PanelFlow::OpenResearch(args[0], "", 0.3);
                               return std::nullopt;
                           });
    // add-money N, add-diamonds N: development shortcuts for demos and screenshots.
    for (const char* name : {"add-money", "add-diamonds"}) {
        // Compared as strings, since == on two char pointers would compare addresses. The flag is
        // captured by value, so each handler keeps its own after the loop ends.
        const bool diamonds = std::string(name) == "add-diamonds";
        runner.RegisterCommand(
            name, [diamonds](const std::vector<std::string>& args) -> std::optional<std::string> {
                const std::optional<double> amount = args.size() == 1 ? ScriptNumber(args[0]) : std::nullopt;
                // Zero passes, -5 and "abc" do not. The text need not name the command, because
                // Fail puts the whole line before it.
                if (!amount || *amount < 0) return "needs an amount of zero or more";
                DataManager* data = GameEntry::Data();
                if (!data) return "there is no wallet";
                if (diamonds)
                    data->AddDiamond(*amount);
                else
                    data->SetMoney(data->Money() + *amount);
                // Sent after the balance has changed, so that listeners can read the new amount.
                // Without an event bus the amount is still added.
                if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
                return std::nullopt;
            });
    }
    // hold SECONDS PATH: the finger stays down on the element for that long (game time).
    runner.RegisterCommand(
        "hold", [world](const std::vector<std::string>& args) -> std::optional<std::string> {
            const std::optional<double> seconds = args.empty() ? std::nullopt : ScriptNumber(args[0]);
            if (!seconds || *seconds < 0 || args.size() < 2)
                return "hold needs seconds and the path of a UI object";
            std::string path = args[1];
            for (size_t i = 2; i < args.size(); ++i)
                path += " " + args[i];
            Platform::GameObject* root = world->scene().FindRoot(GameEntry::kObjectName);
            Platform::GameObject* target = root ? Platform::UiTestDriver::Find(root, path) : nullptr;
            if (!target) return "no UI object " + path + " under GameEntry";
            // Asked before the pointer is touched, so a refusal leaves no finger down.
            if (auto problem = Platform::UiTestDriver::WhyNotPressable(*world, target)) return problem;
            Platform::Input* input = world->FindService<Platform::Input>();
            if (!input) return std::string("the world has no input service");
            // The point is fixed now and copied into the delayed release, which therefore needs no
            // live target: the element may move or go away during the hold.
            const glm::vec2 centre = target->GetComponent<Platform::RectTransform>()->ScreenCentre();
            Platform::EventSystem& events = Platform::EventSystem::Of(*world);
            // Input is processed once before the press and once after it, so that earlier input is
            // not mixed with the press and the press is dealt with inside this command.
            events.ProcessInput();
            input->PressPointer(centre);
            events.ProcessInput();
            // The handler returns at once and the script runs on with the finger down, so lines
            // meant to follow the release need a wait first. The input service is looked up again
            // at that time, and no release is sent if it is gone.
            world->routines().Delay(nullptr, *seconds, [world, centre] {
                if (Platform::Input* in = world->FindService<Platform::Input>()) in->ReleasePointer(centre);
                Platform::EventSystem::Of(*world).ProcessInput();
            });
            return std::nullopt;
        });
    // show-ad PLACEMENT: asks the SDK bridge for a rewarded advertisement (on the desktop, the
    // in-game ad screen when advertisements are on) and logs its result.
    runner.RegisterCommand("show-ad", [](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != 1)
            return "show-ad needs a placement (ji_nocash, ji_nodiamond, ji_offline, ji_income)";
        const auto placement = EnumFromName<AdsType>(args[0]);
        if (!placement) return "no placement " + args[0];
        SDKManager* sdk = GameEntry::SDK();
        if (!sdk) return "no SDK bridge";
        // Copied into the callback, which may run after args is gone.
        const std::string name = args[0];
        // The script does not stop for the advertisement, and one not watched to the end is
        // logged, not treated as an error.
        sdk->ShowRewardAds(*placement, [name](bool watched) {
            Platform::Log::Info("广告 " + name + (watched ? " 已看完" : " 未看完"));
        });
        return std::nullopt;
    });
}

} // namespace Quillon
