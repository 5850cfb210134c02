#pragma once

#include <bitset>
#include <chrono>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/FontAtlasCache.h"
#include "platform/render/FontFile.h"

struct ImFont;
struct ImFontAtlas;
struct ImFontConfig;

namespace Quillon::Platform {

struct FontOptions {
    std::string regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    std::string cjkPath = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
    // A real bold face for Chinese labels (Droid has none): the Simplified Chinese face of the
    // Noto Sans CJK collection. Without it bold Chinese is Droid emboldened by FreeType.
    std::string cjkBoldPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    int cjkBoldFaceIndex = 2;
    // Every text the game can show (the localisation table and the game's own texts), UTF-8.
    // Only these characters are baked, plus ASCII, Latin-1 and common punctuation.
    std::string corpus;
    // Pixel sizes baked at scale 1, for regular and for bold text; text of other sizes is drawn
    // from the nearest larger one, scaled down.
    std::vector<float> regularSizes{16, 20, 26, 34, 44};
    std::vector<float> boldSizes{20, 26, 34, 44};
    float debugSize = 16; // ImGui's own widgets (debug panel, console)
    float scale = 1.0f;   // multiplies every size: drawable pixels per UI unit
    int maxTextureSize = 4096;
    // Where baked atlases are kept between starts (see FontAtlasCache); empty: no cache.
    std::string cacheDirectory;
};

// The UI's fonts: DejaVu Sans for Latin text merged with Droid Sans Fallback for Chinese (Noto
// Sans CJK Bold for bold Chinese), at a few pixel sizes in regular and bold, in one ImGui font
// atlas. Only characters of the corpus are
// baked so start-up stays fast and the atlas small; a character drawn that the corpus lacked is
// noted and added between frames, so player-typed text shows up too. Characters noted while
// drawing (new ones, and bold CJK ones wanting the bold CJK face) are rasterised alone and put
// in the atlas's free rows (AddNewGlyphs), a few milliseconds; only what changes every font
// (sizes, scale, another language's texts) or finds no room rebakes the whole atlas.
// Sizes work the same way: of the sizes in the options only those text was drawn at are baked
// (all of them on a first start, when nothing is known yet); text at a size not baked yet is
// drawn from the nearest baked one until the next rebuild.
// With a cache directory, every bake is kept on disk under the key of the start (font files,
// sizes, the corpus), and the next start with that key sets the atlas up from it: the sizes
// and characters the last session ended with, without reading a font file.
class FontLibrary {
public:
    explicit FontLibrary(ImFontAtlas* atlas) : atlas_(atlas) {}

    // Bakes the atlas (CPU only; the caller uploads the texture). False when no font file could
    // be read; the atlas then holds ImGui's built-in font so text still shows.
    bool Build(const FontOptions& options);

    // The font to draw `pixelSize` text with, and the size to pass to ImGui.
    struct Choice {
        ImFont* font = nullptr;
        float size = 0.0f;
    };
    // Notes the size as in use (a size not baked yet is baked at the next rebuild).
    Choice Pick(float pixelSize, bool bold);
    ImFont* DebugFont() const { return debugFont_; }

    // Notes characters that may be drawn later (they are baked at the next rebuild).
    void AddCorpus(std::string_view utf8);
    // Called while drawing: a character the chosen font does not have.
    void NoteMissing(char32_t c);
    // Called while drawing a bold character: a CJK one not yet baked from the bold CJK face is
    // baked from it at the next rebuild (until then it shows as emboldened Droid).
    void NoteBold(char32_t c);
    // Whether bold CJK text gets the bold CJK face: on for a CJK-script language, off for a
    // Latin-script one (its few CJK characters, such as language names, are drawn from Droid).
    // Turning it off drops the face's glyphs at the next rebuild.
    void SetBoldCjk(bool on);
    bool BoldCjk() const { return boldCjk_; }
    // Characters baked from the bold CJK face at the last build.
    int BoldCjkGlyphs() const { return boldCjkBaked_; }
    // Changes the pixel scale (window resized); the fonts are rebaked at the next rebuild.
    void SetScale(float scale);
    float Scale() const { return options_.scale; }

    // Whether something drawn is not in the atlas yet: characters (AddNewGlyphs adds them) or
    // sizes and texts that need a rebake (NeedsRebake).
    bool NeedsRebuild() const { return dirty_ || pending_; }
    // Whether only a whole rebake (Rebuild) brings the atlas up to date.
    bool NeedsRebake() const { return dirty_; }
    // Rasterises the characters noted while drawing since the last build (new ones for every
    // font, bold CJK ones for the bold fonts, from the same faces and settings as a bake) and
    // places them in the atlas's free rows; the glyphs already baked stay where they are, and
    // a character's old glyph is replaced. `patches` gets the pictures to copy into the
    // texture. False when nothing changed; when the glyphs find no room, a rebake is asked
    // for instead (NeedsRebake).
    bool AddNewGlyphs(std::vector<AtlasPatch>& patches);
    // Keeps the glyphs added in play in the disk cache, so that the next start has them: called
    // every frame, it starts writing them on a worker once none was added for a moment
    // (`wait`: at once, and waits for it).
    void SaveAddedGlyphs(bool wait = false);
    // Asks for a rebuild when a size is baked that no text was drawn at; true when one was.
    bool DropUnusedSizes();
    // Rebakes with everything noted since the last build. The caller re-uploads the texture.
    bool Rebuild();

    int GlyphCount() const;
    int TextureWidth() const;
    int TextureHeight() const;
    double LastBuildSeconds() const { return lastBuildSeconds_; }
    double LastAddSeconds() const { return lastAddSeconds_; }
    // Texel rows at the atlas's bottom still free for added glyphs.
    int FreeRows() const;
    bool HasCharacter(char32_t c) const { return c < 0x10000 && wanted_.test(c); }
    // Whether the last build came from the disk cache, and the key it was looked up by.
    bool FromCache() const { return fromCache_; }
    const std::string& CacheKey() const { return startKey_; }
    // The pixel sizes (at scale 1) the last build baked.
    const std::vector<float>& BakedSizes(bool bold) const { return bold ? bakedBold_ : bakedRegular_; }

private:
    struct Baked {
        float size;
        bool bold;
        ImFont* font;
    };
    bool Bake();
    bool BakeFromFiles();
    ImFont* AddFontStack(ImFontAtlas& atlas, float px, bool isBold, const unsigned short* ranges,
                         const unsigned short* boldCjkRanges) const;
    void FindFreeRows();
    void FinishSaving();
    struct Placed;
    bool Place(std::vector<Placed>& glyphs);
    // Characters to add: new ones (every font), and those the bold fonts take (the new ones and
    // the bold CJK ones), of which `boldCjk` come from the bold CJK face.
    struct NewCharacters {
        std::vector<char32_t> fresh, forBold, boldCjk;
    };
    NewCharacters TakeNoted();
    // A size of the options' ladder (at scale 1) not baked yet, drawn at.
    struct NewSize {
        float size;
        bool bold;
    };
    bool RoomForSizes(const std::vector<NewSize>& sizes) const;
    void AddSizes(const std::vector<NewSize>& sizes, const std::vector<std::pair<size_t, ImFont*>>& made);
    void FindWantedRanges();
    void AddConfig(const ImFontConfig& cfg);
    std::vector<std::pair<size_t, ImFont*>> BakeAlone(ImFontAtlas& scratch, const NewCharacters& noted,
                                                      const std::vector<NewSize>& sizes, bool& withCjk,
                                                      bool& withBoldCjk);
    std::vector<Placed> GlyphsOf(const ImFontAtlas& scratch,
                                 const std::vector<std::pair<size_t, ImFont*>>& made,
                                 const NewCharacters& noted) const;
    void PutPlaced(const std::vector<Placed>& placed, const ImFontAtlas& scratch,
                   std::vector<AtlasPatch>& patches);
    bool LoadFiles();
    bool NeedsCjkFace() const;
    void ReleaseSourceData(ImFontAtlas& atlas) const;
    void MarkDefaultCharacters();
    void NoteSize(float pixelSize, bool bold);
    float Pixels(float size) const;
    void FindUnavailable(bool withCjk);
    void NotFound(char32_t c, bool withCjk);
    std::string StartKey() const;
    // The atlas as cache data, all but its picture (written from the atlas itself, uncopied).
    BakedAtlas Capture() const;
    bool Restore(const BakedAtlas& baked);

    ImFontAtlas* atlas_;
    FontOptions options_;
    FontFile regularData_, boldData_, cjkData_; // during a bake only (BakeFromFiles)
    // The bold CJK collection (20 MB) is read for a bake only; see Bake for its lifetime.
    FontFile cjkBoldData_;
    std::bitset<0x10000> wanted_;
    std::bitset<0x10000> boldCjkWanted_;
    std::bitset<0x10000> unavailable_;
    // Noted while drawing since the last build: new characters (every font) and bold CJK ones.
    std::bitset<0x10000> pendingAll_, pendingBold_;
    bool pending_ = false;
    std::vector<NewSize> pendingSizes_;
    // Where added glyphs go: shelves filled left to right in the rows under the baked glyphs.
    struct {
        int x = 0, y = 0, height = 0;
    } shelf_;
    bool latinMissed_ = false; // the last bake, without the CJK face, lacked a wanted character
    std::vector<unsigned short> ranges_;
    std::vector<unsigned short> boldCjkRanges_;
    std::vector<Baked> baked_;
    ImFont* debugFont_ = nullptr;
    std::vector<float> bakedRegular_, bakedBold_;
    // Sizes text was drawn at: bit i stands for options_.regularSizes[i] / boldSizes[i].
    std::uint32_t usedRegular_ = 0, usedBold_ = 0;
    FontAtlasCache cache_{""};
    std::string startKey_;
    // Whether bakes still belong to the start's key (a language switch or a new scale ends it).
    bool recording_ = false;
    bool fromCache_ = false;
    struct {
        float size = -1.0f;
        bool bold = false;
    } lastNoted_;
    bool dirty_ = false;
    bool boldCjk_ = true;
    int boldCjkBaked_ = 0;
    double lastBuildSeconds_ = 0.0;
    double lastAddSeconds_ = 0.0;
    // The cache entry the atlas matches (its checksum), the glyph pictures added since, and the
    // worker writing them into it.
    static constexpr std::chrono::seconds kSaveAfterQuiet{2};
    std::optional<std::uint64_t> cacheEntry_;
    std::vector<AtlasPatch> unsaved_;
    std::chrono::steady_clock::time_point lastAdded_{};
    std::future<std::optional<std::uint64_t>> saving_;
    size_t savingCount_ = 0;
};

} // namespace Quillon::Platform
