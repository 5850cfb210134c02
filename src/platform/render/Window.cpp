/*
 * Opens an SDL window with an OpenGL context, translates SDL events into plain ones and puts
 * finished frames on screen. Create runs Open, which must have a current context before GLEW loads
 * the GL functions and before the swap interval is set. In each round PollEvents empties the event
 * list and passes SDL's pending events through Translate, which appends or drops them. Positions
 * are converted from window points or window fractions to drawable pixels on the way. Present
 * swaps the buffers and then waits for the frame limiter, so the back buffer has to be read before
 * it.
 */
#include "platform/render/Window.h"

#include "platform/render/RenderLog.h"
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/render/GlHeaders.h"

namespace Quillon::Platform {

namespace {

// SDL reads these when the window and context are created, so they must be set before each
// attempt. They persist between attempts, which is why the multisample values are written as 0
// rather than left alone. macOS grants a core profile only with the forward-compatible flag.
void SetContextAttributes(int msaaSamples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaaSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaaSamples > 0 ? msaaSamples : 0);
}

} // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    // The constructor is private, which rules out std::make_unique. If Open fails, the destructor
    // releases whatever it had already created.
    std::unique_ptr<Window> window(new Window());
    if (!window->Open(options)) return nullptr;
    return window;
}

bool Window::Open(const WindowOptions& options) {
    // Touches arrive as finger events; the mouse copies SDL makes of them would count twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Keeps SDL from asking an X11 compositor to step aside for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        RenderLog::Error("window: SDL video could not start: {}", SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

    // Tries the requested sample count, then none: 4 gives the attempts 4 and 0. A request of 0
    // stops after its first failure instead of repeating it, and a negative one goes straight to
    // 0.
    for (int samples : {options.msaaSamples, 0}) {
        if (samples < 0) continue;
        SetContextAttributes(samples);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(options.width, 1), std::max(options.height, 1), flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_) {
            msaaSamples_ = samples;
            break;
        }
        RenderLog::Warning("window: no GL 3.3 core context with {} samples: {}", samples, SDL_GetError());
        // The pixel format belongs to the window, so the next attempt needs a new window and not
        // just a new context.
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (samples == 0) break;
    }
    if (!context_) {
        RenderLog::Error("window: could not create an OpenGL 3.3 core context");
        // Both handles are null here, so the destructor will not shut the subsystems down a second
        // time.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);

    // Makes GLEW look up functions even when the driver does not list their extensions in the way
    // GLEW expects, as happens with core profiles.
    glewExperimental = GL_TRUE;
    const GLenum glewStatus = glewInit();
    // GLEW reports "no GLX display" under EGL even though the entry points did load.
    if (glewStatus != GLEW_OK && glGenVertexArrays == nullptr) {
        RenderLog::Error("window: GLEW could not load OpenGL: {}",
                         reinterpret_cast<const char*>(glewGetErrorString(glewStatus)));
        // The window and context stay set; the destructor frees them when Create drops the object.
        return false;
    }
    // glewInit can leave a GL error behind in a core profile. Draining it keeps later error checks
    // from blaming the wrong call.
    while (glGetError() != GL_NO_ERROR) {
    }
    SetVsync(options.vsync);
    limiter_.SetMaxFps(options.maxFps);
    const glm::ivec2 px = DrawableSize();
    RenderLog::Info("window: {}x{} pixels, GL {} on {}, vsync {}, msaa {}", px.x, px.y,
                    reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), vsyncActive_ ? "on" : "off",
                    msaaSamples_);
    return true;
}

Window::~Window() {
    // The context goes before the window it was made for. The subsystems are shut down last, and
    // only if Open got as far as a window.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Needs the GL context to be current. The attempts short-circuit: if -1 is refused, 1 is tried,
// and if both are refused vsyncActive_ stays false although vsync was asked for.
void Window::SetVsync(bool on) {
    // Adaptive sync first (tears instead of stalling on a late frame), then plain vsync.
    vsyncActive_ = on && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!on) SDL_GL_SetSwapInterval(0);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

float Window::PixelScale() const {
    const glm::ivec2 points = WindowSize();
    // Compares widths only: 1440 pixels over 720 points gives 2. A window without width reports 1
    // instead of dividing by zero.
    return points.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

// Scales each axis by itself and adds no offset, so it serves movements as well as positions. With
// 1440x2560 pixels over 720x1280 points, (100, 50) becomes (200, 100).
glm::vec2 Window::PointsToPixels(float x, float y) const {
    const glm::ivec2 points = WindowSize();
    const glm::ivec2 pixels = DrawableSize();
    const float sx = points.x > 0 ? static_cast<float>(pixels.x) / points.x : 1.0f;
    const float sy = points.y > 0 ? static_cast<float>(pixels.y) / points.y : 1.0f;
    return {x * sx, y * sy};
}

const WindowEventList& Window::PollEvents() {
    events_.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Runs before the translation, so the hook also sees the events that Translate drops.
        if (rawHook_) rawHook_(event);
        Translate(event);
    }
    return events_;
}

// Leaving the switch with break appends the event to events_; returning drops it. A new case that
// breaks without setting a type would be delivered as Quit, the default.
void Window::Translate(const SDL_Event& e) {
    WindowEvent out;
    const glm::vec2 size = DrawableSize();
    switch (e.type) {
    case SDL_QUIT:
        quitRequested_ = true;
        out.type = WindowEvent::Type::Quit;
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = WindowEvent::Type::Resized;
            // Taken from the drawable, because the sizes carried by SDL's event are in window
            // points.
            out.width = static_cast<int>(size.x);
            out.height = static_cast<int>(size.y);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            // Repeated notices are dropped, so gains and losses alternate. As focused_ starts out
            // true, a gain reported at startup produces no event.
            if (focused_) return;
            focused_ = true;
            limiter_.Reset();
            out.type = WindowEvent::Type::FocusGained;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!focused_) return;
            focused_ = false;
            out.type = WindowEvent::Type::FocusLost;
            break;
        default:
            return;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Skips mouse events that SDL made from touches; the fingers are reported by their own
        // events.
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::MouseDown : WindowEvent::Type::MouseUp;
        const glm::vec2 p = PointsToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        out.x = p.x;
        out.y = p.y;
        out.button = e.button.button;
        break;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        out.type = WindowEvent::Type::MouseMove;
        const glm::vec2 p = PointsToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        const glm::vec2 d =
            PointsToPixels(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
        out.x = p.x;
        out.y = p.y;
        out.dx = d.x;
        out.dy = d.y;
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
        out.type = WindowEvent::Type::MouseWheel;
        // SDL marks wheels whose values are reversed by the system's natural scrolling.
        // Multiplying by -1 restores one meaning for the sign: a flipped 1.5 becomes -1.5.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        out.wheelX = e.wheel.preciseX * flip;
        out.wheelY = e.wheel.preciseY * flip;
        int mx = 0, my = 0;
        // The wheel position comes from SDL's current mouse state, in points like the other mouse
        // positions.
        SDL_GetMouseState(&mx, &my);
        const glm::vec2 p = PointsToPixels(static_cast<float>(mx), static_cast<float>(my));
        out.x = p.x;
        out.y = p.y;
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        out.type = e.type == SDL_FINGERDOWN ? WindowEvent::Type::FingerDown
                   : e.type == SDL_FINGERUP ? WindowEvent::Type::FingerUp
                                            : WindowEvent::Type::FingerMove;
        // SDL gives finger positions as fractions of the window.
        out.fingerId = static_cast<std::int64_t>(e.tfinger.fingerId);
        // A fraction of 0.5 on a drawable 1440 wide gives 720, already in pixels, so
        // PointsToPixels must not be applied again.
        out.x = e.tfinger.x * size.x;
        out.y = e.tfinger.y * size.y;
        out.dx = e.tfinger.dx * size.x;
        out.dy = e.tfinger.dy * size.y;
        out.pressure = e.tfinger.pressure;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        out.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::KeyDown : WindowEvent::Type::KeyUp;
        out.key = e.key.keysym.sym;
        out.repeat = e.key.repeat != 0;
        break;
    case SDL_TEXTINPUT:
        out.type = WindowEvent::Type::TextInput;
        // Copies at most 31 bytes. The array starts zeroed, so the last byte remains the
        // terminator.
        std::memcpy(out.text, e.text.text, std::min(sizeof(out.text) - 1, std::strlen(e.text.text)));
        break;
    default:
        return;
    }
    events_.push_back(out);
}

void Window::Present() {
    // Swapping first sends the finished frame off before the cap's wait instead of holding it
    // back.
    SDL_GL_SwapWindow(window_);
    limiter_.Wait();
}

// Swapping leaves the back buffer undefined, hence the need to read before Present. The GL context
// must be current, and the read framebuffer binding and pack alignment stay changed afterwards.
PixelImage Window::ReadBackBuffer() const {
    PixelImage image;
    const glm::ivec2 size = DrawableSize();
    // A window without pixels yields an empty image and no GL calls.
    if (size.x <= 0 || size.y <= 0) return image;
    image.width = size.x;
    image.height = size.y;
    // The cast comes first so that the product is computed in size_t, not int. 720x1280 takes
    // 3,686,400 bytes.
    image.rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL delivers the bottom row first, while the image is expected to start at the top.
    image.FlipVertically();
    // The UI's blending leaves odd values in the alpha channel; a screenshot is opaque.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

// Reads the buffer at the moment of the call, so the same order applies as for ReadBackBuffer:
// after drawing, before Present.
bool Window::SaveScreenshot(const std::string& path) const {
    std::string error;
    if (!ReadBackBuffer().WritePng(path, &error)) {
        RenderLog::Error("window: screenshot failed: {}", error);
        return false;
    }
    RenderLog::Info("window: screenshot written to {}", path);
    return true;
}

} // namespace Quillon::Platform
