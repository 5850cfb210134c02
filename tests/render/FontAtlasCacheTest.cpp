#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <imgui.h>

#include "RenderTestSupport.h"
#include "platform/render/FontAtlasCache.h"
#include "platform/render/TextLayout.h"

namespace Quillon::Platform {
namespace {

namespace fs = std::filesystem;

// Fonts baked on the CPU only, with the disk cache in a folder of the test's own.
class FontAtlasCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = Testing::OutputDir() /
               ("font-cache-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        options_.corpus = "升级完成收入";
        options_.regularSizes = {16, 20, 26};
        options_.boldSizes = {20};
        options_.cacheDirectory = (dir_ / "cache").string();
    }

    struct Library {
        std::unique_ptr<ImFontAtlas> atlas = std::make_unique<ImFontAtlas>();
        std::unique_ptr<FontLibrary> fonts = std::make_unique<FontLibrary>(atlas.get());
    };
    Library Open(const FontOptions& options) {
        Library library;
        EXPECT_TRUE(library.fonts->Build(options));
        return library;
    }
    std::vector<fs::path> Entries() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(options_.cacheDirectory))
            out.push_back(e.path());
        return out;
    }
    static float Width(FontLibrary& fonts, std::string_view text, float size, bool bold = false) {
        TextStyle style;
        style.size = size;
        style.bold = bold;
        return TextLayout::Layout(fonts, text, style, 0).size.x;
    }

    fs::path dir_;
    FontOptions options_;
};

TEST_F(FontAtlasCacheTest, ASecondStartSetsTheAtlasUpFromTheCacheExactlyAsBaked) {
    Library baked = Open(options_);
    EXPECT_FALSE(baked.fonts->FromCache());
    ASSERT_EQ(Entries().size(), 1u);

    Library cached = Open(options_);
    ASSERT_TRUE(cached.fonts->FromCache());
    EXPECT_FALSE(cached.fonts->NeedsRebuild());
    EXPECT_EQ(cached.fonts->CacheKey(), baked.fonts->CacheKey());
    ASSERT_EQ(cached.atlas->TexWidth, baked.atlas->TexWidth);
    ASSERT_EQ(cached.atlas->TexHeight, baked.atlas->TexHeight);
    EXPECT_EQ(cached.fonts->GlyphCount(), baked.fonts->GlyphCount());
    EXPECT_EQ(std::memcmp(cached.atlas->TexPixelsAlpha8, baked.atlas->TexPixelsAlpha8,
                          static_cast<size_t>(baked.atlas->TexWidth) * baked.atlas->TexHeight),
              0);
    EXPECT_EQ(cached.atlas->TexUvWhitePixel.x, baked.atlas->TexUvWhitePixel.x);
    EXPECT_EQ(cached.atlas->TexUvLines[3].z, baked.atlas->TexUvLines[3].z);
    for (const auto& [size, bold] :
         {std::pair{16.0f, false}, {20.0f, false}, {26.0f, false}, {20.0f, true}}) {
        const ImFont* a = baked.fonts->Pick(size, bold).font;
        const ImFont* b = cached.fonts->Pick(size, bold).font;
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->FontSize, b->FontSize);
        EXPECT_EQ(a->Ascent, b->Ascent);
        EXPECT_EQ(a->FallbackChar, b->FallbackChar);
        for (ImWchar c : {ImWchar('A'), ImWchar('g'), ImWchar(0x5347), ImWchar('\t')}) {
            const ImFontGlyph* ga = a->FindGlyphNoFallback(c);
            const ImFontGlyph* gb = b->FindGlyphNoFallback(c);
            ASSERT_TRUE(ga && gb) << "character " << c;
            EXPECT_EQ(std::memcmp(ga, gb, sizeof(ImFontGlyph)), 0) << "character " << c;
        }
        EXPECT_EQ(Width(*baked.fonts, "Income 升级 x2", size, bold),
                  Width(*cached.fonts, "Income 升级 x2", size, bold));
    }
    // An outside rebuild finds no font data to read, as after a bake.
    for (const ImFontConfig& cfg : cached.atlas->ConfigData)
        EXPECT_EQ(cfg.FontData, nullptr);
}

// Only the sizes text is drawn at stay baked, and the cache keeps what the last session used.
TEST_F(FontAtlasCacheTest, OnlySizesInUseAreBakedAndRemembered) {
    Library first = Open(options_);
    EXPECT_EQ(first.fonts->BakedSizes(false), (std::vector<float>{16, 20, 26})); // nothing known yet
    Width(*first.fonts, "Income", 20);
    EXPECT_FALSE(first.fonts->NeedsRebuild());
    EXPECT_TRUE(first.fonts->DropUnusedSizes());
    ASSERT_TRUE(first.fonts->Rebuild());
    EXPECT_EQ(first.fonts->BakedSizes(false), (std::vector<float>{20}));
    EXPECT_TRUE(first.fonts->BakedSizes(true).empty());
    EXPECT_FALSE(first.fonts->DropUnusedSizes());
    // A size not baked yet draws from the nearest one meanwhile and is baked at the next rebuild.
    EXPECT_GT(Width(*first.fonts, "Income", 26), 0.0f);
    EXPECT_TRUE(first.fonts->NeedsRebuild());
    ASSERT_TRUE(first.fonts->Rebuild());
    EXPECT_EQ(first.fonts->BakedSizes(false), (std::vector<float>{20, 26}));
    EXPECT_NEAR(first.fonts->Pick(26, false).font->FontSize, 26.0f, 0.5f);

    Library next = Open(options_);
    ASSERT_TRUE(next.fonts->FromCache());
    EXPECT_EQ(next.fonts->BakedSizes(false), (std::vector<float>{20, 26}));
    Width(*next.fonts, "Income", 26);
    EXPECT_FALSE(next.fonts->NeedsRebuild());

    // Texts added after the start (another language) no longer write the start's entry.
    next.fonts->AddCorpus("猫");
    ASSERT_TRUE(next.fonts->Rebuild());
    Library again = Open(options_);
    ASSERT_TRUE(again.fonts->FromCache());
    EXPECT_FALSE(again.fonts->HasCharacter(0x732B));
}

// The key names every input: another font file (or the same file changed), other sizes or other
// texts never take an entry made for the old ones.
TEST_F(FontAtlasCacheTest, KeyChangesWithFontsSizesAndTexts) {
    fs::create_directories(dir_);
    const fs::path font = dir_ / "Regular.ttf";
    fs::copy_file(options_.regularPath, font);
    options_.regularPath = font.string();
    const std::string key = Open(options_).fonts->CacheKey();
    ASSERT_TRUE(Open(options_).fonts->FromCache());

    const std::vector<std::pair<const char*, std::function<void(FontOptions&)>>> changes = {
        {"texts", [](FontOptions& o) { o.corpus += "猫"; }},
        {"sizes", [](FontOptions& o) { o.regularSizes.push_back(34); }},
        {"bold sizes",
         [](FontOptions& o) {
             o.boldSizes = {20, 26};
         }},
        {"scale", [](FontOptions& o) { o.scale = 1.5f; }},
        {"another font file", [](FontOptions& o) { o.boldPath = o.regularPath; }},
        {"the font file changed", [&font](FontOptions&) { std::ofstream(font, std::ios::app) << '\0'; }},
    };
    for (const auto& [what, change] : changes) {
        FontOptions changed = options_;
        change(changed);
        Library library = Open(changed);
        EXPECT_NE(library.fonts->CacheKey(), key) << what;
        EXPECT_FALSE(library.fonts->FromCache()) << what;
    }
    EXPECT_LE(Entries().size(), static_cast<size_t>(FontAtlasCache::kKeptEntries));
}

// A damaged, foreign or stale file is refused and the fonts are baked; the bake puts a good
// entry back.
TEST_F(FontAtlasCacheTest, DamagedOrStaleFilesFallBackToBaking) {
    const std::string key = Open(options_).fonts->CacheKey();
    const FontAtlasCache cache(options_.cacheDirectory);
    const std::string path = cache.PathFor(key);
    std::string good;
    {
        std::ifstream in(path, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(good.size(), 1000u);

    // Another key's entry under this key's name: what a hash collision or a hand-copied file does.
    FontOptions other = options_;
    other.corpus = "别的";
    const std::string otherKey = Open(other).fonts->CacheKey();
    std::string foreign;
    {
        std::ifstream in(cache.PathFor(otherKey), std::ios::binary);
        foreign.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    const std::vector<std::pair<const char*, std::string>> files = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one byte flipped",
         [&] {
             std::string s = good;
             s[s.size() / 2] = static_cast<char>(s[s.size() / 2] ^ 0x40);
             return s;
         }()},
        {"not a cache file", std::string(4096, 'x')},
        {"stale", foreign},
    };
    for (const auto& [what, bytes] : files) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(cache.Load(key)) << what;
        Library library = Open(options_);
        EXPECT_FALSE(library.fonts->FromCache()) << what;
        EXPECT_GT(library.fonts->GlyphCount(), 0) << what;
        EXPECT_TRUE(cache.Load(key)) << what << ": the bake writes a good entry back";
    }
    // No temporary file is left beside the entries.
    for (const fs::path& entry : Entries())
        EXPECT_EQ(entry.extension(), ".bin") << entry;
}

// Lays an addition's patches over the atlas's own picture, as the renderer lays them over the
// texture: the picture the amended cache entry must hold.
void AddAndLay(FontLibrary& fonts, ImFontAtlas& atlas) {
    std::vector<AtlasPatch> patches;
    ASSERT_TRUE(fonts.AddNewGlyphs(patches));
    for (const AtlasPatch& p : patches) {
        for (int row = 0; row < p.height; ++row)
            std::memcpy(atlas.TexPixelsAlpha8 + static_cast<size_t>(p.y + row) * atlas.TexWidth + p.x,
                        p.pixels.data() + static_cast<size_t>(row) * p.width, static_cast<size_t>(p.width));
    }
}

// Glyphs added in play (bold CJK ones, characters the texts lacked) are written into the entry
// the session started from, so the next start has them without adding anything.
TEST_F(FontAtlasCacheTest, GlyphsAddedInPlayAreKeptForTheNextStart) {
    Library first = Open(options_);
    Width(*first.fonts, "升级", 20, true);
    Width(*first.fonts, "猫", 20);
    AddAndLay(*first.fonts, *first.atlas);
    first.fonts->SaveAddedGlyphs(true);
    ASSERT_EQ(Entries().size(), 1u);

    Library next = Open(options_);
    ASSERT_TRUE(next.fonts->FromCache());
    EXPECT_EQ(next.fonts->BoldCjkGlyphs(), 2);
    EXPECT_EQ(next.fonts->GlyphCount(), first.fonts->GlyphCount());
    ASSERT_EQ(next.atlas->TexHeight, first.atlas->TexHeight);
    EXPECT_EQ(std::memcmp(next.atlas->TexPixelsAlpha8, first.atlas->TexPixelsAlpha8,
                          static_cast<size_t>(first.atlas->TexWidth) * first.atlas->TexHeight),
              0);
    for (const auto& [size, bold] : {std::pair{20.0f, true}, {20.0f, false}, {26.0f, false}}) {
        for (ImWchar c : {ImWchar(0x5347), ImWchar(0x732B), ImWchar('\t')}) {
            const ImFontGlyph* a = first.fonts->Pick(size, bold).font->FindGlyphNoFallback(c);
            const ImFontGlyph* b = next.fonts->Pick(size, bold).font->FindGlyphNoFallback(c);
            ASSERT_TRUE(a && b) << c;
            EXPECT_EQ(std::memcmp(a, b, sizeof(ImFontGlyph)), 0) << c << " at " << size;
        }
    }
    Width(*next.fonts, "升级", 20, true);
    Width(*next.fonts, "猫", 26);
    EXPECT_FALSE(next.fonts->NeedsRebuild());
    // More glyphs later in the same session go on top of the amended entry.
    Width(*next.fonts, "完成", 20, true);
    AddAndLay(*next.fonts, *next.atlas);
    next.fonts->SaveAddedGlyphs(true);
    EXPECT_EQ(Open(options_).fonts->BoldCjkGlyphs(), 4);
}

// An entry that changed since the atlas was made (here damaged) is not amended: it is left as it
// is (the next start refuses it and bakes), and nothing half written stays behind.
TEST_F(FontAtlasCacheTest, AnEntryChangedMeanwhileIsNotAmended) {
    Library first = Open(options_);
    Width(*first.fonts, "升级", 20, true);
    AddAndLay(*first.fonts, *first.atlas);
    const std::string path = FontAtlasCache(options_.cacheDirectory).PathFor(first.fonts->CacheKey());
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bytes[bytes.size() - 100] = static_cast<char>(bytes[bytes.size() - 100] ^ 0x5A);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    first.fonts->SaveAddedGlyphs(true);
    {
        std::ifstream in(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
    }
    for (const fs::path& entry : Entries())
        EXPECT_EQ(entry.extension(), ".bin") << entry;
    Library next = Open(options_);
    EXPECT_FALSE(next.fonts->FromCache());
    EXPECT_EQ(next.fonts->BoldCjkGlyphs(), 0);
}

} // namespace
} // namespace Quillon::Platform
