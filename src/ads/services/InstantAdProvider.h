#pragma once
// The headless advertising back end: every rewarded request is answered at once (watched, unless
// a test says otherwise) and every request is recorded for tests to inspect.
#include "ads/services/IAdProvider.h"

#include <string>
#include <vector>

namespace Quillon::Platform {

class InstantAdProvider final : public IAdProvider {
public:
    bool rewardedReady = true;
    bool interstitialReady = true;
    bool watchToEnd = true; // false: the player closes every advertisement early

    std::vector<std::string> rewardedShown; // placements, in request order
    int interstitialsShown = 0;

    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded(const std::string& placement, std::function<void()> onWatched,
                      std::function<void()> onFailed) override;
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial() override { ++interstitialsShown; }
};

} // namespace Quillon::Platform
