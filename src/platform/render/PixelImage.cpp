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

std::optional<PixelImage> PixelImage::Load(const std::string& path, std::string* error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        if (error) *error = "cannot read image '" + path + "': " + stbi_failure_reason();
        return std::nullopt;
    }
    PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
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

PixelImage PixelImage::Greyscale() const {
    PixelImage grey = *this;
    for (size_t i = 0; i + 3 < grey.rgba.size(); i += 4) {
        const float lum = 0.299f * grey.rgba[i] + 0.587f * grey.rgba[i + 1] + 0.114f * grey.rgba[i + 2];
        const auto v = static_cast<std::uint8_t>(std::clamp(lum + 0.5f, 0.0f, 255.0f));
        grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = v;
    }
    return grey;
}

} // namespace Quillon::Platform
