#pragma once
// Pop-ups that open on their own (the rating prompt, the offline earnings, offers, daily
// bonuses) ask here first, so that none of them ever covers a running tutorial step: while the
// screen is held they wait, and they open, in the order they asked, when it is let go. Pop-ups
// that the player opens by a tap need no gate: while a step runs, the tutorial's own pointer is
// the only thing a tap reaches.
#include <functional>
#include <string>
#include <vector>

namespace Quillon::Platform {
class Game;
}

namespace Quillon {

class PopupGate {
public:
    // The world's gate (created on first use); nullptr without a world.
    static PopupGate* Current();
    static PopupGate& Of(Platform::Game& game);

    // A holder keeps the screen until it lets go; holding twice under one name is one hold.
    void Hold(const std::string& holder);
    void Release(const std::string& holder);
    bool IsHeld() const { return !holders_.empty(); }

    // Opens now when the screen is free; otherwise once every holder has let go. A pop-up that
    // is already waiting under the same name is not queued twice.
    void OpenWhenFree(const std::string& name, std::function<void()> open);
    // Names of the pop-ups waiting, in order.
    std::vector<std::string> Waiting() const;

private:
    struct Pending {
        std::string name;
        std::function<void()> open;
    };
    std::vector<std::string> holders_;
    std::vector<Pending> pending_;
};

// Opens a pop-up through the current world's gate (at once without a world).
void OpenPopupWhenFree(const std::string& name, std::function<void()> open);

} // namespace Quillon
