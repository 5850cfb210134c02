/*
 * Turns each event into one compact JSON line and opens the file afresh to append it, so no handle
 * stays open between events.
 */
#include "ads/services/JsonLinesAnalytics.h"

#include "platform/engine/Log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Quillon::Platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::string filePath, const IClock* clock)
    : filePath_(std::move(filePath)), clock_(clock) {}

void JsonLinesAnalytics::Track(const std::string& eventName, const AnalyticsProperties& properties) {
    nlohmann::ordered_json line;
    line["time"] = clock_ ? OleDate::ToText(clock_->NowOle()) : std::string();
    line["event"] = eventName;
    // Made an object up front, so an event without properties writes {} and not null; a repeated
    // key keeps its last value.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : properties)
        params[key] = value;
    line["params"] = std::move(params);

    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(filePath_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    std::ofstream out(filePath_, std::ios::app);
    // Text that is not valid UTF-8 would make dump throw; the replace handler substitutes a
    // character instead.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("cannot append analytics events to " + filePath_);
    }
}

} // namespace Quillon::Platform
