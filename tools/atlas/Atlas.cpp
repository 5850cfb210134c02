/*
 * Turns a list of named drawing jobs into one PNG sheet plus a JSON table saying where each sprite
 * lies. WriteAtlas renders the jobs in order, folds pixel-identical pictures into one, packs what
 * remains with stb_rect_pack and copies it into a zeroed RGBA buffer. Jobs and pictures are
 * numbered separately: pictureOfJob leads from a job to its picture, and origin from a picture to
 * its place. The sheet goes to disk first, then the optional tiles, then the table; the first
 * failure ends the run with a message in the result.
 */
#include "Atlas.h"

#include <nlohmann/json.hpp>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_set>

namespace Quillon::Tools {

namespace {

constexpr int kPadding = 2;    // transparent-or-extruded pixels around each sprite
constexpr int kMaxSide = 2048; // every GLES 3.0 device can sample this

// The hash covers size and pixels and only narrows the search for equal pictures; equality itself
// is decided on the pixels.
struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    uint64_t hash = 0;
};

uint64_t Fnv1a(const std::vector<uint8_t>& bytes, int w, int h) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](uint8_t b) {
        hash ^= b;
        hash *= 1099511628211ull;
    };
    // The size goes in first, byte by byte, so that an 8x2 and a 4x4 picture with the same 64
    // bytes are told apart.
    for (int v : {w, h})
        for (int i = 0; i < 4; ++i)
            mix(static_cast<uint8_t>(v >> (8 * i)));
    for (uint8_t b : bytes)
        mix(b);
    return hash;
}

Picture Render(const SpriteJob& job) {
    Image img(job.width, job.height);
    Painter painter(img, job.units);
    // A job without a draw function is still packed and listed, with whatever a fresh Image holds.
    if (job.draw) job.draw(painter);
    Picture pic;
    pic.w = job.width;
    pic.h = job.height;
    pic.rgba = img.ToRgba8();
    pic.hash = Fnv1a(pic.rgba, pic.w, pic.h);
    return pic;
}

// Finds the smallest power-of-two sheet (up to kMaxSide) that holds every rectangle, then cuts
// off the empty rows at its bottom.
bool Pack(std::vector<stbrp_rect>& rects, int& width, int& height) {
    // Candidates are square or twice as wide as high, never taller than wide: 64x64, 128x64,
    // 128x128, 256x128 and so on up to 2048x2048. Sorting by area makes the first fit the
    // smallest.
    std::vector<std::pair<int, int>> sizes;
    for (int w = 64; w <= kMaxSide; w *= 2)
        for (int h = w / 2; h <= w; h *= 2)
            if (h >= 64) sizes.push_back({w, h});
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](auto a, auto b) { return a.first * a.second < b.first * b.second; });
    for (auto [w, h] : sizes) {
        // One node per pixel column is what stb_rect_pack needs to pack without rounding widths.
        std::vector<stbrp_node> nodes(static_cast<size_t>(w));
        stbrp_context ctx;
        stbrp_init_target(&ctx, w, h, nodes.data(), static_cast<int>(nodes.size()));
        // Packing writes into its input even when it fails, so each size works on a copy and rects
        // changes only on success.
        std::vector<stbrp_rect> trial = rects;
        if (stbrp_pack_rects(&ctx, trial.data(), static_cast<int>(trial.size())) == 1) {
            rects = std::move(trial);
            width = w;
            // The sheet ends below its lowest sprite: the game keeps every atlas in memory
            // whole, and the rows under the last shelf would be empty (GL needs no power of
            // two here; kept a multiple of 4 rows).
            int used = 0;
            for (const stbrp_rect& r : rects)
                used = std::max(used, r.y + r.h);
            // 101 used rows give 104. Candidate heights are multiples of 4 themselves, so the
            // rounding cannot pass h.
            height = std::min(h, (used + 3) / 4 * 4);
            return true;
        }
    }
    return false;
}

// Copies a picture into the sheet and repeats its edge pixels into the padding, so that
// filtering at a sprite's border samples the sprite and never its neighbour.
void Blit(std::vector<uint8_t>& sheet, int sheetW, int sheetH, const Picture& pic, int x, int y) {
    // Starts at negative offsets inside the padding: clamping maps row -2 to row 0 and row h+1 to
    // row h-1, and corners take the corner pixel. The picture must be at least 1x1 for the clamp
    // to be valid.
    for (int row = -kPadding; row < pic.h + kPadding; ++row) {
        const int sy = std::clamp(row, 0, pic.h - 1), ty = y + row;
        // Pack's rectangles include the padding, so WriteAtlas stays inside the sheet; the check
        // matters for a position closer than kPadding to an edge.
        if (ty < 0 || ty >= sheetH) continue;
        for (int col = -kPadding; col < pic.w + kPadding; ++col) {
            const int sx = std::clamp(col, 0, pic.w - 1), tx = x + col;
            if (tx < 0 || tx >= sheetW) continue;
            const uint8_t* src = &pic.rgba[(static_cast<size_t>(sy) * pic.w + sx) * 4];
            std::copy(src, src + 4, &sheet[(static_cast<size_t>(ty) * sheetW + tx) * 4]);
        }
    }
}

bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    const std::string temp = path + ".part";
    // Writes beside the target and renames only after success, so a failed encode leaves an
    // earlier file under the real name untouched.
    if (!stbi_write_png(temp.c_str(), w, h, 4, rgba.data(), w * 4)) return false;
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

bool WriteText(const std::string& path, const std::string& text) {
    const std::string temp = path + ".part";
    {
        // The block closes the stream before the rename, which would otherwise move a file that is
        // still open with buffered text.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.good()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

// The sheet's rectangle (x, y, w, h) as a picture of its own.
std::vector<uint8_t> Cut(const std::vector<uint8_t>& sheet, int sheetW, int x, int y, int w, int h) {
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int row = 0; row < h; ++row) {
        const auto from = sheet.begin() + (static_cast<std::ptrdiff_t>(y + row) * sheetW + x) * 4;
        std::copy(from, from + static_cast<std::ptrdiff_t>(w) * 4,
                  out.begin() + static_cast<std::ptrdiff_t>(row) * w * 4);
    }
    return out;
}

// Writes every picture of the sheet as <dir>/<x>_<y>.png; the folder is emptied first, so no
// tile of an earlier build is left behind.
bool WriteTiles(const std::string& dir, const std::vector<uint8_t>& sheet, int sheetW,
                const std::vector<Picture>& pictures, const std::vector<std::pair<int, int>>& origin) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    if (ec) return false;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Packed rectangles do not overlap, so each origin, and with it each file name, is unique;
        // the x and y of a table entry are enough to name its tile.
        const auto [x, y] = origin[i];
        const std::string path = dir + "/" + std::to_string(x) + "_" + std::to_string(y) + ".png";
        if (!WritePng(path, pictures[i].w, pictures[i].h,
                      Cut(sheet, sheetW, x, y, pictures[i].w, pictures[i].h)))
            return false;
    }
    return true;
}

} // namespace

bool AtlasSheet::Has(const std::string& n) const {
    return std::any_of(jobs.begin(), jobs.end(), [&](const SpriteJob& j) { return j.name == n; });
}

bool AtlasSheet::Add(SpriteJob job) {
    // An empty name is refused as well, so callers may pass on table fields that were missing.
    if (job.name.empty() || Has(job.name)) return false;
    jobs.push_back(std::move(job));
    return true;
}

AtlasResult WriteAtlas(const AtlasSheet& sheet, const std::string& outDir, const std::string& looseDir) {
    AtlasResult result;
    std::vector<Picture> pictures;    // unique pictures
    std::vector<size_t> pictureOfJob; // job index -> picture index
    std::map<uint64_t, std::vector<size_t>> byHash;
    // Loose sprites are written inside this loop, so they are on disk even if packing fails later.
    // Their folder must already exist, and so must outDir when the sheet is written.
    for (const SpriteJob& job : sheet.jobs) {
        Picture pic = Render(job);
        // One past the end means a new picture, until a candidate with equal size and pixels
        // replaces it; an equal hash alone is not enough to share.
        size_t found = pictures.size();
        for (size_t candidate : byHash[pic.hash])
            if (pictures[candidate].w == pic.w && pictures[candidate].h == pic.h &&
                pictures[candidate].rgba == pic.rgba)
                found = candidate;
        if (found == pictures.size()) {
            byHash[pic.hash].push_back(found);
            pictures.push_back(std::move(pic));
        }
        pictureOfJob.push_back(found);
        // pic may have been moved from by now, so the pixels come from the stored picture.
        if (job.loose &&
            !WritePng(looseDir + "/" + job.name + ".png", job.width, job.height, pictures[found].rgba)) {
            result.error = "cannot write loose sprite " + job.name;
            return result;
        }
    }

    std::vector<stbrp_rect> rects(pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The id carries the picture index through packing; later steps read it instead of relying
        // on the order of rects.
        rects[i].id = static_cast<int>(i);
        // A 128x128 sprite claims 132x132, which leaves 4 pixels between sprites in touching
        // rectangles.
        rects[i].w = pictures[i].w + 2 * kPadding;
        rects[i].h = pictures[i].h + 2 * kPadding;
    }
    if (!Pack(rects, result.width, result.height)) {
        result.error = "sprites of " + sheet.name + " do not fit into " + std::to_string(kMaxSide) + "x" +
                       std::to_string(kMaxSide);
        return result;
    }

    std::vector<uint8_t> rgba(static_cast<size_t>(result.width) * result.height * 4, 0);
    std::vector<std::pair<int, int>> origin(pictures.size());
    for (const stbrp_rect& r : rects) {
        origin[r.id] = {r.x + kPadding, r.y + kPadding};
        Blit(rgba, result.width, result.height, pictures[r.id], r.x + kPadding, r.y + kPadding);
    }

    // ordered_json keeps insertion order, so sprites are listed in job order rather than sorted by
    // name.
    nlohmann::ordered_json doc;
    doc["image"] = sheet.name + ".png";
    doc["width"] = result.width;
    doc["height"] = result.height;
    if (sheet.tiles) doc["tiles"] = sheet.name;
    nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
    for (size_t j = 0; j < sheet.jobs.size(); ++j) {
        const SpriteJob& job = sheet.jobs[j];
        // Jobs that share a picture get the same x and y under their own names.
        const auto [x, y] = origin[pictureOfJob[j]];
        nlohmann::ordered_json entry = {{"x", x}, {"y", y}, {"w", job.width}, {"h", job.height}};
        if (job.border != std::array<int, 4>{}) entry["border"] = job.border;
        sprites[job.name] = entry;
    }
    doc["sprites"] = std::move(sprites);

    // The table is written last, so a new table is not left pointing at a sheet or tiles that
    // failed to write.
    const std::string base = outDir + "/" + sheet.name;
    if (!WritePng(base + ".png", result.width, result.height, rgba)) {
        result.error = "cannot write " + base + ".png";
        return result;
    }
    if (sheet.tiles && !WriteTiles(base, rgba, result.width, pictures, origin)) {
        result.error = "cannot write the tiles of " + sheet.name + " into " + base;
        return result;
    }
    if (!WriteText(base + ".json", doc.dump(1) + "\n")) {
        result.error = "cannot write " + base + ".json";
        return result;
    }
    result.ok = true;
    result.sprites = sheet.jobs.size();
    result.uniquePictures = pictures.size();
    return result;
}

} // namespace Quillon::Tools
