#pragma once

// Shared set-up for tests that open a real window (under xvfb-run when there is no display).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SampleScene.h"
#include "platform/render/Renderer.h"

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

} // namespace Quillon::Platform::Testing
