/*
 * Owns the window, the camera and the two renderers, and drives them through a frame. BeginFrame
 * sizes the camera and opens the world and UI frames, RenderFrame draws both into the back buffer,
 * and Present swaps it. Three flags tie drawing, showing and capturing together: whether the back
 * buffer still holds the frame, whether that frame was shown, and whether one was ever drawn.
 * Captures consult them to redraw only after a swap.
 */
#include "platform/render/Renderer.h"

#include <array>
#include <chrono>
#include <string_view>

#include "platform/render/GlHeaders.h"
#include "platform/render/RenderLog.h"

namespace Quillon::Platform {

namespace {

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Mesa's llvmpipe and softpipe, Google's SwiftShader and the like, by the name the driver gives.
bool SoftwareRenderer() {
    // Needs a current GL context, so Create asks only after the window is open. Without a name the
    // device counts as a GPU.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return false;
    const std::string_view renderer(name);
    constexpr std::array<std::string_view, 5> kSoftware = {"llvmpipe", "softpipe", "SwiftShader",
                                                           "Software Rasterizer", "swrast"};
    for (std::string_view software : kSoftware)
        if (renderer.find(software) != std::string_view::npos) return true;
    return false;
}

} // namespace

std::unique_ptr<Renderer> Renderer::Create(const RendererOptions& options) {
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->ui_ = std::make_unique<UiRenderer>();
    renderer->ui_->PrefetchAtlases(options.ui); // read while the window and its context open
    // The window brings the GL context that both Init calls and the renderer name query need, so
    // it comes before them. An early return destroys the half-built renderer, whose destructor
    // copes with the members still null.
    renderer->window_ = Window::Create(options.window);
    if (!renderer->window_) return nullptr;
    renderer->world_ = std::make_unique<WorldRenderer>();
    if (!renderer->world_->Init()) return nullptr;
    renderer->world_->SetSamples(options.worldSamples);
    if (!renderer->ui_->Init(*renderer->window_, options.ui)) return nullptr;
    UiRenderer* ui = renderer->ui_.get();
    // The hook keeps a plain pointer to the UI renderer, so the destructor empties it before that
    // object goes.
    renderer->window_->SetRawEventHook([ui](const SDL_Event& event) { ui->ProcessEvent(event); });
    renderer->camera_.SetViewport(renderer->window_->DrawableSize());
    renderer->softwareRendered_ = SoftwareRenderer();
    // A few thousand triangles make a part worth starting the rasteriser threads on.
    if (renderer->softwareRendered_) renderer->world_->SetFlushEvery(kSoftwareFlushTriangles);
    ui->SetOutlinesInOnePass(!renderer->softwareRendered_);
    return renderer;
}

Renderer::~Renderer() {
    // The renderers free GL objects, so they go while the window's context still lives.
    if (window_) window_->SetRawEventHook({});
    ui_.reset();
    world_.reset();
    window_.reset();
}

const WindowEventList& Renderer::PollEvents() {
    const WindowEventList& events = window_->PollEvents();
    for (const WindowEvent& e : events) {
        if (e.type == WindowEvent::Type::Resized) camera_.SetViewport({e.width, e.height});
    }
    return events;
}

void Renderer::BeginFrame() {
    // Taken again every frame, so the drawable size replaces whatever a resize event set.
    camera_.SetViewport(window_->DrawableSize());
    world_->BeginFrame();
    ui_->BeginFrame();
}

void Renderer::RenderFrame() {
    const auto start = std::chrono::steady_clock::now();
    // Closes the UI's draw lists before they are drawn; the world goes first so the UI lands on
    // top.
    ui_->EndFrame();
    world_->Render(camera_);
    ui_->RenderDrawData();
    glFlush();
    stats_.world = world_->Stats();
    stats_.renderMs = MsSince(start);
    backBufferFresh_ = true;
    anyFrameDrawn_ = true;
    drawnFrameShown_ = false;
}

void Renderer::Present() {
    const auto start = std::chrono::steady_clock::now();
    window_->Present();
    backBufferFresh_ = false;
    drawnFrameShown_ = true;
    stats_.presentMs = MsSince(start);
}

void Renderer::PresentDrawnFrame() {
    // The flag starts out true, so the first EndFrame shows nothing and draws frame 1; the second
    // shows frame 1 and draws frame 2.
    if (!drawnFrameShown_) Present();
}

void Renderer::FreshenBackBuffer() {
    // The shown flag and the timings stay as they are, so a redraw made for a capture is not
    // presented a second time.
    if (backBufferFresh_) return;
    // After a swap the back buffer holds nothing reliable: draw the same frame again.
    if (!anyFrameDrawn_) ui_->BeginFrame();
    ui_->EndFrame();
    world_->Render(camera_);
    ui_->RenderDrawData();
    backBufferFresh_ = true;
    anyFrameDrawn_ = true;
}

PixelImage Renderer::CaptureFrame() {
    FreshenBackBuffer();
    return window_->ReadBackBuffer();
}

bool Renderer::SaveScreenshot(const std::string& path) {
    FreshenBackBuffer();
    return window_->SaveScreenshot(path);
}

} // namespace Quillon::Platform
