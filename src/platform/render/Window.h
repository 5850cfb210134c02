#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/FrameLimiter.h"
#include "platform/render/PixelImage.h"
#include "platform/render/WindowEvent.h"

struct SDL_Window;
union SDL_Event;

namespace Quillon::Platform {

struct WindowOptions {
    std::string title = "Quillon";
    int width = 720; // window size in points; portrait by default
    int height = 1280;
    bool resizable = true;
    bool highDpi = true;
    bool vsync = true;
    double maxFps = 60.0; // frame cap on top of vsync; 0 turns it off
    // Samples of the window's own framebuffer (falls back to none when the driver refuses). The
    // world smooths its edges in its own target (RendererOptions::edges), so this stays 0.
    int msaaSamples = 0;
    bool hidden = false;
};

// The game's one SDL window with its OpenGL 3.3 core context. It pumps SDL's events into a plain
// list (positions in drawable pixels), shows finished frames at no more than the frame cap, and
// reads the back buffer for screenshots. Everything SDL-specific stays inside this class.
class Window {
public:
    // Opens the window and its GL context; nullptr and an error in the log when that fails.
    static std::unique_ptr<Window> Create(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Takes every pending SDL event; the list stays valid until the next call.
    const WindowEventList& PollEvents();
    // Sees each raw SDL event before it is translated (the UI's debug layer needs them).
    void SetRawEventHook(std::function<void(const SDL_Event&)> hook) { rawHook_ = std::move(hook); }

    // Shows the back buffer, then waits out the rest of the frame when the cap asks for it.
    void Present();

    glm::ivec2 DrawableSize() const; // pixels, what GL renders into
    glm::ivec2 WindowSize() const;   // points, what the desktop reports
    float PixelScale() const;        // drawable pixels per window point (1 on most desktops)
    bool VsyncActive() const { return vsyncActive_; }
    int MsaaSamples() const { return msaaSamples_; }
    bool HasFocus() const { return focused_; }
    bool QuitRequested() const { return quitRequested_; }

    void SetTitle(const std::string& title);
    void SetMaxFps(double fps) { limiter_.SetMaxFps(fps); }
    void SetVsync(bool on);

    // The back buffer as it is now, rows from the top; call after drawing and before Present.
    PixelImage ReadBackBuffer() const;
    // ReadBackBuffer written as a PNG; false (and an error in the log) when it fails.
    bool SaveScreenshot(const std::string& path) const;

    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }

private:
    Window() = default;
    bool Open(const WindowOptions& options);
    void Translate(const SDL_Event& event);
    glm::vec2 PointsToPixels(float x, float y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsyncActive_ = false;
    int msaaSamples_ = 0;
    bool focused_ = true;
    bool quitRequested_ = false;
    FrameLimiter limiter_;
    WindowEventList events_;
    std::function<void(const SDL_Event&)> rawHook_;
};

} // namespace Quillon::Platform
