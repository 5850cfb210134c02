#pragma once

#include <cstddef>
#include <string>

namespace Quillon::Platform {

// A font file mapped into memory read-only for a bake. FreeType reads only the tables and glyphs
// the bake needs, so only those pages become resident: a 20 MB CJK collection read into memory
// whole would all count, for a few hundred of its glyphs.
class FontFile {
public:
    FontFile() = default;
    ~FontFile() { Close(); }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    // False when the file cannot be opened or mapped, or is empty.
    bool Open(const std::string& path);
    void Close();
    bool empty() const { return size_ == 0; }
    size_t size() const { return size_; }
    // ImGui takes font bytes through a non-const pointer; it and FreeType only read them.
    char* data() const { return data_; }

private:
    char* data_ = nullptr;
    size_t size_ = 0;
};

} // namespace Quillon::Platform
