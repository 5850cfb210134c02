#pragma once
// The analytics service: custom events with optional named text properties. Fire-and-forget:
// tracking never fails towards the game.
#include <string>
#include <utility>
#include <vector>

namespace Quillon::Platform {

// Named properties in the order they were given.
using AnalyticsProperties = std::vector<std::pair<std::string, std::string>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Track(const std::string& eventName, const AnalyticsProperties& properties) = 0;
};

} // namespace Quillon::Platform
