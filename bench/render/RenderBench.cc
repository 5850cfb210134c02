// Frame time of the windowed renderer: 1000 dogs (each a mesh of primitive parts, instanced) on
// the lawn with their shadows, under a full-screen panel, at 720x1280. Run it under xvfb-run
// with LIBGL_ALWAYS_SOFTWARE=1 to measure Mesa's software renderer (see tests/render/README).
//
//   quillon_render_bench [--msaa=N] [--width=W --height=H] [benchmark flags]
//
// --msaa=N multisamples the world (N samples a pixel, 0: none; the UI is never multisampled).
// Without it the world is drawn as the game draws it by default on this renderer: multisampled 4x
// with a GPU, without samples on a software renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SampleScene.h"
#include "core/GameEntry.h"
#include "core/GameWorld.h"
#include "core/LocalizationManager.h"
#include "platform/clock/Clock.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/UiTreeRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshBuilder.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/store/MemorySettingsStore.h"
#include "visitors/DoggyManager.h"
#include "visitors/DoggyModel.h"

namespace Quillon::Platform {
namespace {

struct BenchSettings {
    int width = 720;
    int height = 1280;
    int msaa = -1; // -1: the game's default for the renderer
};
BenchSettings gSettings;

constexpr int kDogs = 1000;

// The dog split into its parts, as the game animates them (legs, head and tail move on their own).
struct DogParts {
    std::vector<MeshId> parts;
    std::vector<glm::mat4> local;
};

DogParts UploadDogParts(WorldRenderer& world) {
    DogParts dog;
    const glm::vec4 coat{0.93f, 0.73f, 0.47f, 1.0f}, patch{0.99f, 0.93f, 0.84f, 1.0f};
    const auto add = [&](MeshBuilder& b, const glm::mat4& local) {
        dog.parts.push_back(world.CreateMesh(b.Build()));
        dog.local.push_back(local);
    };
    using M = MeshBuilder;
    MeshBuilder body, belly, head, snout, ear, leg, tail, eye;
    body.Box({0.46f, 0.38f, 0.78f}, coat);
    add(body, M::Trs({0, 0.56f, 0}));
    belly.Box({0.38f, 0.1f, 0.6f}, patch);
    add(belly, M::Trs({0, 0.36f, 0.02f}));
    head.Sphere(0.25f, 5, 8, coat);
    add(head, M::Trs({0, 0.9f, 0.42f}));
    snout.Box({0.2f, 0.15f, 0.2f}, patch);
    add(snout, M::Trs({0, 0.82f, 0.66f}));
    ear.Cone(0.09f, 0.22f, 4, coat * 0.7f);
    add(ear, M::Trs({-0.15f, 1.14f, 0.38f}, {0, 45, 18}));
    add(ear, M::Trs({0.15f, 1.14f, 0.38f}, {0, 45, -18}));
    leg.Cylinder(0.07f, 0.06f, 0.38f, 6, coat);
    for (float x : {-0.14f, 0.14f}) {
        for (float z : {-0.26f, 0.26f})
            add(leg, M::Trs({x, 0.19f, z}));
    }
    tail.Cone(0.055f, 0.32f, 5, coat * 0.7f);
    add(tail, M::Trs({0, 0.8f, -0.46f}, {-55, 0, 0}));
    eye.Sphere(0.035f, 3, 6, {0.1f, 0.1f, 0.1f, 1.0f});
    add(eye, M::Trs({-0.1f, 0.96f, 0.63f}));
    add(eye, M::Trs({0.1f, 0.96f, 0.63f}));
    return dog;
}

class Bench {
public:
    static Bench& Get() {
        static Bench bench;
        return bench;
    }
    Renderer* renderer() { return renderer_.get(); }

    // Dogs spread evenly over the screen, standing on the lawn.
    void PlaceDogs() {
        OrthoCamera& camera = renderer_->Camera();
        camera.SetTarget({0, 0, 0});
        camera.SetOrthoSize(20.0f);
        camera.SetViewport(renderer_->GetWindow().DrawableSize());
        const glm::vec2 screen = camera.Viewport();
        const int cols = 25, rows = kDogs / cols;
        positions_.clear();
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c) {
                const glm::vec2 p((c + 0.5f) / cols * screen.x, (r + 0.5f) / rows * screen.y);
                positions_.push_back(camera.ScreenToPlane(p).value_or(glm::vec3(0.0f)));
            }
        }
    }

    glm::mat4 DogWorld(int i, float t) const {
        const float hop = std::abs(std::sin(t * 5.0f + i * 0.7f)) * 0.1f;
        return MeshBuilder::Trs(positions_[i] + glm::vec3(0, hop, 0), {0, i * 37.0f + t * 20.0f, 0});
    }

    void SubmitMergedDogs(float t) {
        WorldRenderer& world = renderer_->World();
        for (int i = 0; i < kDogs; ++i) {
            world.Submit(meshes_.dogs[i % 4], DogWorld(i, t));
            world.SubmitShadow(positions_[i], 0.42f, 0.62f, i * 37.0f + t * 20.0f);
        }
    }

    void SubmitPartDogs(float t) {
        WorldRenderer& world = renderer_->World();
        for (int i = 0; i < kDogs; ++i) {
            const glm::mat4 root = DogWorld(i, t);
            for (size_t p = 0; p < parts_.parts.size(); ++p)
                world.Submit(parts_.parts[p], root * parts_.local[p]);
            world.SubmitShadow(positions_[i], 0.42f, 0.62f, i * 37.0f + t * 20.0f);
        }
    }

    // A pop-up over the whole screen: the dimming mask, a panel, rows of icons and text.
    void DrawFullScreenPanel() {
        UiRenderer& ui = renderer_->Ui();
        const glm::vec2 s = ui.ScreenSize();
        const float u = s.x / 720.0f;
        ui.FillRect({0, 0, s.x, s.y}, {0.1f, 0.08f, 0.15f, 0.45f});
        const UiRect panel{16 * u, 60 * u, s.x - 32 * u, s.y - 120 * u};
        ui.FillRect(panel, {0.995f, 0.975f, 0.94f, 0.97f}, 28 * u);
        ui.FillRect({panel.x, panel.y, panel.w, 90 * u}, {0.95f, 0.55f, 0.45f, 1.0f}, 28 * u);
        TextStyle title;
        title.size = 36 * u;
        title.bold = true;
        title.alignH = TextAlignH::Center;
        title.alignV = TextAlignV::Middle;
        title.outlineColour = {0.6f, 0.28f, 0.22f, 1.0f};
        title.outlineWidth = 2 * u;
        ui.DrawText("Dog Care Centre 狗狗训练中心", {panel.x, panel.y, panel.w, 90 * u}, title);
        TextStyle row;
        row.size = 24 * u;
        row.colour = {0.3f, 0.25f, 0.28f, 1.0f};
        for (int i = 0; i < 10; ++i) {
            const UiRect r{panel.x + 20 * u, panel.y + 110 * u + i * 104 * u, panel.w - 40 * u, 92 * u};
            ui.FillRect(r, {0.97f, 0.92f, 0.86f, 1.0f}, 16 * u);
            ui.FillCircle({r.x + 46 * u, r.y + 46 * u}, 34 * u, {0.55f, 0.75f, 0.9f, 1.0f});
            ui.DrawText("Front hall · Level 3 <color=#E0703C>前厅 等级 3</color>",
                        {r.x + 96 * u, r.y + 10 * u, r.w, 30 * u}, row);
            ui.DrawText("Income 收入 1.2K/s · 升级完成！", {r.x + 96 * u, r.y + 50 * u, r.w, 30 * u}, row);
        }
    }

private:
    Bench() {
        RendererOptions options;
        options.window.width = gSettings.width;
        options.window.height = gSettings.height;
        options.window.vsync = false; // measure the renderer, not the display
        options.window.maxFps = 0;
        options.worldSamples = gSettings.msaa > 0 ? gSettings.msaa : 0;
        options.ui.fonts.corpus = Sample::PanelCorpus();
        renderer_ = Renderer::Create(options);
        if (!renderer_) return;
        if (gSettings.msaa < 0) renderer_->SetWorldSamples(renderer_->DefaultWorldSamples());
        meshes_ = Sample::Upload(renderer_->World());
        parts_ = UploadDogParts(renderer_->World());
        PlaceDogs();
    }

    std::unique_ptr<Renderer> renderer_;
    Sample::SceneMeshes meshes_;
    DogParts parts_;
    std::vector<glm::vec3> positions_;
};

enum class Dogs { None, Merged, Parts };

void RunFrames(benchmark::State& state, Dogs dogs, bool panel) {
    Bench& bench = Bench::Get();
    Renderer* r = bench.renderer();
    if (!r) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    float t = 0.0f;
    WorldStats stats;
    for (auto _ : state) {
        r->PollEvents();
        r->BeginFrame();
        if (dogs == Dogs::Merged) bench.SubmitMergedDogs(t);
        if (dogs == Dogs::Parts) bench.SubmitPartDogs(t);
        if (panel) bench.DrawFullScreenPanel();
        r->EndFrame();
        stats = r->Stats().world;
        t += 1.0f / 60.0f;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["drawCalls"] = stats.drawCalls;
}

void BM_Frame_1000Dogs_Merged_FullScreenPanel(benchmark::State& state) {
    RunFrames(state, Dogs::Merged, true);
}
void BM_Frame_1000Dogs_Parts_FullScreenPanel(benchmark::State& state) {
    RunFrames(state, Dogs::Parts, true);
}
void BM_Frame_1000Dogs_Merged_NoPanel(benchmark::State& state) {
    RunFrames(state, Dogs::Merged, false);
}
void BM_Frame_FullScreenPanelOnly(benchmark::State& state) {
    RunFrames(state, Dogs::None, true);
}
void BM_Frame_Empty(benchmark::State& state) {
    RunFrames(state, Dogs::None, false);
}

BENCHMARK(BM_Frame_1000Dogs_Merged_FullScreenPanel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(BM_Frame_1000Dogs_Parts_FullScreenPanel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(BM_Frame_1000Dogs_Merged_NoPanel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Frame_FullScreenPanelOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The game's camera angle over 40 units of ground top to bottom.
void AddMainCamera(Game& game) {
    GameObject* cameraObject = game.scene().CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = 20.0f;
    cameraObject->transform().SetPosition({-23.18f, 30.0f, 25.75f});
}

// The game's way of drawing: a scene of objects with MeshRenderers, collected, uploaded once per
// shared mesh and submitted by the SceneRenderer from the main camera every frame. Dogs are one
// merged mesh each (state.range(1) == 0) or an object per part under a root (== 1), as an
// animated dog is; every dog moves each frame so that world matrices are recomputed.
class SceneFixture {
public:
    SceneFixture(int dogs, bool parts) {
        AddMainCamera(game_);
        const glm::vec4 coats[4] = {{0.93f, 0.73f, 0.47f, 1},
                                    {0.35f, 0.25f, 0.2f, 1},
                                    {0.95f, 0.95f, 0.92f, 1},
                                    {0.5f, 0.5f, 0.52f, 1}};
        for (const glm::vec4& coat : coats)
            merged_.push_back(
                std::make_shared<const MeshData>(Sample::DogMesh(coat, {0.99f, 0.93f, 0.84f, 1})));
        MeshBuilder leg, body, head;
        leg.Cylinder(0.07f, 0.06f, 0.38f, 6, coats[0]);
        body.Box({0.46f, 0.38f, 0.78f}, coats[0]);
        head.Sphere(0.25f, 5, 8, coats[0]);
        const auto legMesh = std::make_shared<const MeshData>(leg.Build());
        const auto bodyMesh = std::make_shared<const MeshData>(body.Build());
        const auto headMesh = std::make_shared<const MeshData>(head.Build());

        const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(dogs))));
        for (int i = 0; i < dogs; ++i) {
            GameObject* dog = game_.scene().CreateGameObject("Dog");
            dog->transform().localPosition = {(i % cols - cols / 2) * 1.4f, 0, (i / cols - cols / 2) * 1.4f};
            auto* root = dog->AddComponent<MeshRenderer>();
            root->shadow = {true, 0.42f, 0.62f, 1.0f};
            if (!parts) {
                root->SetMesh(merged_[i % 4]);
            } else {
                AddPart(dog, bodyMesh, {0, 0.56f, 0});
                AddPart(dog, headMesh, {0, 0.9f, 0.42f});
                for (float x : {-0.14f, 0.14f})
                    for (float z : {-0.26f, 0.26f})
                        AddPart(dog, legMesh, {x, 0.19f, z});
            }
            dogs_.push_back(dog);
        }
    }

    void Move(float t) {
        for (size_t i = 0; i < dogs_.size(); ++i)
            dogs_[i]->transform().SetLocalEulerAngles({0, static_cast<float>(i) * 37.0f + t * 20.0f, 0});
    }
    Scene& scene() { return game_.scene(); }

private:
    void AddPart(GameObject* dog, const std::shared_ptr<const MeshData>& mesh, const glm::vec3& at) {
        GameObject* part = game_.scene().CreateGameObject("Part", dog);
        part->transform().localPosition = at;
        part->AddComponent<MeshRenderer>()->SetMesh(mesh);
    }

    Game game_;
    std::vector<std::shared_ptr<const MeshData>> merged_;
    std::vector<GameObject*> dogs_;
};

// Whole frames of a fixture that moves its objects each frame (Move(t), scene()): scene
// collection and submission, then the GL work and the swap.
template <class Fixture> void RunSceneFrames(benchmark::State& state, Fixture& fixture, Renderer& r) {
    SceneRenderer scene(r.World());
    float t = 0.0f;
    for (auto _ : state) {
        fixture.Move(t);
        r.PollEvents();
        r.BeginFrame();
        scene.Submit(fixture.scene(), r.Camera(), r.GetWindow().DrawableSize());
        r.EndFrame();
        t += 1.0f / 60.0f;
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["renderers"] = scene.Stats().renderers;
    state.counters["drawn"] = r.Stats().world.instances;
    state.counters["drawCalls"] = r.Stats().world.drawCalls;
    scene.ReleaseAll();
}

void BM_SceneFrame(benchmark::State& state) {
    Renderer* r = Bench::Get().renderer();
    if (!r) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    SceneFixture fixture(static_cast<int>(state.range(0)), state.range(1) != 0);
    RunSceneFrames(state, fixture, *r);
}

// The game's own dogs: the model the centre builds (seven posable parts dressed in one of the
// coats, a see-through shadow disc), walking on the spot: legs, head and tail turn every frame
// as the animator turns them, so every part's world matrix changes.
class GameDogs {
public:
    explicit GameDogs(int dogs) {
        AddMainCamera(game_);
        const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(dogs))));
        for (int i = 0; i < dogs; ++i) {
            GameObject* root = game_.scene().CreateGameObject("Dog");
            root->transform().localPosition = {(i % cols - cols / 2) * 1.4f, 0, (i / cols - cols / 2) * 1.4f};
            root->transform().SetLocalEulerAngles({0, i * 37.0f, 0});
            const DoggyModel::Parts parts = DoggyModel::Build(game_.scene(), root);
            DoggyModel::ApplyCoat(parts.rig, i % DoggyModel::CoatCount());
            rigs_.push_back(parts.rig);
        }
    }

    void Move(float t) {
        for (size_t i = 0; i < rigs_.size(); ++i) {
            const float phase = t * 8.0f + static_cast<float>(i);
            const auto& parts = rigs_[i]->children();
            parts[1]->transform().SetLocalEulerAngles({std::sin(phase * 0.5f) * 8.0f, 0, 0});
            parts[2]->transform().SetLocalEulerAngles({0, std::sin(phase * 2.0f) * 30.0f, 0});
            for (size_t leg = 3; leg < parts.size(); ++leg) {
                const float swing = std::sin(phase + (leg % 2 == 0 ? 3.14159f : 0.0f)) * 25.0f;
                parts[leg]->transform().SetLocalEulerAngles({swing, 0, 0});
            }
        }
    }
    Scene& scene() { return game_.scene(); }

private:
    Game game_;
    std::vector<GameObject*> rigs_;
};

void BM_SceneFrame_GameDogs(benchmark::State& state) {
    Renderer* r = Bench::Get().renderer();
    if (!r) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    GameDogs dogs(static_cast<int>(state.range(0)));
    RunSceneFrames(state, dogs, *r);
}

BENCHMARK(BM_SceneFrame_GameDogs)
    ->Arg(200)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The real game's window frame: a mid-game centre (every building at level 3, the guide done)
// built from the shipped content, with exactly state.range(0) dogs on the map (the spawn stream
// stopped, dogs that leave replaced between timed frames), the HUD over it when state.range(1)
// is 1. One timed frame is what the window loop does: the world's frame, the scene submitted
// from the game's camera, the UI tree drawn, the picture drawn and swapped.
class GameFrame {
public:
    GameFrame(Renderer& r, int dogs) : r_(r), scene_(r.World()), dogs_(static_cast<size_t>(dogs)) {
        Log::SetConsoleLevel(LogLevel::Error);
        auto store = std::make_shared<MemorySettingsStore>();
        store->SetInt("GuideID新手引导", 1);
        for (const char* id : {"前厅", "休息处", "喂食区", "体检处", "绕桩", "跨栏", "A型障碍", "独木桥",
                               "游泳", "隧道", "飞盘", "金库"})
            store->SetInt(std::string("BuildingLv") + id, 3);
        WorldOptions options;
        options.paths.contentDir = QUILLON_CONTENT_DIR;
        options.paths.assetsDir = AssetsDir();
        options.headless = false;
        options.store = store;
        options.language = SystemLanguage::English;
        options.clock = std::make_unique<SimulatedClock>(OleDate::FromCivil({2026, 3, 5, 12, 0, 0.0}));
        world_ = std::make_unique<GameWorld>(std::move(options));
        r.Ui().SetAtlasDirectory(AssetsDir() + "/atlases");
        world_->Start();
        // As the window loop does: the shown language's texts join the font bake.
        if (const LocalizationManager* localization = GameEntry::Localization())
            r.Ui().AddFontCorpus(localization->LanguageText(localization->curLanguage));
        Game& game = world_->game();
        game.RunFor(3.1);
        doggies_ = GameEntry::Doggy();
        game.routines().StopAll(doggies_);
        // A dog a tenth of a second for a minute, so that they spread over the paths and stations.
        for (int i = 0; i < 600; ++i) {
            if (doggies_->AliveCount() < dogs_) doggies_->CreateOneDoggy();
            game.RunFor(0.1);
        }
    }
    ~GameFrame() { scene_.ReleaseAll(); }

    void Frame(benchmark::State& state, bool hud) {
        state.PauseTiming();
        while (doggies_->AliveCount() < dogs_)
            doggies_->CreateOneDoggy();
        state.ResumeTiming();
        world_->game().Frame(1.0 / 60.0);
        r_.PollEvents();
        r_.BeginFrame();
        scene_.Submit(world_->game().scene(), r_.Camera(), r_.GetWindow().DrawableSize());
        if (hud) DrawUi(r_.Ui(), world_->game());
        r_.EndFrame();
    }
    size_t Dogs() const { return doggies_->AliveCount(); }

private:
    static std::string AssetsDir() {
        if (const char* env = std::getenv("QUILLON_ASSETS_DIR")) return env;
        return QUILLON_BUILD_ASSETS_DIR;
    }

    Renderer& r_;
    SceneRenderer scene_;
    size_t dogs_;
    std::unique_ptr<GameWorld> world_;
    DoggyManager* doggies_ = nullptr;
};

void BM_GameFrame(benchmark::State& state) {
    Renderer* r = Bench::Get().renderer();
    if (!r) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    GameFrame frame(*r, static_cast<int>(state.range(0)));
    for (auto _ : state)
        frame.Frame(state, state.range(1) != 0);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["dogs"] = static_cast<double>(frame.Dogs());
    state.counters["drawn"] = r->Stats().world.instances;
    state.counters["drawCalls"] = r->Stats().world.drawCalls;
    state.counters["triangles"] = static_cast<double>(r->Stats().world.triangles);
}

// 200 dogs with the HUD is the row of bench/README.md; without the HUD, and without dogs, to
// see what each costs.
BENCHMARK(BM_GameFrame)
    ->Args({200, 1})
    ->Args({200, 0})
    ->Args({30, 1})
    ->Args({0, 1})
    ->Args({0, 0})
    ->ArgNames({"dogs", "hud"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The CPU side alone: finding the renderers, world matrices, mesh lookups and submission.
void BM_SceneSubmitOnly(benchmark::State& state) {
    Renderer* r = Bench::Get().renderer();
    if (!r) {
        state.SkipWithError("no window (run under xvfb-run)");
        return;
    }
    SceneFixture fixture(static_cast<int>(state.range(0)), state.range(1) != 0);
    SceneRenderer scene(r->World());
    float t = 0.0f;
    for (auto _ : state) {
        fixture.Move(t);
        r->World().BeginFrame();
        scene.Submit(fixture.scene(), r->Camera(), r->GetWindow().DrawableSize());
        t += 1.0f / 60.0f;
    }
    state.counters["renderers"] = scene.Stats().renderers;
    scene.ReleaseAll();
}

// 200 dogs of parts is the phone-sized case: run it with LP_NUM_THREADS=2 (see bench/README.md).
BENCHMARK(BM_SceneFrame)
    ->ArgsProduct({{100, 1000, 4000}, {0}})
    ->Args({200, 1})
    ->Args({1000, 1})
    ->ArgNames({"dogs", "parts"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_SceneSubmitOnly)
    ->ArgsProduct({{100, 1000, 4000}, {0, 1}})
    ->ArgNames({"dogs", "parts"})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Our own flags come first; the rest go to Google Benchmark.
void ParseSettings(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        int value = 0;
        if (std::sscanf(argv[i], "--msaa=%d", &value) == 1) {
            gSettings.msaa = value;
        } else if (std::sscanf(argv[i], "--width=%d", &value) == 1) {
            gSettings.width = value;
        } else if (std::sscanf(argv[i], "--height=%d", &value) == 1) {
            gSettings.height = value;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

} // namespace
} // namespace Quillon::Platform

int main(int argc, char** argv) {
    Quillon::Platform::ParseSettings(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
