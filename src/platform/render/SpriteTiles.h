#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "platform/render/Texture.h"

namespace Quillon::Platform {

// The pictures of an atlas that was also written as tiles: one PNG per sprite rectangle,
// <directory>/<x>_<y>.png, named by the rectangle's place in the sheet. A tile goes to the GPU
// when it is first drawn and is dropped once it has not been drawn for a while, so the game
// holds the few pictures a panel shows instead of the whole sheet (a 2048-pixel sheet is
// 10-13 MB of texture memory; a 128-pixel icon 64 KB).
class SpriteTiles {
public:
    // Frames a tile stays loaded after it was last drawn (about ten seconds at 60 frames a
    // second): a panel closed and opened again soon finds its pictures still there.
    static constexpr std::uint64_t kKeepFrames = 600;

    explicit SpriteTiles(std::string directory) : directory_(std::move(directory)) {}

    // The tile of the sprite whose rectangle in the sheet is `rect` (x, y, w, h), loaded on
    // first use; nullptr (logged once) when its file cannot be read or is not the rectangle's size.
    const Texture* Get(const glm::ivec4& rect);
    // Starts a new frame and drops the tiles that no frame drew for kKeepFrames frames. A tile
    // drawn in the frame just ended is kept, so the last frame can be drawn again (screenshots).
    void NextFrame();
    size_t Loaded() const { return tiles_.size(); }

private:
    struct Tile {
        std::unique_ptr<Texture> texture;
        std::uint64_t lastDrawn = 0;
    };
    std::string directory_;
    std::map<std::pair<int, int>, Tile> tiles_;
    std::set<std::pair<int, int>> unusable_; // tried and refused: not read again
    std::uint64_t frame_ = 0;
};

} // namespace Quillon::Platform
