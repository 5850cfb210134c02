/*
 * Fills a map from C++ type to loaded object: one pass over Config's fields calls Load per field,
 * and GetConfig later finds the result by the same type.
 */
#include "data/ConfigManager.h"

#include "core/AppPaths.h"
#include "core/Util.h"
#include "data/TableReader.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"

namespace Quillon {

void ConfigManager::OnSingletonInit() {
    m_Configs.clear();
    // Only the field types matter here; the values in this instance are not used.
    Config fields;
    fields.ForEachField(
        [this](const char* typeName, auto& field) { Load<std::decay_t<decltype(field)>>(typeName); });
}

template <class T> void ConfigManager::Load(const char* typeName) {
    const std::string name(typeName);
    Util* util = Util::Instance();
    Platform::Game* game = Platform::Game::Current();
    const AppPaths* paths = game ? game->FindService<AppPaths>() : nullptr;
    std::string path;
    // A configured folder wins over the streaming assets path.
    if (paths && !paths->configDir.empty())
        path = paths->configDir + "/" + name + ".json";
    else if (util)
        path = util->GetStreamingAssetsPath("Configs/" + name + ".json");
    std::optional<std::string> text = util ? util->__ReadFromStreamAssets(path) : std::nullopt;
    // Set beforehand because ReadObject, which receives error, is skipped when there is no text.
    std::string error = "cannot read " + path;
    std::optional<T> value = text ? ReadObject<T>(name + ".json", *text, error) : std::nullopt;
    if (!value) {
        Platform::Log::Error("配置文件" + name + "加载失败:" + error);
        return;
    }
    m_Configs[std::type_index(typeid(T))] = std::move(*value);
}

} // namespace Quillon
