/*
 * Notes the placement, then calls one of the two callbacks before ShowRewarded returns, chosen by
 * watchToEnd; an empty callback is skipped.
 */
#include "ads/services/InstantAdProvider.h"

namespace Quillon::Platform {

void InstantAdProvider::ShowRewarded(const std::string& placement, std::function<void()> onWatched,
                                     std::function<void()> onFailed) {
    rewardedShown.push_back(placement);
    if (watchToEnd) {
        if (onWatched) onWatched();
    } else if (onFailed) {
        onFailed();
    }
}

} // namespace Quillon::Platform
