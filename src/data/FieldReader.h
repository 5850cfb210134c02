#pragma once
// Reads the fields of one JSON object into a record, field by field, without throwing. A
// field that is absent or null keeps the record's initial value; a field of the wrong type
// keeps it too and logs the file, row and field; fields the record does not know are ignored.
// List entries of the wrong type become 0 (or empty) in place, so that per-level lists keep
// their indices.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class FieldReader {
public:
    static constexpr size_t kNoRow = static_cast<size_t>(-1);

    // `file` and `row` (0-based, kNoRow for a single object) name the place in error messages.
    FieldReader(std::string file, size_t row, const nlohmann::json& object, std::string path = {});

    void Read(std::string_view field, int32_t& out);
    void Read(std::string_view field, float& out);
    void Read(std::string_view field, double& out);
    void Read(std::string_view field, bool& out);
    void Read(std::string_view field, std::string& out);
    void Read(std::string_view field, std::vector<int32_t>& out);
    void Read(std::string_view field, std::vector<double>& out);
    void Read(std::string_view field, std::vector<std::string>& out);

    // A nested object: `read` gets a reader positioned on it.
    void ReadObject(std::string_view field, const std::function<void(FieldReader&)>& read);
    // A list of nested objects: `read` gets a reader on each entry; entries that are not objects
    // are reported and left at their initial value.
    template <class T>
    void ReadObjectList(std::string_view field, std::vector<T>& out,
                        const std::function<void(FieldReader&, T&)>& read) {
        const nlohmann::json* list = FindList(field, "a list of objects");
        if (!list) return;
        std::vector<T> values(list->size());
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string entryPath = FieldPath(field) + "[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) {
                ReportWrongType(entryPath, "an object", (*list)[i]);
                continue;
            }
            FieldReader entry(file_, row_, (*list)[i], entryPath);
            entry.rowID_ = rowID_;
            read(entry, values[i]);
            errors_ += entry.errors_;
        }
        out = std::move(values);
    }

    // Names the row in later messages once its ID is known.
    void SetRowID(std::string id) { rowID_ = std::move(id); }
    // How many wrong-typed fields were reported by this reader.
    int Errors() const { return errors_; }

private:
    const nlohmann::json* Find(std::string_view field) const;
    const nlohmann::json* FindList(std::string_view field, std::string_view expected);
    std::string FieldPath(std::string_view field) const;
    void ReportWrongType(std::string_view fieldPath, std::string_view expected, const nlohmann::json& found);
    template <class T, class Convert>
    void ReadList(std::string_view field, std::vector<T>& out, std::string_view listExpected,
                  std::string_view entryExpected, Convert convert);

    std::string file_;
    size_t row_;
    const nlohmann::json& object_;
    std::string path_;
    std::string rowID_;
    int errors_ = 0;
};

} // namespace Quillon
