#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/assets/Templates.h"
#include "platform/render/RenderLog.h"
#include <nlohmann/json.hpp>

namespace Quillon::Platform {

namespace {

bool ReadInt(const nlohmann::json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto value = it->get<long long>();
    if (value < -(1 << 24) || value > (1 << 24)) return false; // no picture is that large
    out = static_cast<int>(value);
    return true;
}

} // namespace

std::map<std::string, Sprite> SpriteAtlas::ParseSprites(std::string_view json, int width, int height,
                                                        std::vector<std::string>& errors) {
    std::map<std::string, Sprite> sprites;
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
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
        if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width || y + h > height) {
            errors.push_back("sprite '" + name + "' lies outside the " + std::to_string(width) + "x" +
                             std::to_string(height) + " picture");
            continue;
        }
        sprite.rect = {x, y, w, h};
        sprite.uv0 = {static_cast<float>(x) / width, static_cast<float>(y) / height};
        sprite.uv1 = {static_cast<float>(x + w) / width, static_cast<float>(y + h) / height};
        if (const auto border = entry.find("border");
            border != entry.end() && (border->is_object() || border->is_array())) {
            int l = 0, t = 0, r = 0, b = 0;
            if (border->is_object()) {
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

SpriteAtlas::Files SpriteAtlas::Read(const std::string& directory, const std::string& name) {
    Files files;
    files.name = name;
    std::string base;
    if (AtlasBase(directory, name, base, files.error) && ReadTable(base, files.table, files.error))
        files.picture = PixelImage::Decode(base + ".png", &files.error);
    return files;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Upload(Files files) {
    if (!files.error.empty() || !files.picture) {
        RenderLog::Error("render: {}", files.error);
        return nullptr;
    }
    std::unique_ptr<Texture> texture = Texture::Create(*files.picture, files.name);
    files.picture.reset();
    return Make(files.name, files.table, std::move(texture));
}

// Without a worker: the picture goes to the GPU in bands of rows as it is read.
std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& directory, const std::string& name) {
    std::string base, table, error;
    if (!AtlasBase(directory, name, base, error) || !ReadTable(base, table, error)) {
        RenderLog::Error("render: {}", error);
        return nullptr;
    }
    return Make(name, table, Texture::Load(base + ".png"));
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Make(const std::string& name, const std::string& table,
                                               std::unique_ptr<Texture> texture) {
    if (!texture) return nullptr;
    std::unique_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->name_ = name;
    atlas->texture_ = std::move(texture);
    std::vector<std::string> errors;
    atlas->sprites_ = ParseSprites(table, atlas->texture_->Width(), atlas->texture_->Height(), errors);
    for (const std::string& error : errors)
        RenderLog::Error("render: atlas {}: {}", name, error);
    RenderLog::Info("render: atlas {} loaded, {} sprites", name, atlas->sprites_.size());
    return atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view sprite) const {
    const auto it = sprites_.find(std::string(sprite));
    if (it != sprites_.end()) return &it->second;
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), sprite) == reportedMissing_.end()) {
        reportedMissing_.emplace_back(sprite);
        RenderLog::Error("render: atlas {} has no sprite '{}'", name_, sprite);
    }
    return nullptr;
}

} // namespace Quillon::Platform
