/*
 * Holds what ReadTable needs but no record type changes: the parse and the wording of its error
 * lines.
 */
#include "data/TableReader.h"

#include "platform/engine/Log.h"

namespace Quillon {

std::optional<nlohmann::json> ParseContentJson(std::string_view file, std::string_view text) {
    // With exceptions turned off, bad text comes back as a discarded value, so that test must
    // precede any use.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Platform::Log::Error("表格" + std::string(file) + "不是有效的JSON, 按空表处理");
        return std::nullopt;
    }
    return json;
}

void ReportTableNotArray(std::string_view file) {
    Platform::Log::Error("表格" + std::string(file) + "不是JSON数组, 按空表处理");
}

void ReportRowNotObject(std::string_view file, size_t row) {
    Platform::Log::Error("表格" + std::string(file) + "第" + std::to_string(row) + "行不是对象, 已跳过");
}

} // namespace Quillon
