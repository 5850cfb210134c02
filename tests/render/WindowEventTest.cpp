/*
 * Raw events are pushed into SDL's queue, and the tests check what the renderer's PollEvents hands
 * back: plain WindowEvents whose positions are in drawable pixels. Each test opens its own
 * renderer over a window, but SDL's queue belongs to the whole process. The window also keeps
 * state that follows from polling, such as focus, a quit request and its size, and that is checked
 * after the list of events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <thread>

#include "RenderTestSupport.h"

namespace Quillon::Platform {
namespace {

using Testing::OpenRenderer;
using Testing::SampleOptions;
using Type = WindowEvent::Type;

// SDL answers 1 when the event was queued, 0 when a filter swallowed it and a negative number on
// error, so a filtered event fails here as well. The assertion leaves only this helper; the
// calling test runs on.
void Push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(WindowEvents, SdlEventsBecomePlainEventsInPixels) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    r->PollEvents(); // whatever the X server said at start-up
    const float scale = r->GetWindow().PixelScale();

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Push(Mouse(SDL_MOUSEBUTTONUP, 100, 200, SDL_TOUCH_MOUSEID)); // SDL's copy of a touch: dropped
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window, not as pixels: on a drawable 720
    // wide, 0.5 is pixel 360.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The precise and the whole step differ on purpose: 1.5 in the result can only come from
    // preciseY.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.y = 1;
    Push(wheel);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Push(focus); // a repeat of the same state is not news
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    Push(key);

    // Eight events were pushed and six are expected: the touch's mouse copy and the second focus
    // loss are missing.
    const WindowEventList& events = r->PollEvents();
    std::vector<Type> types;
    for (const WindowEvent& e : events)
        types.push_back(e.type);
    const std::vector<Type> expected{Type::MouseDown, Type::FingerDown,  Type::MouseWheel,
                                     Type::FocusLost, Type::FocusGained, Type::KeyDown};
    // Stops the test on a mismatch, since the checks below index the list by position.
    ASSERT_EQ(types, expected);
    EXPECT_FLOAT_EQ(events[0].x, 100 * scale);
    EXPECT_FLOAT_EQ(events[0].y, 200 * scale);
    EXPECT_EQ(events[0].button, 1);
    const glm::ivec2 px = r->GetWindow().DrawableSize();
    EXPECT_EQ(events[1].fingerId, 7);
    EXPECT_FLOAT_EQ(events[1].x, 0.5f * px.x);
    EXPECT_FLOAT_EQ(events[1].y, 0.25f * px.y);
    EXPECT_FLOAT_EQ(events[2].wheelY, 1.5f);
    EXPECT_EQ(events[5].key, SDLK_F1);
    // The last focus event pushed was a gain, and the window's own state has to agree with it.
    EXPECT_TRUE(r->GetWindow().HasFocus());
}

TEST(WindowEvents, QuitIsReportedAndRemembered) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    bool quitSeen = false;
    for (const WindowEvent& e : r->PollEvents())
        quitSeen |= e.type == Type::Quit;
    EXPECT_TRUE(quitSeen);
    EXPECT_TRUE(r->GetWindow().QuitRequested());
}

TEST(WindowEvents, AResizedWindowRendersAtItsNewSize) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    SDL_SetWindowSize(r->GetWindow().Handle(), 600, 900);
    bool resized = false;
    // The window system may apply a new size later, so this polls up to 100 times with 10 ms
    // between, about a second, and stops at the first matching event.
    for (int i = 0; i < 100 && !resized; ++i) {
        for (const WindowEvent& e : r->PollEvents())
            resized |= e.type == Type::Resized && e.width == 600;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(resized);
    // Polling alone has already moved the camera to the new size, before any frame is begun.
    EXPECT_EQ(r->Camera().Viewport(), glm::ivec2(600, 900));
    r->BeginFrame();
    r->RenderFrame();
    const PixelImage shot = r->CaptureFrame();
    EXPECT_EQ(shot.width, 600);
    EXPECT_EQ(shot.height, 900);
}

} // namespace
} // namespace Quillon::Platform
