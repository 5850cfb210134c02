#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quillon::Platform {

// A baked font atlas as plain data: what the bake was asked for (sizes, characters) and what it
// made (glyph tables and the one-channel picture), enough to set the atlas up again without
// reading or rasterising a single font file.
struct BakedAtlas {
    struct Glyph {
        std::uint32_t codepoint = 0; // 32 bits: no padding in the file
        float advance = 0.0f;
        float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
        float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
    };
    struct Font {
        float pixelSize = 0.0f;
        bool bold = false;
        bool debug = false; // ImGui's own widgets' font
        float fontSize = 0.0f, ascent = 0.0f, descent = 0.0f;
        std::uint16_t fallbackChar = 0, ellipsisChar = 0, dotChar = 0;
        std::vector<Glyph> glyphs;
    };

    // What was baked: the sizes (pixels at scale 1) and characters, as inclusive ranges.
    std::vector<float> regularSizes, boldSizes;
    std::vector<std::uint16_t> characters; // first, last, first, last, …
    std::vector<std::uint16_t> boldCjkCharacters;

    int width = 0, height = 0;
    float whitePixel[2] = {0.0f, 0.0f};
    std::vector<float> lineUvs; // the atlas's baked anti-aliased lines, four floats each
    std::vector<Font> fonts;
    std::vector<std::uint8_t> pixels; // width * height coverage bytes
};

// A piece of an atlas picture changed after its bake (glyphs added in free rows). One coverage
// byte a texel, rows `width` long.
struct AtlasPatch {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

// Baked font atlases kept on disk so that a start with the same fonts, sizes and characters
// bakes nothing. One file an entry, named by a hash of its key and holding the whole key, so a
// stale entry (fonts updated, sizes or texts changed) is never taken for a fresh one. A file
// that is cut short, damaged or not ours is refused with one line in the log and the caller
// bakes as if there were no cache; entries are written to a temporary file and renamed into
// place, so a crash mid-write leaves the old entry or none, never half of one. The directory
// keeps the few most recently used entries.
class FontAtlasCache {
public:
    explicit FontAtlasCache(std::string directory) : directory_(std::move(directory)) {}

    bool Enabled() const { return !directory_.empty(); }
    // The entry for `key`, or nullopt (a miss, or a refused file: logged). `checksum`, when
    // given, gets the file's checksum: what names this very entry to Amend.
    std::optional<BakedAtlas> Load(const std::string& key, std::uint64_t* checksum = nullptr) const;
    // Writes the entry for `key`; false (logged) when the directory cannot be written.
    bool Store(const std::string& key, const BakedAtlas& atlas) const {
        return Store(key, atlas, atlas.pixels);
    }
    // The same with the picture taken from `pixels` (atlas.pixels is not read): a rebake writes
    // its atlas's own picture without copying it first.
    bool Store(const std::string& key, const BakedAtlas& atlas, std::span<const std::uint8_t> pixels,
               std::uint64_t* checksum = nullptr) const;
    // Rewrites the entry for `key` with glyphs added since it was written: `tables` (all but the
    // picture) replace its tables, and `patches` are laid over its picture, which is streamed
    // from the old file to the new one, never held whole. Only the entry whose checksum is
    // `base` is amended: any other (rewritten meanwhile, damaged, gone) is left as it is, and
    // nullopt says so. Otherwise the new entry's checksum.
    std::optional<std::uint64_t> Amend(const std::string& key, std::uint64_t base, const BakedAtlas& tables,
                                       const std::vector<AtlasPatch>& patches) const;
    std::string PathFor(const std::string& key) const;

    // How many entries the directory keeps.
    static constexpr int kKeptEntries = 4;

private:
    void Prune() const;
    bool PutInPlace(const std::string& temporary, const std::string& path) const;
    std::string directory_;
};

// The identity of a font file for a cache key: its path, size and modification time, so an
// updated font makes every entry baked from the old one stale.
std::string FontFileIdentity(const std::string& path);

} // namespace Quillon::Platform
