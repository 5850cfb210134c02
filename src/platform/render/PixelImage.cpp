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

bool PixelImage::Decode(const std::string& path,
                        const std::function<void(const std::uint8_t* rgba, int width, int height)>& use,
                        std::string* error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read image '" + path + "': " + stbi_failure_reason();
        return false;
    }
    use(data, w, h);
    stbi_image_free(data);
    return true;
}

std::optional<PixelImage> PixelImage::Load(const std::string& path, std::string* error) {
    PixelImage image;
    const bool read = Decode(
        path,
        [&image](const std::uint8_t* rgba, int width, int height) {
            image.width = width;
            image.height = height;
            image.rgba.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
        },
        error);
    if (!read) return std::nullopt;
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
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* a = At(0, top);
        std::uint8_t* b = At(0, bottom);
        std::memcpy(row.data(), a, rowBytes);
        std::memcpy(a, b, rowBytes);
        std::memcpy(b, row.data(), rowBytes);
    }
}

} // namespace Quillon::Platform
