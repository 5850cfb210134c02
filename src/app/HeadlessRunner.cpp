#include "app/HeadlessRunner.h"

#include "core/ScriptRunner.h"
#include "core/SystemLanguage.h"
#include "core/WorldReport.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/scene/ScriptedPointer.h"
#include "platform/store/SqliteSettingsStore.h"

#include <fstream>

namespace Quillon {

WorldOptions MakeWorldOptions(const AppOptions& options) {
    WorldOptions world;
    world.seed = options.seed;
    world.headless = options.headless;
    world.paths.contentDir =
        options.contentDir.empty() ? FindContentDir(options.executablePath) : options.contentDir;
    world.paths.assetsDir = FindAssetsDir(options.executablePath);
    world.paths.dataDir = options.dataDir.empty() ? Platform::DefaultDataDir() : options.dataDir;
    if (!options.language.empty()) {
        const SystemLanguage language = LanguageFromLocale(options.language);
        if (language == SystemLanguage::Unknown)
            Platform::Log::Warning("unknown language " + options.language + "; using the device language");
        else
            world.language = language;
    }
    return world;
}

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
                                if (args.size() != 4 || v.size() != 4)
                                    return "drag needs X1 Y1 X2 Y2 (screen pixels)";
                                Platform::ScriptedPointer::Of(game).Drag({v[0], v[1]}, {v[2], v[3]});
                                return std::nullopt;
                            });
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
    double ran = 0.0;
    Platform::Input* input = game.FindService<Platform::Input>();
    while (!game.quitRequested && !script->finished() && ran < cap) {
        if (input) input->BeginFrame();
        game.Frame(1.0 / 60.0);
        ran += 1.0 / 60.0;
    }
}

int RunHeadless(const AppOptions& options) {
    GameWorld world(MakeWorldOptions(options));
    world.game().time().timeScale = options.timeScale;
    world.Start();
    ScriptRunner* script = AttachScript(world, options);
    if (script)
        script->RegisterCommand("screenshot",
                                [](const std::vector<std::string>&) -> std::optional<std::string> {
                                    return "screenshot needs the window (run without --headless)";
                                });
    RunFrames(world, options, script);
    if (!options.reportPath.empty() && !WriteReport(world, options.reportPath)) return 1;
    return script && script->failed() ? 1 : 0;
}

#ifndef QUILLON_HAS_WINDOW
int RunGame(const AppOptions& options) {
    if (!options.headless) Platform::Log::Warning("this build has no window; running headless");
    return RunHeadless(options);
}
#endif

} // namespace Quillon
