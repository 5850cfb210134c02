/*
 * Keeps one advertisement request alive at a time. The Show methods store the callbacks, Present
 * fills pending_ and either calls the presenter or starts a timer, and Finish empties pending_ and
 * runs at most one callback.
 */
#include "ads/services/LocalAdProvider.h"

#include "platform/engine/Log.h"

namespace Quillon::Platform {

LocalAdProvider::~LocalAdProvider() {
    // The timer's lambda holds this object, so it must not outlive it.
    if (autoComplete_ != 0 && Game::Current() == &game_) game_.routines().Stop(autoComplete_);
}

void LocalAdProvider::ShowRewarded(const std::string& placement, std::function<void()> onWatched,
                                   std::function<void()> onFailed) {
    if (pending_) {
        // The screen shows one advertisement at a time; a second request fails at once.
        if (onFailed) onFailed();
        return;
    }
    onWatched_ = std::move(onWatched);
    onFailed_ = std::move(onFailed);
    Present({nextId_++, placement, false});
}

void LocalAdProvider::ShowInterstitial() {
    if (pending_) return;
    onWatched_ = nullptr;
    onFailed_ = nullptr;
    Present({nextId_++, std::string(), true});
}

void LocalAdProvider::Present(const Request& request) {
    // Set before the presenter runs, so a presenter that calls Finish straight away finds its
    // request.
    pending_ = request;
    if (presenter_) {
        presenter_(request);
        return;
    }
    const uint64_t id = request.id;
    autoComplete_ = game_.routines().Delay(
        nullptr, kAutoCompleteSeconds,
        [this, id] {
            // Cleared first, so that Finish does not stop the routine it is running in.
            autoComplete_ = 0;
            Log::Info("local advertisement " + std::to_string(id) +
                      " completed without an ad screen (watched)");
            Finish(id, true);
        },
        true);
}

void LocalAdProvider::Finish(uint64_t requestId, bool watchedToEnd) {
    // After request 3 ends, another Finish(3, true) finds pending_ empty or holding request 4, and
    // pays nothing.
    if (!pending_ || pending_->id != requestId) return;
    if (autoComplete_ != 0) {
        game_.routines().Stop(autoComplete_);
        autoComplete_ = 0;
    }
    pending_.reset();
    // Take the callbacks first: paying the reward may start the next advertisement.
    auto watched = std::move(onWatched_);
    auto failed = std::move(onFailed_);
    onWatched_ = nullptr;
    onFailed_ = nullptr;
    if (watchedToEnd) {
        if (watched) watched();
    } else if (failed) {
        failed();
    }
}

} // namespace Quillon::Platform
