#pragma once
// A per-owner resource loader: components and panels load templates and other assets by plain
// name through their own loader and hand it back to the cache when they go. Names that are not
// plain names are refused with an error.
#include "platform/assets/Templates.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillon::Platform {

enum class AssetKind { Template, Tree, Sprite, Atlas, Clip, Material, Text };

class ResLoader {
public:
    // A loader from the cache (a fresh one when the cache is empty).
    static std::shared_ptr<ResLoader> Allocate();
    // Returns the loader to the cache, forgetting what it loaded.
    static void Recycle(std::shared_ptr<ResLoader> loader);
    static size_t CachedCount();

    // The template of that name, or nullptr with an error in the log.
    const TemplateFactory* LoadTemplate(const std::string& name);
    // Builds an instance of the named template under parent; nullptr when it is unknown.
    GameObject* Instantiate(const std::string& name, Scene& scene, GameObject* parent = nullptr);

    const std::vector<std::string>& Loaded() const { return loaded_; }
    void ReleaseAll() { loaded_.clear(); }

private:
    std::vector<std::string> loaded_;
};

} // namespace Quillon::Platform
