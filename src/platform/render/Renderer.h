#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/OrthoCamera.h"

namespace Quillon::Platform {

struct RendererOptions {
    WindowOptions window;
    UiOptions ui;
    int worldSamples = 0; // multisampling of the world's edges; the window's own framebuffer has none
};

// Timings of the last frame, for the debug panel and the benchmark.
struct FrameStats {
    double renderMs = 0.0;  // CPU time spent in RenderFrame (on software GL this includes the drawing)
    double presentMs = 0.0; // swap plus the frame cap's wait
    WorldStats world;
};

// The windowed presentation of the game: the window, the main camera, the world renderer and the
// UI renderer, driven once per frame. The engine's frame loop calls PollEvents, BeginFrame, then
// submits world instances and draws UI, then EndFrame. This is what the IRenderer back end and
// --screenshot stand on.
class Renderer {
public:
    // Opens the window and starts both renderers; nullptr (with the reason in the log) on failure.
    static std::unique_ptr<Renderer> Create(const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Window& GetWindow() { return *window_; }
    OrthoCamera& Camera() { return camera_; }
    WorldRenderer& World() { return *world_; }
    UiRenderer& Ui() { return *ui_; }
    // Samples a pixel of the world from the next frame on (0: none, edges are not smoothed).
    void SetWorldSamples(int samples) { world_->SetSamples(samples); }
    // A renderer without a GPU (Mesa's llvmpipe and the like), where every sample costs CPU time.
    bool SoftwareRendered() const { return softwareRendered_; }
    // Samples a pixel of smoothed world edges.
    static constexpr int kSmoothSamples = 4;
    // Triangles of the world a software renderer is handed at a time (see WorldRenderer::SetFlushEvery).
    static constexpr std::int64_t kSoftwareFlushTriangles = 8192;
    // The world's samples when the player leaves it to the device: smooth edges with a GPU (cheap
    // there), none on a software renderer (4 samples cost it more than the rest of a frame).
    int DefaultWorldSamples() const { return SoftwareRendered() ? 0 : kSmoothSamples; }

    // Window and input events since the last call (the camera follows size changes).
    const WindowEventList& PollEvents();
    // Opens a frame: clears last frame's world submissions and starts the UI's draw lists.
    void BeginFrame();
    // Draws the world, then the UI over it, into the back buffer (not shown yet). The drawing is
    // handed to the GPU as it goes, so a software renderer's threads may still be at it when
    // this returns.
    void RenderFrame();
    // Shows the back buffer and waits out the frame cap.
    void Present();
    // Shows the frame drawn last unless it was shown already (nothing before the first frame).
    void PresentDrawnFrame();
    // The window loop's way: shows the previous frame, then draws this one, which shows at the
    // next EndFrame (or PresentDrawnFrame). Whatever the caller did for this frame since the last
    // EndFrame (the world's update, submitting the scene, laying out the UI) ran while the
    // previous frame was still being drawn, which on a software renderer is most of a frame.
    void EndFrame() {
        PresentDrawnFrame();
        RenderFrame();
    }

    // Writes the last drawn frame as a PNG (drawing it again when it was already shown).
    bool SaveScreenshot(const std::string& path);
    // The last drawn frame's pixels, the same way.
    PixelImage CaptureFrame();

    const FrameStats& Stats() const { return stats_; }

private:
    Renderer() = default;
    void FreshenBackBuffer();

    std::unique_ptr<Window> window_;
    OrthoCamera camera_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<UiRenderer> ui_;
    bool softwareRendered_ = false;
    bool backBufferFresh_ = false; // the back buffer holds the last drawn frame
    bool drawnFrameShown_ = true;
    bool anyFrameDrawn_ = false;
    FrameStats stats_;
};

} // namespace Quillon::Platform
