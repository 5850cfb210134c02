#pragma once
// Finds a table's first row with a given ID through a hash index made on first use: the formulas
// look rows up by ID many times a frame, and a walk compared the ID with every row before it. The
// index answers as the walk does (the first row whose ID matches exactly): a list that moved or
// changed its length since is indexed again, a hit is checked against the row, and a miss (rare:
// it is reported as an error) is confirmed by the walk.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillon {

template <class T> class RowIndex {
public:
    T* Find(std::string_view id, std::vector<T>& rows) const {
        if (rows.data() != data_ || rows.size() != size_) Build(rows);
        if (auto it = index_.find(id); it != index_.end() && rows[it->second].ID == id)
            return &rows[it->second];
        for (T& row : rows)
            if (row.ID == id) return &row;
        return nullptr;
    }
    // The rows were replaced in place (a table loaded again).
    void Forget() {
        data_ = nullptr;
        size_ = 0;
        index_.clear();
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept {
            return std::hash<std::string_view>{}(key);
        }
    };
    void Build(const std::vector<T>& rows) const {
        index_.clear();
        for (std::size_t i = 0; i < rows.size(); ++i)
            index_.emplace(rows[i].ID, i); // keeps the first of equal IDs
        data_ = rows.data();
        size_ = rows.size();
    }

    mutable std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
    mutable const T* data_ = nullptr;
    mutable std::size_t size_ = 0;
};

} // namespace Quillon
