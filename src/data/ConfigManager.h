#pragma once
// The game-configuration objects, one file "Configs/<type name>.json" per object type, loaded
// once at start-up. A file that is missing or malformed is logged and leaves its type absent.
#include "core/ManagerSingleton.h"
#include "data/Config.h"

#include <any>
#include <map>
#include <typeindex>

namespace Quillon {

class ConfigManager : public ManagerSingleton<ConfigManager> {
public:
    static constexpr const char* kSingletonName = "ConfigManager";

    void OnSingletonInit() override;

    // The loaded object of exactly type T, or nullptr when its file did not load.
    template <class T> const T* GetConfig() const {
        auto it = m_Configs.find(std::type_index(typeid(T)));
        return it == m_Configs.end() ? nullptr : std::any_cast<T>(&it->second);
    }

private:
    template <class T> void Load(const char* typeName);

    std::map<std::type_index, std::any> m_Configs;
};

} // namespace Quillon
