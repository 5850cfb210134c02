#pragma once
// The three sprite atlases of the panels ("UIAtlas", "IconAtlas", "BIconAtlas"). The manager
// reads each atlas's generated sprite index (<assets>/atlases/<Name>.json) once at start-up
// and answers sprite lookups with a small reference that the renderer draws by name; it never
// touches a texture, so it works the same in a window and headless.
#include "core/Component_Ex.h"
#include "core/EnumNames.h"
#include "core/ManagerSingleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

QUILLON_ENUM(AtlasType, UIAtlas = 0, IconAtlas, BIconAtlas);

// A sprite to draw: the atlas it lives in and its name there.
struct SpriteRef {
    std::string atlas;
    std::string name;
    bool operator==(const SpriteRef&) const = default;
};

// Where a sprite sits in its atlas picture, in pixels.
struct SpriteRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// One atlas's sprite index, as the generator wrote it.
struct SpriteAtlasIndex {
    std::string name;
    std::map<std::string, SpriteRect, std::less<>> sprites;

    // Reads {"sprites": {name: {x, y, w, h}}}; nothing (with `error` set) when the text is not
    // that shape. Entries with a wrong shape are skipped and named in `error`.
    static std::optional<SpriteAtlasIndex> Parse(const std::string& name, std::string_view json,
                                                 std::string& error);
};

struct AtlasData {
    AtlasType Type;
    SpriteAtlasIndex Atlas;
    AtlasData(AtlasType type, SpriteAtlasIndex atlas) : Type(type), Atlas(std::move(atlas)) {}
};

class AtlasManager : public ManagerSingleton<AtlasManager, Component_Ex> {
public:
    static constexpr const char* kSingletonName = "AtlasManager";

    std::vector<AtlasData> AtlasDatas;

    // Loads every atlas in AtlasType order from the world's assets folder; an atlas that cannot
    // be read is left out with an error, so its lookups report it. Running it again reloads.
    void Init();
    // Same, from an explicit folder that holds the <Name>.json indexes (tools and tests).
    void InitFrom(const std::string& atlasDir);

    // The sprite `name` of the first loaded atlas of that type; nothing, silently, when that
    // atlas has no such sprite; nothing with an error when no atlas of the type is loaded.
    std::optional<SpriteRef> LoadSprite(AtlasType atlas, const std::string& name) const;
    // The sprite's place in its atlas (for native-size pictures); nullptr when unknown.
    const SpriteRect* FindRect(AtlasType atlas, std::string_view name) const;

private:
    const AtlasData* Find(AtlasType atlas) const;
};

} // namespace Quillon
