/*
 * Reads one JSON sprite index per atlas type and answers lookups from memory. Init finds the
 * folder through the current game's AppPaths service and hands it to InitFrom, which fills
 * AtlasDatas by way of SpriteAtlasIndex::Parse. LoadSprite and FindRect then search that list
 * through Find, so they find nothing until it is filled.
 */
#include "core/AtlasManager.h"

#include "core/AppPaths.h"
#include "core/GameEntry.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quillon {

AtlasManager* GameEntry::Atlas() {
    return AtlasManager::Instance();
}

namespace {

std::optional<int> IntField(const nlohmann::json& rect, const char* field) {
    auto it = rect.find(field);
    // A value such as 3.0 or "3" counts as missing; get<int> would throw on the string.
    if (it == rect.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

std::optional<SpriteRect> ParseRect(const nlohmann::json& rect) {
    if (!rect.is_object()) return std::nullopt;
    auto x = IntField(rect, "x"), y = IntField(rect, "y"), w = IntField(rect, "w"), h = IntField(rect, "h");
    // Zero or negative x and y pass, but an empty or inverted size does not.
    if (!x || !y || !w || !h || *w <= 0 || *h <= 0) return std::nullopt;
    return SpriteRect{*x, *y, *w, *h};
}

std::string AtlasFolder() {
    Platform::Game* game = Platform::Game::Current();
    const AppPaths* paths = game ? game->FindService<AppPaths>() : nullptr;
    if (!paths || paths->assetsDir.empty()) return {};
    return (std::filesystem::path(paths->assetsDir) / "atlases").string();
}

} // namespace

std::optional<SpriteAtlasIndex> SpriteAtlasIndex::Parse(const std::string& name, std::string_view json,
                                                        std::string& error) {
    // With exceptions turned off by the last argument, bad text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_object()) {
        error = "no \"sprites\" table";
        return std::nullopt;
    }
    SpriteAtlasIndex index;
    index.name = name;
    // A bad rectangle costs only its own sprite, so a returned index can come with a non-empty
    // error. The error must come in empty: two bad sprites a and b then give the prefix followed
    // by "a, b".
    for (const auto& [sprite, rect] : doc["sprites"].items()) {
        if (std::optional<SpriteRect> parsed = ParseRect(rect))
            index.sprites.emplace(sprite, *parsed);
        else
            error += (error.empty() ? "skipped sprites with a wrong rectangle: " : ", ") + sprite;
    }
    return index;
}

void AtlasManager::Init() {
    const std::string folder = AtlasFolder();
    if (folder.empty()) {
        // Dropping the earlier load keeps lookups from answering out of a folder that is no longer
        // set.
        AtlasDatas.clear();
        Platform::Log::Error("图集目录未设置, 没有加载任何图集");
        return;
    }
    InitFrom(folder);
}

void AtlasManager::InitFrom(const std::string& atlasDir) {
    AtlasDatas.clear();
    for (AtlasType type : EnumValues<AtlasType>()) {
        const std::string name(EnumName(type));
        const std::filesystem::path path = std::filesystem::path(atlasDir) / (name + ".json");
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            Platform::Log::Error("图集" + name + "加载失败: 找不到" + path.string());
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        std::optional<SpriteAtlasIndex> index = SpriteAtlasIndex::Parse(name, text.str(), error);
        if (!index) {
            Platform::Log::Error("图集" + name + "加载失败: " + error);
            continue;
        }
        if (!error.empty()) Platform::Log::Warning("图集" + name + ": " + error);
        AtlasDatas.emplace_back(type, std::move(*index));
    }
}

const AtlasData* AtlasManager::Find(AtlasType atlas) const {
    for (const AtlasData& data : AtlasDatas)
        if (data.Type == atlas) return &data;
    return nullptr;
}

std::optional<SpriteRef> AtlasManager::LoadSprite(AtlasType atlas, const std::string& name) const {
    const AtlasData* data = Find(atlas);
    if (!data) {
        Platform::Log::Error("找不到图集:" + std::string(EnumName(atlas)) + "或者名为:" + name + "的图片");
        return std::nullopt;
    }
    if (data->Atlas.sprites.find(name) == data->Atlas.sprites.end()) return std::nullopt;
    // Holds copies of both names, so it stays valid across a reload.
    return SpriteRef{data->Atlas.name, name};
}

// The result points into AtlasDatas, so a new Init or InitFrom leaves it dangling; use it at once
// or copy the rectangle.
const SpriteRect* AtlasManager::FindRect(AtlasType atlas, std::string_view name) const {
    const AtlasData* data = Find(atlas);
    if (!data) return nullptr;
    auto it = data->Atlas.sprites.find(name);
    return it == data->Atlas.sprites.end() ? nullptr : &it->second;
}

} // namespace Quillon
