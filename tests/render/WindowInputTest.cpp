/*
 * Hand-made WindowEvents go through WindowInput into an Input, with no window or SDL queue
 * involved. The mouse and the fingers end up as the same kind of numbered pointer, so the checks
 * read only the Input. The translator remembers between calls which finger holds which number, so
 * each test feeds one translator from start to end.
 */
#include <gtest/gtest.h>

#include "platform/render/WindowInput.h"

namespace Quillon::Platform {
namespace {

using T = WindowEvent::Type;

WindowEvent Mouse(T type, float x, float y, int button = 1) {
    WindowEvent e;
    e.type = type;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
}

WindowEvent Finger(T type, std::int64_t id, float x, float y) {
    WindowEvent e;
    e.type = type;
    e.fingerId = id;
    e.x = x;
    e.y = y;
    return e;
}

TEST(WindowInput, TheLeftMouseButtonIsTheFirstTouch) {
    Input input;
    WindowInput translate;
    translate.Feed(Mouse(T::MouseDown, 10, 20), input);
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_TRUE(input.PointerPressedThisFrame());
    translate.Feed(Mouse(T::MouseMove, 30, 40), input);
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 40));
    translate.Feed(Mouse(T::MouseUp, 35, 45), input);
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    // Down, move and up are all still listed because no BeginFrame came between them.
    ASSERT_EQ(input.Events().size(), 3u);
    EXPECT_EQ(input.Events()[0].pointerId, 0);

    // Other buttons are not touches.
    input.BeginFrame();
    translate.Feed(Mouse(T::MouseDown, 1, 1, 3), input);
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(WindowInput, FingersTakeTheLowestFreePointerNumbers) {
    Input input;
    WindowInput translate;
    // The ids are out of order on purpose: 9001 arrives first and gets pointer 0, 42 gets pointer
    // 1, so numbers follow arrival and not the id's value.
    translate.Feed(Finger(T::FingerDown, 9001, 100, 100), input);
    translate.Feed(Finger(T::FingerDown, 42, 300, 300), input);
    EXPECT_EQ(input.TouchCount(), 2);
    ASSERT_EQ(input.Events().size(), 2u);
    EXPECT_EQ(input.Events()[0].pointerId, 0);
    EXPECT_EQ(input.Events()[1].pointerId, 1);
    translate.Feed(Finger(T::FingerUp, 9001, 110, 100), input);
    // PointerHeld follows pointer 0 alone: finger 42 is still down as pointer 1, yet this is
    // false.
    EXPECT_FALSE(input.PointerHeld());
    translate.Feed(Finger(T::FingerDown, 7, 50, 50), input);
    EXPECT_EQ(input.Events().back().pointerId, 0) << "the freed first slot is taken again";
    // Finger 42 keeps number 1 for as long as it is down, even though 0 was freed and given to
    // finger 7 in the meantime.
    translate.Feed(Finger(T::FingerMove, 42, 320, 300), input);
    EXPECT_EQ(input.Events().back().pointerId, 1);
    // A finger that never went down here is ignored.
    const size_t before = input.Events().size();
    translate.Feed(Finger(T::FingerMove, 5, 1, 1), input);
    translate.Feed(Finger(T::FingerUp, 5, 1, 1), input);
    // Neither the move nor the up of the unknown finger 5 may add an event.
    EXPECT_EQ(input.Events().size(), before);
}

TEST(WindowInput, WheelKeysAndReleaseOnFocusLoss) {
    Input input;
    WindowInput translate;
    WindowEvent wheel;
    wheel.type = T::MouseWheel;
    wheel.wheelY = 2;
    translate.Feed(wheel, input);
    EXPECT_EQ(input.WheelDelta(), 2.0f);

    WindowEvent key;
    key.type = T::KeyDown;
    // The event carries the key as a lower-case character code, while Input is asked by the
    // upper-case name.
    key.key = 'a';
    translate.Feed(key, input);
    EXPECT_TRUE(input.KeyDown("A"));
    // The repeat uses another key, because A is already down and could not show whether the repeat
    // was ignored.
    key.repeat = true;
    key.key = 'b';
    translate.Feed(key, input);
    EXPECT_FALSE(input.KeyDown("B")) << "held-key repeats are not new presses";

    WindowEvent focus;
    focus.type = T::FocusLost;
    // Feed returns false for an event it does not handle, so the caller can tell that focus is its
    // own to deal with.
    EXPECT_FALSE(translate.Feed(focus, input)) << "left to the loop";

    translate.Feed(Mouse(T::MouseDown, 5, 5), input);
    translate.Feed(Finger(T::FingerDown, 3, 50, 50), input);
    // One call has to let go of a mouse press and a finger held at the same time.
    translate.ReleaseAll(input);
    EXPECT_FALSE(input.PointerHeld());
    EXPECT_EQ(input.TouchCount(), 0);
}

} // namespace
} // namespace Quillon::Platform
