#pragma once
// A stored-settings key made of a prefix and a record ID ("BuildingLv" + "前厅"), built once
// per record instead of by string concatenation on every read. It follows the record's ID, so a
// record whose ID is assigned late still reads its own key.
#include <string>

namespace Quillon {

class StoredKey {
public:
    explicit StoredKey(const char* prefix) : prefix_(prefix) {}

    const std::string& For(const std::string& id) const {
        if (!built_ || id_ != id) {
            id_ = id;
            key_ = std::string(prefix_) + id;
            built_ = true;
        }
        return key_;
    }

private:
    const char* prefix_;
    mutable bool built_ = false;
    mutable std::string id_;
    mutable std::string key_;
};

} // namespace Quillon
