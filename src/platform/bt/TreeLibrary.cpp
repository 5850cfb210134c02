/*
 * Finds tree assets by name, reading and parsing a file on the first request and answering later
 * ones from a cache. Failures are cached like successes, so a file mended on disk is not read
 * again until the folder changes or Add replaces the entry.
 */
#include "platform/bt/TreeLibrary.h"

#include "platform/assets/Templates.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Quillon::Platform {

TreeLibrary& TreeLibrary::Of(Game& game) {
    if (auto* existing = game.FindService<TreeLibrary>()) return *existing;
    std::string folder;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("QUILLON_CONTENT_DIR"); env && *env)
        folder = std::string(env) + "/Trees";
    else
        folder = std::string(QUILLON_SOURCE_DIR) + "/content/Trees";
    game.SetService<TreeLibrary>(std::make_shared<TreeLibrary>(folder));
    return *game.FindService<TreeLibrary>();
}

void TreeLibrary::SetFolder(std::string folder) {
    if (folder == folder_) return;
    folder_ = std::move(folder);
    // Also drops trees put in by Add. Assets already handed out live on through their shared_ptr.
    cache_.clear();
}

TreeLoadResult TreeLibrary::Load(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    TreeLoadResult result;
    // Checked before the name becomes part of a path.
    if (!IsPlainAssetName(name)) {
        result.error = "tree name '" + name + "' is not a plain asset name";
    } else {
        const std::string path = folder_ + "/" + name + ".json";
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            result.error = "tree '" + name + "': cannot read " + path;
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            result.asset = TreeAsset::Parse(name, text.str(), result.error);
        }
    }
    if (!result.asset) Log::Error("behaviour tree not loaded: " + result.error);
    cache_[name] = result;
    return result;
}

// No file is opened, so the name is not checked. A text that fails to parse replaces a good cached
// entry too.
TreeLoadResult TreeLibrary::Add(const std::string& name, const std::string& jsonText) {
    TreeLoadResult result;
    result.asset = TreeAsset::Parse(name, jsonText, result.error);
    if (!result.asset) Log::Error("behaviour tree not loaded: " + result.error);
    cache_[name] = result;
    return result;
}

} // namespace Quillon::Platform
