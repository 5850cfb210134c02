#pragma once
// The headless analytics back end: keeps every tracked event in memory, for tests and reports.
#include "ads/services/IAnalytics.h"

#include <string>
#include <vector>

namespace Quillon::Platform {

struct TrackedEvent {
    std::string name;
    AnalyticsProperties properties;
};

class RecordingAnalytics final : public IAnalytics {
public:
    void Track(const std::string& eventName, const AnalyticsProperties& properties) override {
        events.push_back({eventName, properties});
    }
    std::vector<TrackedEvent> events;
};

} // namespace Quillon::Platform
