#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct png_struct_def;
struct png_info_def;

namespace Quillon::Platform {

// Reads a PNG a band of rows at a time as RGBA8, so that a large picture never sits whole in
// memory on its way to the GPU. Interlaced pictures cannot be read this way (Open refuses them,
// and the caller decodes them whole instead).
class PngRowReader {
public:
    PngRowReader() = default;
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // False, with the reason, when the file is not a readable, non-interlaced PNG.
    bool Open(const std::string& path);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Reads the next `rows` rows into `rgba` (rows * Width() * 4 bytes). False, with the reason,
    // when the file turns out broken.
    bool Read(std::uint8_t* rgba, int rows);
    const std::string& Error() const { return error_; }

private:
    static void OnError(png_struct_def* png, const char* message);
    static void OnWarning(png_struct_def* png, const char* message);

    std::FILE* file_ = nullptr;
    png_struct_def* png_ = nullptr;
    png_info_def* info_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string path_;
    std::string error_;
    char message_[160] = {};
};

} // namespace Quillon::Platform
