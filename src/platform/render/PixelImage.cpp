/*
 * Moves RGBA8 pictures between image files and memory through stb_image. Loading goes through
 * Decode, whose result owns the decoder's own buffer; Load copies that buffer into a vector and
 * lets the original go. Failures come back as nullopt or false, with a text only when the caller
 * passed an error string.
 */
#include "platform/render/PixelImage.h"

#include <algorithm>
#include <cstring>

#if __has_include(<stb_image.h>)
#include <stb_image.h>
#include <stb_image_write.h>
#else
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#endif

namespace Quillon::Platform {

void PixelImage::Decoded::Free::operator()(std::uint8_t* pixels) const {
    stbi_image_free(pixels);
}

std::optional<PixelImage::Decoded> PixelImage::Decode(const std::string& path, std::string* error) {
    Decoded decoded;
    int channels = 0;
    // The 4 asks for RGBA whatever the file holds; `channels` receives the file's own count, which
    // nothing here needs.
    decoded.rgba.reset(stbi_load(path.c_str(), &decoded.width, &decoded.height, &channels, 4));
    if (!decoded.rgba) {
        if (error) *error = "cannot read image '" + path + "': " + stbi_failure_reason();
        return std::nullopt;
    }
    return decoded;
}

std::optional<PixelImage> PixelImage::Load(const std::string& path, std::string* error) {
    const std::optional<Decoded> decoded = Decode(path, error);
    if (!decoded) return std::nullopt;
    PixelImage image;
    image.width = decoded->width;
    image.height = decoded->height;
    const std::uint8_t* rgba = decoded->rgba.get();
    // Widened to size_t before multiplying, so the byte count is not computed in int: 3 x 2 pixels
    // give 24.
    image.rgba.assign(rgba, rgba + static_cast<size_t>(image.width) * image.height * 4);
    return image;
}

bool PixelImage::WritePng(const std::string& path, std::string* error) const {
    if (Empty()) {
        if (error) *error = "cannot write an empty image to '" + path + "'";
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        if (error) *error = "cannot write PNG '" + path + "'";
        return false;
    }
    return true;
}

void PixelImage::FlipVertically() {
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<std::uint8_t> row(rowBytes);
    // Swaps rows from both ends inwards: with height 5, rows 0/4 and 1/3 change places and row 2
    // stays. Height 0 starts with bottom at -1, so nothing runs.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = At(0, top);
        std::uint8_t* b = At(0, bottom);
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
}

} // namespace Quillon::Platform
