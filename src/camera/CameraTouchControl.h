#pragma once
// The switch for the camera's touch control, as the panels see it: a panel that comes up turns
// camera touch off (when it was on) and turns it back on when it closes. The camera director
// installs its own switch (both the touch camera and its input controller) through the two
// hooks; until it does, a plain flag stands in, so panels behave the same in tests.
#include <functional>

namespace Quillon::Platform {
class Game;
}

namespace Quillon {

class CameraTouchControl {
public:
    std::function<bool()> isEnabled;
    std::function<void(bool)> setEnabled;

    bool IsEnabled() const { return isEnabled ? isEnabled() : flag_; }
    void SetEnabled(bool on) {
        flag_ = on;
        if (setEnabled) setEnabled(on);
    }

    // The current world's switch (created on first use); nullptr without a world.
    static CameraTouchControl* Current();
    static CameraTouchControl& Of(Platform::Game& game);

private:
    bool flag_ = true;
};

} // namespace Quillon
