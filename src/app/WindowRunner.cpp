#ifdef QUILLON_HAS_WINDOW
// The windowed loop: the SDL window and its renderers, the world on the real wall clock with
// SDL_mixer sound, and one frame per displayed frame: input, the world's frame with the real
// time that passed, the 3D scene from the main camera, the UI over it, then the picture.
#include "app/HeadlessRunner.h"
#include "app/SaveCommands.h"
#include "app/StartupTimeline.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "harness/RunClock.h"
#include "harness/ScriptRunner.h"
#include "harness/WorldReport.h"
#include "platform/audio/SdlAudioService.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiTreeRenderer.h"
#include "platform/render/WindowInput.h"
#include "ui/GraphicsQuality.h"
#include "ui/SaveMove.h"

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>

namespace Quillon {

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

// Longest real frame handed to the world: a stall (window dragged, debugger) is not replayed.
constexpr double kMaxFrameSeconds = 0.25;

// Frames long enough for a player to see the picture stall, counted once the start-up's own
// frames are over, and told in the log when the window closes.
class FrameHitches {
public:
    void Note(double gameSeconds, double frameSeconds) {
        if (gameSeconds < kFrom) return;
        longest_ = std::max(longest_, frameSeconds);
        if (frameSeconds > 0.05) ++over50_;
        if (frameSeconds > 0.1) ++over100_;
    }
    void Log() const {
        Platform::Log::Info("window: " + std::to_string(over50_) + " frames over 50 ms, " +
                            std::to_string(over100_) + " over 100 ms, the longest " +
                            std::to_string(static_cast<int>(longest_ * 1000.0 + 0.5)) +
                            " ms (after the first " + std::to_string(static_cast<int>(kFrom)) + " s)");
    }

private:
    static constexpr double kFrom = 2.0;
    double longest_ = 0.0;
    int over50_ = 0, over100_ = 0;
};

Platform::RendererOptions MakeRendererOptions(const WorldOptions& world) {
    Platform::RendererOptions options;
    options.window.title = "Quillon";
    options.window.width = 720;
    options.window.height = 1280;
    options.window.resizable = true;
    options.window.highDpi = true;
    options.window.maxFps = 60.0;
    options.ui.atlasDirectory = (fs::path(world.paths.assetsDir) / "atlases").string();
    // The HUD and every panel draw from this atlas.
    options.ui.prefetchAtlases = {"UIAtlas"};
    // Baked fonts are kept with the player's data, so a second start bakes none.
    if (!world.paths.dataDir.empty())
        options.ui.fonts.cacheDirectory = (fs::path(world.paths.dataDir) / "cache").string();
    return options;
}

class WindowLoop {
public:
    // The timeline, when given, is told when the first frame is on the screen.
    WindowLoop(const AppOptions& options, Platform::Renderer& renderer, GameWorld& world,
               std::shared_ptr<Platform::SdlAudioService> audio, StartupTimeline* timeline)
        : options_(options), renderer_(renderer), world_(world), audio_(std::move(audio)),
          scene_(renderer.World()), timeline_(timeline) {}

    ~WindowLoop() { scene_.ReleaseAll(); }

    int Run(ScriptRunner* script) {
        Platform::Game& game = world_.game();
        if (script) {
            script->RegisterCommand(
                "screenshot",
                [this, script](const std::vector<std::string>& args) -> std::optional<std::string> {
                    if (args.size() != 1) return "screenshot needs a file name";
                    pendingShots_.push_back(args[0]);
                    script->EndFrame(); // the picture shows this moment, not the lines after it
                    return std::nullopt;
                });
        }
        Platform::Input* input = game.FindService<Platform::Input>();
        FollowLanguage();
        auto last = SteadyClock::now();
        bool firstFrame = true;
        while (!quit_) {
            const auto now = SteadyClock::now();
            double dt = firstFrame ? 1.0 / 60.0 : std::chrono::duration<double>(now - last).count();
            if (!firstFrame) hitches_.Note(game.time().unscaledTime, dt);
            dt = std::min(dt, kMaxFrameSeconds);
            last = now;
            firstFrame = false;

            if (input) input->BeginFrame();
            HandleEvents(game, input);
            game.Frame(dt);
            FollowLanguage();
            FollowQuality();
            Draw();
            TakeScreenshots(game);
            if (audio_) audio_->Poll();
            if (timeline_) {
                // The first frame goes on screen at once: it is what the start-up time measures.
                renderer_.PresentDrawnFrame();
                timeline_->Mark("first frame");
                timeline_->LogFirstFrame();
                timeline_ = nullptr;
            }

            if (game.quitRequested) quit_ = true;
            if (const RestartRequest* request = game.FindService<RestartRequest>();
                request && request->requested) {
                restart_ = *request;
                quit_ = true;
            }
            if (script && script->finished()) quit_ = true;
            if (!script && options_.seconds > 0 && game.time().unscaledTime >= options_.seconds) quit_ = true;
        }
        renderer_.PresentDrawnFrame(); // the last frame drawn goes on screen too
        // Closing the window is the desktop's way of leaving the game.
        world_.Leave();
        const double seconds = game.time().unscaledTime;
        if (seconds > 0) {
            Platform::Log::Info("window: " + std::to_string(game.time().frameCount) + " frames in " +
                                std::to_string(seconds) + " s, " +
                                std::to_string(game.time().frameCount / seconds) + " per second");
            hitches_.Log();
        }
        if (restart_) return 0; // the next world reports
        if (!options_.reportPath.empty() && !WriteReportFile()) return 1;
        if (failed_ || (script && script->failed())) return 1;
        return 0;
    }

    // The game asked to start again (an imported save), and with what.
    const std::optional<RestartRequest>& Restart() const { return restart_; }

private:
    // The fonts hold the glyphs of the language shown: its table before the first frame, and a
    // newly chosen language's table as soon as the player switches (baked between frames).
    // Characters of other texts are added by the renderer when they are first drawn.
    void FollowLanguage() {
        const LocalizationManager* localization = GameEntry::Localization();
        if (!localization || (languageBaked_ && *languageBaked_ == localization->curLanguage)) return;
        languageBaked_ = localization->curLanguage;
        const SystemLanguage shown = localization->curLanguage;
        renderer_.Ui().SetCjkScript(shown == SystemLanguage::Chinese ||
                                    shown == SystemLanguage::ChineseSimplified ||
                                    shown == SystemLanguage::ChineseTraditional ||
                                    shown == SystemLanguage::Japanese || shown == SystemLanguage::Korean);
        renderer_.Ui().AddFontCorpus(localization->LanguageText(localization->curLanguage));
    }

    // The world's samples a pixel: the command line's for this run, else the player's picture
    // quality, applied from the next frame on when it changes.
    void FollowQuality() {
        int samples = options_.msaa;
        if (samples < 0) {
            switch (GraphicsQuality::Current(world_.game())) {
            case GraphicsQualityChoice::Fast:
                samples = 0;
                break;
            case GraphicsQualityChoice::Best:
                samples = Platform::Renderer::kSmoothSamples;
                break;
            default:
                samples = renderer_.DefaultWorldSamples();
                break;
            }
        }
        if (samples != samplesSet_) renderer_.SetWorldSamples(samples);
        samplesSet_ = samples;
    }

    void HandleEvents(Platform::Game& game, Platform::Input* input) {
        using T = Platform::WindowEvent::Type;
        const glm::ivec2 drawable = renderer_.GetWindow().DrawableSize();
        if (input) input->screenSize = glm::vec2(drawable);
        for (const Platform::WindowEvent& e : renderer_.PollEvents()) {
            switch (e.type) {
            case T::Quit:
                quit_ = true;
                break;
            case T::FocusLost:
                if (input) input_.ReleaseAll(*input);
                game.QueueFocus(false);
                break;
            case T::FocusGained:
                game.QueueFocus(true);
                break;
            default:
                if (input) input_.Feed(e, *input);
                break;
            }
        }
    }

    void Draw() {
        renderer_.BeginFrame();
        const glm::ivec2 drawable = renderer_.GetWindow().DrawableSize();
        scene_.Submit(world_.game().scene(), renderer_.Camera(), drawable);
        Platform::DrawUi(renderer_.Ui(), world_.game());
        // Shows the previous frame, then draws this one: everything above ran while a software
        // renderer's threads were still drawing the previous frame.
        renderer_.EndFrame();
    }

    void TakeScreenshots(Platform::Game& game) {
        for (const std::string& path : pendingShots_)
            Save(path);
        pendingShots_.clear();
        if (!options_.screenshotPath.empty() && game.time().unscaledTime >= options_.screenshotAfter) {
            Save(options_.screenshotPath);
            quit_ = true;
        }
    }

    void Save(const std::string& path) {
        // The window logs where it wrote the picture, or why it could not.
        if (!renderer_.SaveScreenshot(path)) failed_ = true;
    }

    bool WriteReportFile();

    const AppOptions& options_;
    Platform::Renderer& renderer_;
    GameWorld& world_;
    std::shared_ptr<Platform::SdlAudioService> audio_;
    Platform::SceneRenderer scene_;
    StartupTimeline* timeline_;
    Platform::WindowInput input_;
    std::vector<std::string> pendingShots_;
    std::optional<SystemLanguage> languageBaked_;
    int samplesSet_ = -1;
    FrameHitches hitches_;
    bool quit_ = false;
    bool failed_ = false;
    std::optional<RestartRequest> restart_;
};

} // namespace

bool WindowLoop::WriteReportFile() {
    return WriteReport(world_, options_.reportPath);
}

namespace {

// One world for the window, started and ready for its first frame.
std::unique_ptr<GameWorld> StartWorld(const AppOptions& options,
                                      std::shared_ptr<Platform::SdlAudioService> audio) {
    WorldOptions worldOptions = MakeWorldOptions(options);
    worldOptions.headless = false;
    // A script may move the wall clock (advance-clock); it gets a clock that follows real
    // time and can be moved. Otherwise the machine's clock.
    if (options.scriptPath.empty())
        worldOptions.clock = std::make_unique<Platform::SystemClock>();
    else
        worldOptions.clock = std::make_unique<Platform::SimulatedClock>();
    worldOptions.audio = std::move(audio);
    auto world = std::make_unique<GameWorld>(std::move(worldOptions));
    world->game().time().timeScale = options.timeScale;
    StartClockNoEarlierThanLastSeen(*world);
    world->Start();
    return world;
}

// The first world is built on a worker thread while the main thread opens the window: the world
// needs nothing of the window (no SDL, no GL), and the window's context, its libraries and the
// X connection take about as long as the world's tables, meshes and navigation. The world is
// handed over whole (the future's get) before the main thread touches it, and from then on
// lives on the main thread only.
class FirstWorldBuild {
public:
    FirstWorldBuild(const AppOptions& options, std::shared_ptr<Platform::SdlAudioService> audio)
        : build_(std::async(std::launch::async, [&options, audio = std::move(audio)] {
              const auto start = StartupTimeline::Clock::now();
              std::unique_ptr<GameWorld> world = StartWorld(options, audio);
              return Built{std::move(world), StartupTimeline::Clock::now() - start};
          })) {}

    // Waits for the world (rethrowing what its start-up threw) and notes its times.
    std::unique_ptr<GameWorld> Take(StartupTimeline& timeline) {
        Built built = build_.get();
        timeline.Mark("world waited");
        timeline.Alongside("world built", built.took);
        return std::move(built.world);
    }

private:
    struct Built {
        std::unique_ptr<GameWorld> world;
        StartupTimeline::Clock::duration took;
    };
    std::future<Built> build_;
};

} // namespace

int RunGame(const AppOptions& options) {
    if (options.headless) return RunHeadless(options);

    StartupTimeline timeline(options.mainStarted);
    WorldOptions first = MakeWorldOptions(options);
    auto audio =
        std::make_shared<Platform::SdlAudioService>((fs::path(first.paths.assetsDir) / "sounds").string());
    FirstWorldBuild firstWorld(options, audio);
    auto renderer = Platform::Renderer::Create(MakeRendererOptions(first));
    if (!renderer) {
        Platform::Log::Error("the window could not be opened; run with --headless, or under xvfb-run "
                             "on a machine without a display");
        return 1;
    }
    timeline.Mark("window");
    audio->OpenDevice(); // after SDL's video; the music starts when the device is up
    const std::string dataDir = first.paths.dataDir;

    // One world a start of the game; an imported save closes it and starts the next.
    int code = 0;
    for (bool firstStart = true;; firstStart = false) {
        std::optional<RestartRequest> restart;
        {
            std::unique_ptr<GameWorld> world =
                firstStart ? firstWorld.Take(timeline) : StartWorld(options, audio);
            ScriptRunner* script = firstStart ? AttachScript(*world, options) : nullptr;
            WindowLoop loop(options, *renderer, *world, audio, firstStart ? &timeline : nullptr);
            code = loop.Run(script);
            restart = loop.Restart();
        }
        if (!restart) break;
        // The old world is gone, so nothing writes its values over the imported ones.
        if (!restart->importFile.empty()) ImportSaveCommand(dataDir, restart->importFile);
    }
    return code;
}

} // namespace Quillon
#endif
