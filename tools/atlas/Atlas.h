// Packs rendered sprites into one atlas picture and writes it with its sprite table:
//   <Name>.png   RGBA, straight alpha
//   <Name>.json  {"image": "<Name>.png", "width": W, "height": H,
//                 "sprites": {"Sprite": {"x":.., "y":.., "w":.., "h":.., "border": [l, t, r, b]}}}
// x and y count from the top-left corner; "border" (nine-slice insets) is present only for
// sprites meant to be stretched. Sprites whose pictures are identical share one rectangle.
// A sheet split into tiles also writes every picture on its own as <Name>/<x>_<y>.png (x, y:
// its place in the sheet) and names that folder in the table ("tiles": "<Name>"): the game
// then keeps only the pictures on screen in memory instead of the whole sheet.
#pragma once

#include "Painter.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Quillon::Tools {

struct SpriteJob {
    std::string name;
    int width = 128, height = 128;
    float units = 128.0f; // design units across the width
    std::function<void(Painter&)> draw;
    std::array<int, 4> border{}; // nine-slice insets: left, top, right, bottom (all 0: none)
    bool loose = false;          // also written on its own as sprites/<name>.png
};

struct AtlasSheet {
    std::string name;
    std::vector<SpriteJob> jobs;
    bool tiles = false; // also write each picture as a tile of its own (see above)
    // Adds a job unless one of that name exists (the first keeps its picture). Returns false
    // for a duplicate.
    bool Add(SpriteJob job);
    bool Has(const std::string& name) const;
};

struct AtlasResult {
    bool ok = false;
    std::string error;
    int width = 0, height = 0;
    size_t sprites = 0, uniquePictures = 0;
};

// Renders, packs and writes the sheet into `outDir` (and its loose sprites into `looseDir`).
AtlasResult WriteAtlas(const AtlasSheet& sheet, const std::string& outDir, const std::string& looseDir);

} // namespace Quillon::Tools
