#include "platform/render/Texture.h"

#include "platform/render/RenderLog.h"

#include <algorithm>
#include <vector>

#include "platform/render/PngRowReader.h"

#include "platform/render/GlHeaders.h"

namespace Quillon::Platform {

namespace {

GLuint Upload(const std::uint8_t* rgba, int width, int height) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Sprites sit side by side in atlases: no mipmaps, so neighbours never bleed in when shrunk.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

} // namespace

std::unique_ptr<Texture> Texture::Create(const PixelImage& image, const std::string& name) {
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        RenderLog::Error("render: texture '{}' has no pixels", name);
        return nullptr;
    }
    return FromPixels(image.rgba.data(), image.width, image.height, name);
}

std::unique_ptr<Texture> Texture::Allocate(const std::uint8_t* rgba, int width, int height,
                                           const std::string& name) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) {
        RenderLog::Error("render: texture '{}' is {}x{}, more than this GPU's {}", name, width, height,
                         maxSize);
        return nullptr;
    }
    std::unique_ptr<Texture> texture(new Texture());
    texture->width_ = width;
    texture->height_ = height;
    texture->name_ = name;
    texture->id_ = Upload(rgba, width, height);
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(const std::uint8_t* rgba, int width, int height,
                                             const std::string& name) {
    std::unique_ptr<Texture> texture = Allocate(rgba, width, height, name);
    if (texture) glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

// The decoder's buffer goes to GL as it is: a second copy of a 16 MB atlas in memory, even for
// a moment, raises the game's peak.
std::unique_ptr<Texture> Texture::Create(const PixelImage::Decoded& image, const std::string& name) {
    if (!image.rgba || image.width <= 0 || image.height <= 0) {
        RenderLog::Error("render: texture '{}' has no pixels", name);
        return nullptr;
    }
    return FromPixels(image.rgba.get(), image.width, image.height, name);
}

// A PNG goes to the GPU a band of rows at a time: only the texture holds the whole picture.
std::unique_ptr<Texture> Texture::Stream(PngRowReader& reader, const std::string& name) {
    const int width = reader.Width(), height = reader.Height();
    std::unique_ptr<Texture> texture = Allocate(nullptr, width, height, name);
    if (!texture) return nullptr;
    constexpr int kBand = 64;
    std::vector<std::uint8_t> band(static_cast<size_t>(width) * 4 * kBand);
    for (int y = 0; y < height; y += kBand) {
        const int rows = std::min(kBand, height - y);
        if (!reader.Read(band.data(), rows)) {
            RenderLog::Error("render: {}", reader.Error());
            glBindTexture(GL_TEXTURE_2D, 0);
            return nullptr;
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    PngRowReader reader;
    if (reader.Open(path)) return Stream(reader, path);
    // Not a PNG that can be read by rows (another format, interlaced, broken): decoded whole,
    // and a broken file is reported from there.
    std::string error;
    const std::optional<PixelImage::Decoded> image = PixelImage::Decode(path, &error);
    if (!image) {
        RenderLog::Error("render: {}", error);
        return nullptr;
    }
    return Create(*image, path);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

} // namespace Quillon::Platform
