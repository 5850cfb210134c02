#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/SpriteTiles.h"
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

// Where a sprite is drawn from: the texture holding it and its corners in that texture.
struct SpriteTexels {
    const Texture* texture = nullptr; // nullptr: the picture cannot be drawn (logged)
    glm::vec2 uv0{0.0f}, uv1{1.0f};
};

// A sprite atlas: <name>.png with <name>.json beside it, {"sprites": {"Name": {"x", "y", "w", "h"}}}
// (a sprite may add "border": {"l", "t", "r", "b"}). Bad entries are logged and skipped; the rest
// of the atlas still loads. A table with "tiles": "<folder>" and the sheet's "width" and
// "height" is drawn from the sprites' own tiles (see SpriteTiles), loaded as they are first
// drawn; if a tile cannot be used, the atlas falls back to the whole sheet from then on.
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
        std::string base; // directory/name, without extension
        std::string table;
        std::optional<PixelImage::Decoded> picture; // none for an atlas drawn from tiles
        std::string error;                          // empty: the files were read
    };
    static Files Read(const std::string& directory, const std::string& name);
    static std::unique_ptr<SpriteAtlas> Upload(Files files);

    const std::string& Name() const { return name_; }
    // nullptr when the atlas has no such sprite (logged once per name).
    const Sprite* Find(std::string_view sprite) const;
    const std::map<std::string, Sprite>& Sprites() const { return sprites_; }
    // The texture and corners to draw `sprite` (one of this atlas's) with; a tile is loaded here
    // the first time its sprite is drawn.
    SpriteTexels Texels(const Sprite& sprite) const;
    // Once a frame, before drawing: lets tiles that were not drawn for a while go.
    void NextFrame();
    // Whether sprites are drawn from tiles (false: from the whole sheet), and how many are loaded.
    bool DrawsFromTiles() const { return tiles_.has_value() && !texture_; }
    size_t TilesLoaded() const { return tiles_ ? tiles_->Loaded() : 0; }

private:
    SpriteAtlas() = default;
    static std::unique_ptr<SpriteAtlas> Make(const std::string& name, const std::string& base,
                                             const std::string& table, std::unique_ptr<Texture> texture);
    // From here on the whole sheet serves every sprite; false (logged once) when it cannot be
    // read or is not the size the table gives.
    bool FallBackToSheet() const;
    std::string name_;
    std::string base_;
    glm::ivec2 sheetSize_{0}; // what the sprites' rectangles and texture coordinates refer to
    mutable std::unique_ptr<Texture> texture_; // the whole sheet; none while drawing from tiles
    mutable std::optional<SpriteTiles> tiles_; // kept after a fall-back: this frame may use them
    mutable bool sheetFailed_ = false;
    std::map<std::string, Sprite> sprites_;
    mutable std::vector<std::string> reportedMissing_;
};

} // namespace Quillon::Platform
