/*
 * Writes the log message for the list guards in FormulaMath.h when an index lies outside a table
 * list; it only logs, and the guards themselves return the 0 or false.
 */
#include "data/FormulaMath.h"

#include "platform/engine/Log.h"

#include <string>

namespace Quillon {

void ReportShortList(std::string_view recordType, std::string_view recordID, std::string_view field,
                     int64_t index, size_t size) {
    Platform::Log::Error(std::string(recordType) + " " + std::string(recordID) + ": field " +
                         std::string(field) + " has " + std::to_string(size) + " entries but entry " +
                         std::to_string(index) +
                         " is needed; the table does not cover this level, 0 is used");
}

} // namespace Quillon
