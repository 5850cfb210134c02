#pragma once
// Tree assets by name: "<folder>/<name>.json", parsed and checked once and then shared by every
// owner. A world has one library (a service); its folder is the content's Trees folder. A name
// that is not a plain asset name is refused.
#include "platform/bt/TreeAsset.h"

#include <map>
#include <memory>
#include <string>

namespace Quillon::Platform {

class Game;

struct TreeLoadResult {
    std::shared_ptr<const TreeAsset> asset; // nullptr when it failed
    std::string error;                      // why, naming the node when a node is at fault
    explicit operator bool() const { return asset != nullptr; }
};

class TreeLibrary {
public:
    explicit TreeLibrary(std::string folder = {}) : folder_(std::move(folder)) {}

    // The world's library; made on first use with the folder $QUILLON_CONTENT_DIR/Trees, or the
    // source tree's content/Trees.
    static TreeLibrary& Of(Game& game);

    const std::string& Folder() const { return folder_; }
    void SetFolder(std::string folder);

    // Loads (or returns the cached) asset; a failure is logged once and answered every time.
    TreeLoadResult Load(const std::string& name);
    // Adds an asset from text under a name (tests, generated trees); replaces a cached one.
    TreeLoadResult Add(const std::string& name, const std::string& jsonText);

private:
    std::string folder_;
    std::map<std::string, TreeLoadResult> cache_;
};

} // namespace Quillon::Platform
