#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon::Platform {

// An RGBA8 picture in memory, rows from the top: what PNG files load into and what screenshots
// are written from. Plain data, no GL, so tests can inspect screenshots pixel by pixel.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    bool Empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    std::uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    // Reads a PNG (or any format stb_image knows); nullopt and an error in `error` on failure.
    static std::optional<PixelImage> Load(const std::string& path, std::string* error = nullptr);
    // The pixels as the decoder made them, without the copy Load makes (large pictures go to
    // the GPU from here). Any thread may decode.
    struct Decoded {
        struct Free {
            void operator()(std::uint8_t* pixels) const;
        };
        int width = 0;
        int height = 0;
        std::unique_ptr<std::uint8_t, Free> rgba; // width * height * 4 bytes
    };
    static std::optional<Decoded> Decode(const std::string& path, std::string* error = nullptr);
    // Writes a PNG; false and an error in `error` on failure.
    bool WritePng(const std::string& path, std::string* error = nullptr) const;

    // Turns rows upside down: GL reads pixels bottom row first.
    void FlipVertically();
};

} // namespace Quillon::Platform
