#pragma once
// The desktop advertising back end: a "show" request is handed to a presenter (the in-game ad
// screen, which lets the player watch to the end or close early) and its result comes back later
// through Finish. Without a presenter the request completes by itself after a short real-time
// wait, as watched, with a line in the log.
#include "ads/services/IAdProvider.h"
#include "platform/engine/Game.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quillon::Platform {

class LocalAdProvider final : public IAdProvider {
public:
    struct Request {
        uint64_t id = 0;
        std::string placement;
        bool interstitial = false;
    };
    // Shows the ad screen for a request; the screen calls Finish(id, watchedToEnd) when it closes.
    using Presenter = std::function<void(const Request&)>;

    static constexpr double kAutoCompleteSeconds = 1.5;

    explicit LocalAdProvider(Game& game) : game_(game) {}
    ~LocalAdProvider() override;

    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }

    // One advertisement at a time: while one is on screen nothing else is ready.
    bool IsRewardedReady() const override { return !pending_.has_value(); }
    void ShowRewarded(const std::string& placement, std::function<void()> onWatched,
                      std::function<void()> onFailed) override;
    bool IsInterstitialReady() const override { return !pending_.has_value(); }
    void ShowInterstitial() override;

    // Ends the request on screen; an unknown or finished id is ignored (a result is paid once).
    void Finish(uint64_t requestId, bool watchedToEnd);
    const std::optional<Request>& Pending() const { return pending_; }

private:
    void Present(const Request& request);

    Game& game_;
    Presenter presenter_;
    std::optional<Request> pending_;
    std::function<void()> onWatched_;
    std::function<void()> onFailed_;
    RoutineId autoComplete_ = 0;
    uint64_t nextId_ = 1;
};

} // namespace Quillon::Platform
