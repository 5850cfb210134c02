#pragma once
// The desktop analytics back end: every event becomes one JSON line appended to a file (by
// default "analytics.jsonl" in the data directory): {"time":"…","event":"…","params":{…}}.
// A file that cannot be opened is reported once and the events are dropped; the game never
// notices.
#include "ads/services/IAnalytics.h"
#include "platform/clock/Clock.h"

#include <string>

namespace Quillon::Platform {

class JsonLinesAnalytics final : public IAnalytics {
public:
    // `clock` stamps the lines; it must outlive this object (the world's clock does).
    JsonLinesAnalytics(std::string filePath, const IClock* clock);

    void Track(const std::string& eventName, const AnalyticsProperties& properties) override;
    const std::string& filePath() const { return filePath_; }

private:
    std::string filePath_;
    const IClock* clock_;
    bool reportedFailure_ = false;
};

} // namespace Quillon::Platform
