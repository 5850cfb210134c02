#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Texture.h"

namespace Quillon::Platform {

// One picture inside an atlas: its pixel rectangle (from the atlas's top-left), its texture
// coordinates, and the optional nine-slice border (left, top, right, bottom, in pixels) that
// keeps rounded corners sharp when a button is stretched.
struct Sprite {
    std::string name;
    glm::ivec4 rect{0};     // x, y, w, h
    glm::vec2 uv0{0.0f};    // top-left
    glm::vec2 uv1{1.0f};    // bottom-right
    glm::vec4 border{0.0f}; // l, t, r, b
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

// A sprite atlas: <name>.png with <name>.json beside it, {"sprites": {"Name": {"x", "y", "w", "h"}}}
// (a sprite may add "border": {"l", "t", "r", "b"}). Bad entries are logged and skipped; the rest
// of the atlas still loads.
class SpriteAtlas {
public:
    // Reads the sprite table of an atlas whose picture is width x height; `errors` collects one
    // line per entry that was refused.
    static std::map<std::string, Sprite> ParseSprites(std::string_view json, int width, int height,
                                                      std::vector<std::string>& errors);
    // Loads `name` from `directory`; nullptr when the name is not a plain name or the picture or
    // table cannot be read.
    static std::unique_ptr<SpriteAtlas> Load(const std::string& directory, const std::string& name);

    // Loading in two steps: the files read and the picture decoded (no GL, any thread), then
    // the picture uploaded (on the GL thread). Upload logs what Read found wrong.
    struct Files {
        std::string name;
        std::string table;
        std::optional<PixelImage::Decoded> picture;
        std::string error; // empty: both files were read
    };
    static Files Read(const std::string& directory, const std::string& name);
    static std::unique_ptr<SpriteAtlas> Upload(Files files);

    const std::string& Name() const { return name_; }
    const Texture& GetTexture() const { return *texture_; }
    // nullptr when the atlas has no such sprite (logged once per name).
    const Sprite* Find(std::string_view sprite) const;
    const std::map<std::string, Sprite>& Sprites() const { return sprites_; }

private:
    SpriteAtlas() = default;
    static std::unique_ptr<SpriteAtlas> Make(const std::string& name, const std::string& table,
                                             std::unique_ptr<Texture> texture);
    std::string name_;
    std::unique_ptr<Texture> texture_;
    std::map<std::string, Sprite> sprites_;
    mutable std::vector<std::string> reportedMissing_;
};

} // namespace Quillon::Platform
