#pragma once

// Shared set-up for tests that open a real window (under xvfb-run when there is no display).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SampleScene.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"

namespace Quillon::Platform::Testing {

inline std::filesystem::path OutputDir() {
    std::filesystem::path dir = QUILLON_RENDER_TEST_OUT;
    std::filesystem::create_directories(dir);
    return dir;
}

inline RendererOptions SampleOptions(int width = 720, int height = 1280) {
    RendererOptions options;
    options.window.width = width;
    options.window.height = height;
    options.window.vsync = false;
    options.window.maxFps = 0;
    options.ui.fonts.corpus = Sample::PanelCorpus();
    return options;
}

// Opens the sample window, or skips the test when this machine cannot show one at all.
inline std::unique_ptr<Renderer> OpenRenderer(const RendererOptions& options) {
    auto renderer = Renderer::Create(options);
    if (!renderer) ADD_FAILURE() << "no window: run under xvfb-run or on a desktop";
    return renderer;
}

// The main camera of a scene, looking at the origin from the game's angle.
inline Camera* AddMainCamera(Game& game, float orthographicSize) {
    GameObject* cameraObject = game.scene().CreateGameObject("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = orthographicSize;
    cameraObject->transform().SetPosition({-23.18f, 30.0f, 25.75f});
    return camera;
}

// A window and a scene drawn the way the game's window draws it, from the scene's main camera.
class SceneDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = OpenRenderer(SampleOptions());
        ASSERT_TRUE(renderer);
        scene = std::make_unique<SceneRenderer>(renderer->World());
    }
    void TearDown() override {
        scene.reset(); // its meshes go while the GL context lives
        renderer.reset();
    }

    // One frame: the scene, then `ui` (UI drawing over it), and the picture.
    PixelImage Draw(const std::function<void()>& ui = {}) {
        renderer->PollEvents();
        renderer->BeginFrame();
        EXPECT_TRUE(scene->Submit(game.scene(), renderer->Camera(), renderer->GetWindow().DrawableSize()));
        if (ui) ui();
        renderer->RenderFrame();
        return renderer->CaptureFrame();
    }

    Game game;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<SceneRenderer> scene;
};

} // namespace Quillon::Platform::Testing
