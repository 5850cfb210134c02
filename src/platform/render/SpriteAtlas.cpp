/*
 * Loads a sprite table and finds the texture and corners each sprite is drawn with. Loading runs
 * either through Read and then Upload, which splits file work from GL work, or through Load in one
 * go; both end in Make, which parses the table and picks the whole sheet or separate tiles.
 * Drawing asks Find for a sprite and Texels for its source. When a tile fails, Texels switches the
 * atlas to the sheet, which is why the texture and its failure flag change inside const methods.
 * That state has no lock, so drawing belongs on one thread.
 */
#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/Templates.h"
#include "platform/render/RenderLog.h"
#include <nlohmann/json.hpp>

namespace Quillon::Platform {

namespace {

// Leaves `out` untouched on failure, so callers can preset a default. A number written as 3.0 is a
// float to the parser and is refused. The bound of 16777216 also keeps sums safe: two such values
// add up to 33554432, well within an int.
bool ReadInt(const nlohmann::json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    if (value < -(1 << 24) || value > (1 << 24)) return false; // no picture is that large
    out = static_cast<int>(value);
    return true;
}

} // namespace

namespace {

// Checks each entry on its own: a bad one adds a line to `errors` and is skipped, while a broken
// table gives an empty map. The width and height must be those of the sheet the rectangles refer
// to, as both the bounds check and the texture coordinates rest on them.
std::map<std::string, Sprite> SpritesOf(const nlohmann::json& doc, int width, int height,
                                        std::vector<std::string>& errors) {
    std::map<std::string, Sprite> sprites;
    if (doc.is_discarded() || !doc.is_object()) {
        errors.push_back("the sprite table is not a JSON object");
        return sprites;
    }
    const auto table = doc.find("sprites");
    if (table == doc.end() || !table->is_object()) {
        errors.push_back("the sprite table has no \"sprites\" object");
        return sprites;
    }
    for (const auto& [name, entry] : table->items()) {
        Sprite sprite;
        sprite.name = name;
        int x = 0, y = 0, w = 0, h = 0;
        if (!entry.is_object() || !ReadInt(entry, "x", x) || !ReadInt(entry, "y", y) ||
            !ReadInt(entry, "w", w) || !ReadInt(entry, "h", h)) {
            errors.push_back("sprite '" + name + "' needs whole numbers x, y, w and h");
            continue;
        }
        // The far edges may touch the picture's edge: in a width of 256, x 200 with w 56 passes
        // and w 57 is refused.
        if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width || y + h > height) {
            errors.push_back("sprite '" + name + "' lies outside the " + std::to_string(width) + "x" +
                             std::to_string(height) + " picture");
            continue;
        }
        sprite.rect = {x, y, w, h};
        // The cast keeps this from being an integer division, which would give 0. In a 256 wide
        // sheet, x 64 and w 32 give 0.25 here and 0.375 for the right edge.
        sprite.uv0 = {static_cast<float>(x) / width, static_cast<float>(y) / height};
        sprite.uv1 = {static_cast<float>(x + w) / width, static_cast<float>(y + h) / height};
        if (const auto border = entry.find("border");
            border != entry.end() && (border->is_object() || border->is_array())) {
            int l = 0, t = 0, r = 0, b = 0;
            if (border->is_object()) {
                // The results are ignored on purpose: a side that is missing or not a whole number
                // stays 0.
                ReadInt(*border, "l", l);
                ReadInt(*border, "t", t);
                ReadInt(*border, "r", r);
                ReadInt(*border, "b", b);
            } else if (border->size() == 4 && std::all_of(border->begin(), border->end(), [](const auto& v) {
                           return v.is_number_integer();
                       })) {
                // The atlas generator writes [l, t, r, b].
                l = (*border)[0].template get<int>(), t = (*border)[1].template get<int>();
                r = (*border)[2].template get<int>(), b = (*border)[3].template get<int>();
            }
            // Opposite sides may meet but not overlap: a sprite 40 wide takes 20 and 20, but not
            // 20 and 21. The sprite is kept either way, with a zero border when this one is
            // refused.
            if (l < 0 || t < 0 || r < 0 || b < 0 || l + r > w || t + b > h) {
                errors.push_back("sprite '" + name + "' has a border larger than itself; border ignored");
            } else {
                sprite.border = {l, t, r, b};
            }
        }
        sprites.emplace(name, sprite);
    }
    return sprites;
}

// The tile folder and sheet size a table names, when its sprites are to be drawn from tiles.
struct TileLayout {
    std::string folder;
    int width = 0, height = 0;
};

// Gives nothing unless the folder and both sizes are usable, and the caller then turns to the
// whole sheet. The sizes are required because no picture is opened in tile mode to measure them
// from.
std::optional<TileLayout> TileLayoutOf(const nlohmann::json& doc) {
    if (!doc.is_object()) return std::nullopt;
    const auto folder = doc.find("tiles");
    TileLayout layout;
    if (folder == doc.end() || !folder->is_string() || !ReadInt(doc, "width", layout.width) ||
        !ReadInt(doc, "height", layout.height) || layout.width <= 0 || layout.height <= 0)
        return std::nullopt;
    layout.folder = folder->get<std::string>();
    // The folder name becomes part of a path, so it has to pass the same test as the atlas name.
    if (!IsPlainAssetName(layout.folder)) return std::nullopt;
    return layout;
}

nlohmann::json ParseTable(std::string_view json) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object and so is caught by the checks in SpritesOf and TileLayoutOf.
    return nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
}

} // namespace

std::map<std::string, Sprite> SpriteAtlas::ParseSprites(std::string_view json, int width, int height,
                                                        std::vector<std::string>& errors) {
    return SpritesOf(ParseTable(json), width, height, errors);
}

namespace {

// The picture's and table's paths, or why the name is refused.
bool AtlasBase(const std::string& directory, const std::string& name, std::string& base, std::string& error) {
    if (!IsPlainAssetName(name)) {
        error = "refused atlas name '" + name + "': not a plain name";
        return false;
    }
    base = directory.empty() ? name : directory + "/" + name;
    return true;
}

bool ReadTable(const std::string& base, std::string& table, std::string& error) {
    std::ifstream file(base + ".json", std::ios::binary);
    if (!file) {
        error = "atlas table " + base + ".json cannot be opened";
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    table = text.str();
    return true;
}

} // namespace

// Logs nothing itself; a failure travels in `error` until Upload reports it. The table is read
// only once the name is accepted, since its path is built from that name.
SpriteAtlas::Files SpriteAtlas::Read(const std::string& directory, const std::string& name) {
    Files files;
    files.name = name;
    if (!AtlasBase(directory, name, files.base, files.error) ||
        !ReadTable(files.base, files.table, files.error))
        return files;
    // An atlas drawn from tiles needs no sheet: its tiles are read as they are drawn.
    if (!TileLayoutOf(ParseTable(files.table)))
        files.picture = PixelImage::Decode(files.base + ".png", &files.error);
    return files;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Upload(Files files) {
    if (!files.error.empty()) {
        RenderLog::Error("render: {}", files.error);
        return nullptr;
    }
    std::unique_ptr<Texture> texture;
    // No picture and no error means the table asks for tiles; Make then parses the table again and
    // reaches the same choice.
    if (files.picture) {
        texture = Texture::Create(*files.picture, files.name);
        // The decoded pixels are of no use once uploaded, so their memory goes before the table is
        // parsed.
        files.picture.reset();
        if (!texture) return nullptr;
    }
    return Make(files.name, files.base, files.table, std::move(texture));
}

// Without a worker: the picture goes to the GPU in bands of rows as it is read.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& directory, const std::string& name) {
    std::string base, table, error;
    if (!AtlasBase(directory, name, base, error) || !ReadTable(base, table, error)) {
        RenderLog::Error("render: {}", error);
        return nullptr;
    }
    return Make(name, base, table, nullptr);
}

// `texture`: the sheet when it was read already; otherwise it is loaded here unless the table
// says the sprites are drawn from tiles.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Make(const std::string& name, const std::string& base,
                                               const std::string& table, std::unique_ptr<Texture> texture) {
    const nlohmann::json doc = ParseTable(table);
    // A sheet already in hand wins over any tile layout in the table.
    const std::optional<TileLayout> tiles = texture ? std::nullopt : TileLayoutOf(doc);
    if (!texture && !tiles) texture = Texture::Load(base + ".png");
    if (!texture && !tiles) return nullptr;
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->name_ = name;
    atlas->base_ = base;
    atlas->texture_ = std::move(texture);
    // The tile folder lies beside the table: a base of "ui/main" with the folder "parts" gives
    // "ui/parts".
    const std::string directory = std::filesystem::path(base).parent_path().string();
    if (tiles) atlas->tiles_.emplace(directory.empty() ? tiles->folder : directory + "/" + tiles->folder);
    // In tile mode the table's own figures are taken, and FallBackToSheet later holds the sheet to
    // them; otherwise the loaded picture's real size counts.
    atlas->sheetSize_ = tiles ? glm::ivec2(tiles->width, tiles->height)
                              : glm::ivec2(atlas->texture_->Width(), atlas->texture_->Height());
    std::vector<std::string> errors;
    // Refused entries are only logged, so an atlas can load with few sprites or none.
    atlas->sprites_ = SpritesOf(doc, atlas->sheetSize_.x, atlas->sheetSize_.y, errors);
    for (const std::string& error : errors)
        RenderLog::Error("render: atlas {}: {}", name, error);
    RenderLog::Info("render: atlas {} loaded, {} sprites{}", name, atlas->sprites_.size(),
                    tiles ? ", drawn from tiles" : "");
    return atlas;
}

// A tile holds a single sprite, so its corners run from 0 to 1, while the sheet needs the sprite's
// own. When a tile cannot be had, the sheet is tried in the same call, so the sprite still draws
// this frame. If the sheet fails too, the atlas stays in tile mode and sprites whose tiles do load
// keep drawing.
SpriteTexels SpriteAtlas::Texels(const Sprite& sprite) const {
    if (DrawsFromTiles()) {
        if (const Texture* tile = tiles_->Get(sprite.rect)) return {tile, glm::vec2(0.0f), glm::vec2(1.0f)};
        if (!FallBackToSheet()) return {};
    }
    if (!texture_) return {};
    return {texture_.get(), sprite.uv0, sprite.uv1};
}

bool SpriteAtlas::FallBackToSheet() const {
    // Remembers the failure, so a missing sheet is not read and logged again for each sprite
    // drawn.
    if (sheetFailed_) return false;
    RenderLog::Error("render: atlas {}: a tile cannot be used; drawing from {}.png instead", name_, base_);
    texture_ = Texture::Load(base_ + ".png");
    // The texture coordinates were worked out from the table's size, so a sheet of another size
    // could show the wrong parts.
    if (texture_ && (texture_->Width() != sheetSize_.x || texture_->Height() != sheetSize_.y)) {
        RenderLog::Error("render: atlas {}: {}.png is {}x{}, its table says {}x{}", name_, base_,
                         texture_->Width(), texture_->Height(), sheetSize_.x, sheetSize_.y);
        texture_.reset();
    }
    sheetFailed_ = !texture_;
    return texture_ != nullptr;
}

void SpriteAtlas::NextFrame() {
    // Still runs after a fall-back, so the tiles loaded before it can age out too.
    if (tiles_) tiles_->NextFrame();
}

// The pointer leads into the atlas's own map, which is not changed after loading, so it holds for
// as long as the atlas lives.
const Sprite* SpriteAtlas::Find(std::string_view sprite) const {
    const auto it = sprites_.find(std::string(sprite));
    if (it != sprites_.end()) return &it->second;
    // The list is searched only on a miss, so drawing known sprites does not pay for it.
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), sprite) == reportedMissing_.end()) {
        reportedMissing_.emplace_back(sprite);
        RenderLog::Error("render: atlas {} has no sprite '{}'", name_, sprite);
    }
    return nullptr;
}

} // namespace Quillon::Platform
