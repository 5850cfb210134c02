/*
 * Builds a world from the command line options and steps it in fixed 1/60 s frames, with an
 * optional script driving it. RunHeadless shows the order: the time scale and clock are set before
 * Start, the script is attached to the started world, and the report is written between the last
 * frame and Leave. Script commands return nothing on success and an error text on failure. The
 * windowed loop shares MakeWorldOptions and AttachScript, so changes to them affect both ways of
 * running.
 */
#include "app/HeadlessRunner.h"

#include "core/SystemLanguage.h"
#include "harness/RunClock.h"
#include "harness/ScriptRunner.h"
#include "harness/WorldReport.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScriptedPointer.h"
#include "platform/store/SqliteSettingsStore.h"
#include "platform/ui/RectTransform.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"
#include "world/markers/BuildTips.h"

#include <fstream>
#include <variant>

namespace Quillon {

// Empty content and data folders are replaced by looked-up defaults, while configDir is passed on
// even when empty. An unknown language only logs a warning and leaves language and languageForced
// as WorldOptions set them.
WorldOptions MakeWorldOptions(const AppOptions& options) {
    WorldOptions world;
    world.seed = options.seed;
    world.headless = options.headless;
    world.paths.contentDir =
        options.contentDir.empty() ? FindContentDir(options.executablePath) : options.contentDir;
    world.paths.configDir = options.configDir;
    world.paths.assetsDir = FindAssetsDir(options.executablePath);
    world.paths.dataDir = options.dataDir.empty() ? Platform::DefaultDataDir() : options.dataDir;
    if (!options.language.empty()) {
        const SystemLanguage language = LanguageFromLocale(options.language);
        if (language == SystemLanguage::Unknown)
            Platform::Log::Warning("unknown language " + options.language + "; using the device language");
        else {
            world.language = language;
            world.languageForced = true;
        }
    }
    return world;
}

namespace {

// Where a building shows on the screen: the middle of its tap collider as the main camera sees
// it. An error text when there is no such building, no camera, or it is off the screen.
std::variant<glm::vec2, std::string> BuildingOnScreen(const std::string& id) {
    MapManager* map = MapManager::Existing();
    BuildingBase* building = map ? map->GetBuilding(id) : nullptr;
    if (!building) return "no building " + id;
    Platform::Camera* camera = Platform::Camera::Main();
    if (!camera) return "no main camera to tap through";
    auto* collider = building->gameObject()->GetComponentInChildren<Platform::BoxCollider>(true);
    // The collider's centre is given in its own space; the fourth component of 1 makes the matrix
    // apply its translation too. Without a collider the building's own position stands in.
    const glm::vec3 centre =
        collider ? glm::vec3(collider->transform().LocalToWorldMatrix() * glm::vec4(collider->center, 1.0f))
                 : building->transform().position();
    const glm::vec3 screen = camera->WorldToScreenPoint(centre);
    const glm::vec2 size(camera->pixelSize);
    // The edges count as on the screen: with a width of 720, x = 720 passes and 720.5 does not. A
    // negative z is refused even when x and y lie inside the picture.
    if (screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y || screen.z < 0)
        return "building " + id + " is off the screen";
    return glm::vec2(screen.x, screen.y);
}

// Where the build hint over a locked building's lot is drawn, when it can be seen and tapped.
std::variant<glm::vec2, std::string> BuildHintOnScreen(const std::string& id) {
    MapManager* map = MapManager::Existing();
    BuildingBase* building = map ? map->GetBuilding(id) : nullptr;
    if (!building) return "no building " + id;
    const auto* hint = building->gameObject()->GetComponentInChildren<BuildTips>();
    if (!hint || !hint->objRoot) return "no build hint over " + id;
    const glm::vec2 at = Platform::RectOf(hint->objRoot)->ScreenCentre();
    // Having a position is not enough: the hint must also accept a tap at its centre, or the
    // script gets an error instead of a tap that misses.
    if (!hint->TappableAt(at)) return "the build hint over " + id + " is not on the screen";
    return at;
}

} // namespace

// The commands capture the world or its game by reference, so both must outlive every call the
// runner makes to them.
ScriptRunner* AttachScript(GameWorld& world, const AppOptions& options) {
    if (options.scriptPath.empty()) return nullptr;
    auto* script = world.game().scene().CreateGameObject("ScriptRunner")->AddComponent<ScriptRunner>();
    script->RegisterCommand("report",
                            [&world](const std::vector<std::string>& args) -> std::optional<std::string> {
                                if (args.size() != 1) return "report needs a file name";
                                if (!WriteReport(world, args[0])) return "cannot write " + args[0];
                                return std::nullopt;
                            });
    Platform::Game& game = world.game();
    script->RegisterCommand("drag",
                            [&game](const std::vector<std::string>& args) -> std::optional<std::string> {
                                std::vector<float> v;
                                for (const std::string& a : args)
                                    if (auto n = ScriptNumber(a)) v.push_back(static_cast<float>(*n));
                                // Words that are not numbers never reach v, so both counts are
                                // needed: "1 2 x 4" gives four words but three numbers, and "1 2 x
                                // 4 5" gives four numbers from five words.
                                if (args.size() != 4 || v.size() != 4)
                                    return "drag needs X1 Y1 X2 Y2 (screen pixels)";
                                Platform::ScriptedPointer::Of(game).Drag({v[0], v[1]}, {v[2], v[3]});
                                return std::nullopt;
                            });
    // A tap through the same pointer path as a finger: the UI sees it first, then the map.
    // tap-building taps a building's middle, tap-hint the build hint over its lot.
    using ScreenPlace = std::variant<glm::vec2, std::string> (*)(const std::string&);
    for (const auto& [name, place] : {std::pair<const char*, ScreenPlace>{"tap-building", &BuildingOnScreen},
                                      std::pair<const char*, ScreenPlace>{"tap-hint", &BuildHintOnScreen}}) {
        // A std::string, because the error text below is joined with +, which two plain character
        // pointers do not support.
        const std::string command = name;
        script->RegisterCommand(
            command,
            [&game, command, place](const std::vector<std::string>& args) -> std::optional<std::string> {
                if (args.size() != 1) return command + " needs a building ID";
                const auto at = place(args[0]);
                // The variant holds either the place to tap or the reason there is none; the
                // reason becomes the command's error.
                if (const auto* error = std::get_if<std::string>(&at)) return *error;
                Platform::ScriptedPointer::Of(game).Tap(std::get<glm::vec2>(at));
                return std::nullopt;
            });
    }
    // Both loops add their own screenshot command after this call, before the first frame runs.
    script->Load(options.scriptPath);
    return script;
}

void RunFrames(GameWorld& world, const AppOptions& options, ScriptRunner* script) {
    Platform::Game& game = world.game();
    if (!script) {
        game.RunFor(options.seconds);
        return;
    }
    // A script ends by itself; the cap only guards against a script that waits forever.
    const double cap = options.seconds > 0 ? options.seconds : 7.0 * 24 * 3600;
    // Counts 1/60 s a frame whatever the time scale is. Without a seconds option the cap is 604800
    // s, about 36 million frames.
    double ran = 0.0;
    Platform::Input* input = game.FindService<Platform::Input>();
    while (!game.quitRequested && !script->finished() && ran < cap) {
        // The windowed loop keeps the same order: the input's frame begins before the game's.
        if (input) input->BeginFrame();
        game.Frame(1.0 / 60.0);
        ran += 1.0 / 60.0;
    }
}

int RunHeadless(const AppOptions& options) {
    GameWorld world(MakeWorldOptions(options));
    world.game().time().timeScale = options.timeScale;
    StartClockNoEarlierThanLastSeen(world);
    world.Start();
    ScriptRunner* script = AttachScript(world, options);
    // This command always fails, so a script written for the window is told why it gets no
    // picture.
    if (script)
        script->RegisterCommand("screenshot",
                                [](const std::vector<std::string>&) -> std::optional<std::string> {
                                    return "screenshot needs the window (run without --headless)";
                                });
    RunFrames(world, options, script);
    // The report is written first, so that leaving adds no frame to it.
    const bool reported = options.reportPath.empty() || WriteReport(world, options.reportPath);
    world.Leave();
    // A report that could not be written gives exit code 1 even when the script succeeded.
    if (!reported) return 1;
    return script && script->failed() ? 1 : 0;
}

#ifndef QUILLON_HAS_WINDOW
// Compiled only without window support; otherwise the windowed loop defines RunGame, and two
// definitions would not link.
int RunGame(const AppOptions& options) {
    if (!options.headless) Platform::Log::Warning("this build has no window; running headless");
    return RunHeadless(options);
}
#endif

} // namespace Quillon
