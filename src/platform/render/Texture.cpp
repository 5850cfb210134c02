#include "platform/render/Texture.h"

#include "platform/render/RenderLog.h"

#include "platform/render/GlHeaders.h"

namespace Quillon::Platform {

namespace {

GLuint Upload(const PixelImage& image) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // Sprites sit side by side in atlases: no mipmaps, so neighbours never bleed in when shrunk.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

} // namespace

std::unique_ptr<Texture> Texture::Create(const PixelImage& image, bool withGreyCopy,
                                         const std::string& name) {
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        RenderLog::Error("render: texture '{}' has no pixels", name);
        return nullptr;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (image.width > maxSize || image.height > maxSize) {
        RenderLog::Error("render: texture '{}' is {}x{}, more than this GPU's {}", name, image.width,
                         image.height, maxSize);
        return nullptr;
    }
    std::unique_ptr<Texture> texture(new Texture());
    texture->width_ = image.width;
    texture->height_ = image.height;
    texture->name_ = name;
    texture->id_ = Upload(image);
    if (withGreyCopy) texture->greyId_ = Upload(image.Greyscale());
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

std::unique_ptr<Texture> Texture::Load(const std::string& path, bool withGreyCopy) {
    std::string error;
    const auto image = PixelImage::Load(path, &error);
    if (!image) {
        RenderLog::Error("render: {}", error);
        return nullptr;
    }
    return Create(*image, withGreyCopy, path);
}

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
    if (greyId_) glDeleteTextures(1, &greyId_);
}

} // namespace Quillon::Platform
