#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/PixelImage.h"

namespace Quillon::Platform {

class PngRowReader;

// A picture on the GPU for the UI. Greyed images ("gray_mat") are drawn from it too, by a
// shader (see UiGreyShader), so no grey copy is kept.
class Texture {
public:
    // Uploads `image`; nullptr (and an error in the log) when it is empty or GL refuses it.
    static std::unique_ptr<Texture> Create(const PixelImage& image, const std::string& name = {});
    // A decoded picture, uploaded straight from the decoder's pixels.
    static std::unique_ptr<Texture> Create(const PixelImage::Decoded& image, const std::string& name);
    // A picture file from disk; a PNG goes to the GPU a band of rows at a time.
    static std::unique_ptr<Texture> Load(const std::string& path);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    unsigned Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }

private:
    Texture() = default;
    static std::unique_ptr<Texture> Stream(PngRowReader& reader, const std::string& name);
    static std::unique_ptr<Texture> FromPixels(const std::uint8_t* rgba, int width, int height,
                                               const std::string& name);
    // A texture of that size holding `rgba` (nullptr: room only, filled later), left bound;
    // nullptr (and an error in the log) when the GPU cannot hold that size.
    static std::unique_ptr<Texture> Allocate(const std::uint8_t* rgba, int width, int height,
                                             const std::string& name);
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
};

} // namespace Quillon::Platform
