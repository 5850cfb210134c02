#pragma once

#include <memory>
#include <string>

#include "platform/render/PixelImage.h"

namespace Quillon::Platform {

// A picture on the GPU for the UI, with an optional second copy in grey. The grey copy is how the
// "gray_mat" material is drawn: the UI binds it in place of the colour texture, so greyed images
// keep their tint, alpha and fill like any other image.
class Texture {
public:
    // Uploads `image`; nullptr (and an error in the log) when it is empty or GL refuses it.
    static std::unique_ptr<Texture> Create(const PixelImage& image, bool withGreyCopy,
                                           const std::string& name = {});
    // A PNG from disk.
    static std::unique_ptr<Texture> Load(const std::string& path, bool withGreyCopy);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    unsigned Id() const { return id_; }
    // The grey copy, or the colour texture when none was made.
    unsigned GreyId() const { return greyId_ ? greyId_ : id_; }
    bool HasGreyCopy() const { return greyId_ != 0; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }

private:
    Texture() = default;
    unsigned id_ = 0;
    unsigned greyId_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
};

} // namespace Quillon::Platform
