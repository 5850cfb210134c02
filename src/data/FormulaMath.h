#pragma once
// Small arithmetic helpers of the economy formulas. Prices, durations and per-service revenue
// are 32-bit integers truncated from single-precision products, exactly as the balancing
// tables were tuned; these helpers do that truncation and guard the indexed table reads.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace Quillon {

// Truncation toward zero to a 32-bit integer. A value outside the range (or NaN, from a broken
// table) would be undefined behaviour in a plain cast, so it saturates instead (NaN gives 0).
template <class F> int32_t TruncToInt32(F value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<F>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<F>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Logs that a table list is too short for the entry a formula needs (a content fault).
void ReportShortList(std::string_view recordType, std::string_view recordID, std::string_view field,
                     int64_t index, size_t size);

// The entry `index` of a per-level table list, or 0 with an error naming the record and field
// when the list does not reach that far.
template <class T>
T EntryAt(const std::vector<T>& list, int64_t index, std::string_view recordType, std::string_view recordID,
          std::string_view field) {
    if (index < 0 || index >= static_cast<int64_t>(list.size())) {
        ReportShortList(recordType, recordID, field, index, list.size());
        return T{};
    }
    return list[static_cast<size_t>(index)];
}

// Whether `list` has an entry `index`; logs the content fault when it has not.
template <class T>
bool HasEntry(const std::vector<T>& list, int64_t index, std::string_view recordType,
              std::string_view recordID, std::string_view field) {
    if (index >= 0 && index < static_cast<int64_t>(list.size())) return true;
    ReportShortList(recordType, recordID, field, index, list.size());
    return false;
}

} // namespace Quillon
