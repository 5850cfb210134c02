/*
 * Lends out ResLoader objects from one shared stack and resolves template names for them. An owner
 * calls Allocate, loads or instantiates by name, and gives the loader back with Recycle.
 */
#include "platform/assets/ResLoader.h"

#include "platform/engine/Log.h"

namespace Quillon::Platform {
namespace {
std::vector<std::shared_ptr<ResLoader>>& Cache() {
    static std::vector<std::shared_ptr<ResLoader>> cache;
    return cache;
}
} // namespace

std::shared_ptr<ResLoader> ResLoader::Allocate() {
    auto& cache = Cache();
    if (cache.empty()) return std::make_shared<ResLoader>();
    auto loader = cache.back();
    cache.pop_back();
    return loader;
}

void ResLoader::Recycle(std::shared_ptr<ResLoader> loader) {
    if (!loader) return;
    // Cleared before it is stored, so the next owner starts with an empty Loaded(). Hand each
    // loader back once: stored twice, it would go to two owners.
    loader->ReleaseAll();
    // Keep a modest cache: loaders are cheap, the cache only saves allocations.
    if (Cache().size() < 64) Cache().push_back(std::move(loader));
}

size_t ResLoader::CachedCount() {
    return Cache().size();
}

const TemplateFactory* ResLoader::LoadTemplate(const std::string& name) {
    if (!IsPlainAssetName(name)) {
        Log::Error("refused asset name \"" + name + "\": not a plain name");
        return nullptr;
    }
    const TemplateFactory* factory = Templates::Find(name);
    if (!factory) {
        Log::Error("no template named " + name);
        return nullptr;
    }
    // Recorded only after success, and again on a repeat: loading one name twice lists it twice.
    loaded_.push_back(name);
    return factory;
}

GameObject* ResLoader::Instantiate(const std::string& name, Scene& scene, GameObject* parent) {
    const TemplateFactory* factory = LoadTemplate(name);
    return factory ? (*factory)(scene, parent) : nullptr;
}

} // namespace Quillon::Platform
