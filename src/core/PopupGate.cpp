/*
 * Holds pop-ups back while at least one named holder keeps the screen. OpenWhenFree runs a
 * callback at once or queues it, and the Release that removes the last holder works through the
 * queue from the front, for as long as no callback takes a new hold.
 */
#include "core/PopupGate.h"

#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace Quillon {

PopupGate* PopupGate::Current() {
    Platform::Game* game = Platform::Game::Current();
    return game ? &Of(*game) : nullptr;
}

PopupGate& PopupGate::Of(Platform::Game& game) {
    if (PopupGate* gate = game.FindService<PopupGate>()) return *gate;
    game.SetService<PopupGate>(std::make_shared<PopupGate>());
    return *game.FindService<PopupGate>();
}

void PopupGate::Hold(const std::string& holder) {
    if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end()) holders_.push_back(holder);
}

void PopupGate::Release(const std::string& holder) {
    std::erase(holders_, holder);
    // A pop-up opened here may hold the screen again; the rest then keep waiting.
    while (!IsHeld() && !pending_.empty()) {
        // Taken off the queue before it runs, since its callback may call Hold, Release or
        // OpenWhenFree and change the queue. With A and B waiting, an A that holds the screen
        // leaves B queued.
        Pending next = std::move(pending_.front());
        pending_.erase(pending_.begin());
        Platform::Log::Info("弹窗 " + next.name + " 等待结束, 现在打开");
        if (next.open) next.open();
    }
}

void PopupGate::OpenWhenFree(const std::string& name, std::function<void()> open) {
    if (!IsHeld()) {
        if (open) open();
        return;
    }
    // For a name already waiting, the first callback is kept and the new one dropped.
    const bool queued =
        std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.name == name; });
    if (queued) return;
    Platform::Log::Info("弹窗 " + name + " 等待引导结束");
    pending_.push_back({name, std::move(open)});
}

std::vector<std::string> PopupGate::Waiting() const {
    std::vector<std::string> names;
    for (const Pending& p : pending_)
        names.push_back(p.name);
    return names;
}

void OpenPopupWhenFree(const std::string& name, std::function<void()> open) {
    if (PopupGate* gate = PopupGate::Current()) {
        gate->OpenWhenFree(name, std::move(open));
        return;
    }
    if (open) open();
}

} // namespace Quillon
