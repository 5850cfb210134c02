/*
 * Hands out one texture per sprite from a cache keyed by the rectangle's corner: Get loads on a
 * miss and stamps the tile it returns with frame_, which NextFrame advances before evicting by
 * age, so a returned pointer may be freed by a later NextFrame.
 */
#include "platform/render/SpriteTiles.h"

#include "platform/render/RenderLog.h"

namespace Quillon::Platform {

const Texture* SpriteTiles::Get(const glm::ivec4& rect) {
    const std::pair<int, int> key(rect.x, rect.y);
    if (const auto it = tiles_.find(key); it != tiles_.end()) {
        it->second.lastDrawn = frame_;
        return it->second.texture.get();
    }
    if (unusable_.count(key)) return nullptr;
    const std::string path =
        directory_ + "/" + std::to_string(rect.x) + "_" + std::to_string(rect.y) + ".png";
    std::unique_ptr<Texture> texture = Texture::Load(path); // a file that cannot be read is logged there
    if (texture && (texture->Width() != rect.z || texture->Height() != rect.w)) {
        RenderLog::Error("render: tile {} is {}x{}, its sprite {}x{}", path, texture->Width(),
                         texture->Height(), rect.z, rect.w);
        texture.reset();
    }
    if (!texture) {
        unusable_.insert(key);
        return nullptr;
    }
    Tile& tile = tiles_[key];
    tile.texture = std::move(texture);
    tile.lastDrawn = frame_;
    return tile.texture.get();
}

void SpriteTiles::NextFrame() {
    ++frame_;
    // A tile last stamped in frame 10 is still kept when frame_ is 610 (610 - 10 = 600) and goes
    // at 611.
    std::erase_if(tiles_,
                  [this](const auto& entry) { return frame_ - entry.second.lastDrawn > kKeepFrames; });
}

} // namespace Quillon::Platform
