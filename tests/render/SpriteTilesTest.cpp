/*
 * Draws the same sprites from a whole sheet and from separate tile files and checks that the
 * pictures agree. The helpers write two atlases with the same pixels, "Whole" and "Tiled", into a
 * folder of the test's own, then draw both in one frame at different heights and compare the two
 * bands. Other tests spoil or delete files between writing and drawing to see the fallback to the
 * sheet, or step the tile cache frame by frame. The last test opens no renderer and compares the
 * generated tile files with their sheets byte by byte.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "platform/engine/Log.h"
#include "platform/render/SpriteTiles.h"

namespace Quillon::Platform {
namespace {

namespace fs = std::filesystem;
using Testing::OpenRenderer;
using Testing::OutputDir;
using Testing::SampleOptions;

constexpr int kPad = 2; // extruded edge pixels around each sprite, as the atlas tool packs them

// Two 32x32 sprites with detail everywhere (so a texel off shows), packed the way the atlas tool
// packs them: "Dots" at (2, 2) and the nine-slice "Frame" at (38, 2) in an 72x36 sheet.
PixelImage Sprite(int seed) {
    PixelImage image;
    image.width = image.height = 32;
    image.rgba.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint8_t* p = image.At(x, y);
            // Red follows the column and green the row, so a shift either way changes the colour.
            // The cast wraps large values: x = 31 with seed 40 gives 288, stored as 32.
            p[0] = static_cast<std::uint8_t>(x * 8 + seed);
            p[1] = static_cast<std::uint8_t>(y * 8);
            p[2] = static_cast<std::uint8_t>(((x / 4 + y / 4) % 2) * 200 + seed);
            p[3] = 255;
        }
    }
    return image;
}

void Blit(PixelImage& sheet, const PixelImage& sprite, int atX, int atY) {
    // Runs kPad pixels past each side, and the clamp below repeats the nearest edge pixel there.
    // The sprite's corner must therefore lie at least kPad from the sheet's edges, or the writes
    // fall outside it.
    for (int y = -kPad; y < sprite.height + kPad; ++y)
        for (int x = -kPad; x < sprite.width + kPad; ++x) {
            const std::uint8_t* from =
                sprite.At(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
            std::copy(from, from + 4, sheet.At(atX + x, atY + y));
        }
}

struct Sheet {
    std::string directory;
    // The seeds shift red and blue by 40 between the two, so a sprite drawn from the other's tile
    // would show up in a comparison.
    PixelImage dots = Sprite(0), frame = Sprite(40);
};

// Writes the sheet as atlas `name`; `tiles` (when set) names its tile folder in the table and
// the tiles are written there.
void WriteAtlas(const Sheet& s, const std::string& name, const std::string& tiles = {}) {
    PixelImage sheet;
    // Two sprites side by side, each with padding on both sides: 2 * (2+32+2) = 72 wide and 2+32+2
    // = 36 high.
    sheet.width = 72;
    sheet.height = 36;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    Blit(sheet, s.dots, 2, 2);
    Blit(sheet, s.frame, 38, 2);
    // A failed ASSERT leaves only this function, which must return void for it to compile; the
    // calling test runs on with the failure recorded.
    ASSERT_TRUE(sheet.WritePng(s.directory + "/" + name + ".png"));
    nlohmann::json table = {
        {"width", 72},
        {"height", 36},
        {"sprites",
         {{"Dots", {{"x", 2}, {"y", 2}, {"w", 32}, {"h", 32}}},
          {"Frame", {{"x", 38}, {"y", 2}, {"w", 32}, {"h", 32}, {"border", {8, 8, 8, 8}}}}}}};
    if (!tiles.empty()) {
        table["tiles"] = tiles;
        fs::create_directories(s.directory + "/" + tiles);
        // A tile is named after the left and top of its sprite's rectangle in the sheet, and holds
        // the bare 32x32 sprite without the padding.
        ASSERT_TRUE(s.dots.WritePng(s.directory + "/" + tiles + "/2_2.png"));
        ASSERT_TRUE(s.frame.WritePng(s.directory + "/" + tiles + "/38_2.png"));
    }
    // The temporary stream closes at the end of this statement, so the table is fully written
    // before anything loads it.
    std::ofstream(s.directory + "/" + name + ".json") << table.dump();
}

Sheet WriteSheets(const std::string& folder) {
    Sheet s;
    s.directory = (OutputDir() / folder).string();
    // Clears what an earlier run left, so a stale tile cannot stand in for one that should be
    // missing.
    fs::remove_all(s.directory);
    fs::create_directories(s.directory);
    WriteAtlas(s, "Whole");
    WriteAtlas(s, "Tiled", "Tiled");
    return s;
}

// Every way the game draws a sprite: stretched, greyed, filled part way, as nine slices.
void DrawEveryWay(UiRenderer& ui, const SpriteAtlas& atlas, float top) {
    // Everything drawn here stays within 100 units below `top`, so calls at 0 and 200 fill
    // separate bands that can be compared over a height of 100.
    ui.DrawSprite(atlas, "Dots", {0, top, 100, 100});
    ImageStyle grey;
    grey.greyscale = true;
    ui.DrawSprite(atlas, "Dots", {110, top, 70, 45}, grey);
    ImageStyle ring;
    ring.fill = FillSpec{FillMethod::Radial360, 0, true, 0.6f};
    ui.DrawSprite(atlas, "Dots", {190, top, 100, 100}, ring);
    ui.DrawSprite(atlas, "Frame", {300, top, 400, 90});
}

// One frame of UI over black, and the picture.
PixelImage DrawFrame(Renderer& r, const std::function<void(UiRenderer&)>& draw) {
    // With the ground hidden and the clear colour black, any pixel that is not black comes from
    // the UI, which is what Blank relies on.
    GroundSettings noGround;
    noGround.visible = false;
    r.World().SetGround(noGround);
    r.World().SetClearColour({0, 0, 0, 1});
    r.PollEvents();
    r.BeginFrame();
    draw(r.Ui());
    r.RenderFrame();
    return r.CaptureFrame();
}

// Largest difference of any channel between two bands of `shot` of the same height.
int BandDifference(const PixelImage& shot, int topA, int topB, int height) {
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < shot.width; ++x)
            for (int c = 0; c < 4; ++c)
                worst = std::max(worst, std::abs(shot.At(x, topA + y)[c] - shot.At(x, topB + y)[c]));
    return worst;
}

bool Blank(const PixelImage& shot, int top, int height) {
    for (int y = top; y < top + height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.At(x, y)[0] || shot.At(x, y)[1] || shot.At(x, y)[2]) return false;
    return true;
}

TEST(SpriteTiles, ATiledAtlasDrawsWhatItsSheetDrawsAndLoadsOnlyTheTilesDrawn) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    const Sheet sheet = WriteSheets("tiles-same");
    r->Ui().SetAtlasDirectory(sheet.directory);
    r->Ui().PrefetchAtlas("Tiled"); // the worker reads no sheet for a tiled atlas
    const SpriteAtlas* whole = r->Ui().LoadAtlas("Whole");
    const SpriteAtlas* tiled = r->Ui().LoadAtlas("Tiled");
    ASSERT_TRUE(whole && tiled);
    EXPECT_FALSE(whole->DrawsFromTiles());
    EXPECT_TRUE(tiled->DrawsFromTiles());
    // Loading the atlas reads no tile yet; the first draw of a sprite does.
    EXPECT_EQ(tiled->TilesLoaded(), 0u);

    const PixelImage one = DrawFrame(*r, [&](UiRenderer& ui) {
        ui.DrawSprite(*tiled, "Dots", {0, 0, 64, 64});
    });
    EXPECT_EQ(tiled->TilesLoaded(), 1u); // "Frame" not drawn: not loaded

    const PixelImage shot = DrawFrame(*r, [&](UiRenderer& ui) {
        DrawEveryWay(ui, *whole, 0);
        DrawEveryWay(ui, *tiled, 200);
    });
    // Two empty bands would also match, so the reference band must first be shown to hold
    // something.
    EXPECT_FALSE(Blank(shot, 0, 100));
    EXPECT_LE(BandDifference(shot, 0, 200, 100), 1);
    // "Dots" is drawn three more ways here but its tile counts once; only "Frame" is added.
    EXPECT_EQ(tiled->TilesLoaded(), 2u);
}

TEST(SpriteTiles, ATileGoesWhenNotDrawnForAWhileAndComesBackWhenDrawn) {
    // Declared before `tiles`, so it is destroyed after them and outlives the textures they hold.
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    const Sheet sheet = WriteSheets("tiles-keep");
    SpriteTiles tiles(sheet.directory + "/Tiled");
    // The rectangle as the table gives it, x, y, width, height; its corner leads to the file
    // 2_2.png.
    const glm::ivec4 dots(2, 2, 32, 32);
    const Texture* first = tiles.Get(dots);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 32);
    EXPECT_EQ(tiles.Get(dots), first); // loaded once
    // The limit is inclusive: after exactly kKeepFrames steps without a Get the tile is still
    // held, and one step more drops it. The Get between the two loops starts the count again,
    // otherwise the second loop would already lose the tile.
    for (std::uint64_t i = 0; i < SpriteTiles::kKeepFrames; ++i)
        tiles.NextFrame();
    EXPECT_EQ(tiles.Loaded(), 1u);
    tiles.Get(dots); // drawn again: kept for another while
    for (std::uint64_t i = 0; i < SpriteTiles::kKeepFrames; ++i)
        tiles.NextFrame();
    EXPECT_EQ(tiles.Loaded(), 1u);
    tiles.NextFrame();
    EXPECT_EQ(tiles.Loaded(), 0u);
    EXPECT_TRUE(tiles.Get(dots));
    EXPECT_EQ(tiles.Loaded(), 1u);
}

// A tile that cannot be used costs nothing but one error: the atlas draws from its whole sheet
// from then on, and the picture is the same.
TEST(SpriteTiles, ABrokenTileFallsBackToTheWholeSheet) {
    struct Case {
        const char* what;
        // Receives the path of the tile file and damages it on disk before the atlas is loaded.
        std::function<void(const std::string& tile)> spoil;
    };
    const Case cases[] = {
        {"missing", [](const std::string& tile) { fs::remove(tile); }},
        {"not a picture",
         [](const std::string& tile) { std::ofstream(tile, std::ios::trunc) << "not a png"; }},
        {"cut short",
         [](const std::string& tile) {
             const auto size = fs::file_size(tile);
             fs::resize_file(tile, size / 2);
         }},
        {"another size",
         [](const std::string& tile) {
             // A valid picture that decodes without trouble, but 16x16 where the table says 32x32,
             // so only a comparison of sizes can turn it down.
             PixelImage small;
             small.width = small.height = 16;
             small.rgba.assign(16 * 16 * 4, 255);
             ASSERT_TRUE(small.WritePng(tile));
         }},
    };
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The index comes from the address of `c` within the array, so the loop must bind by
        // reference; a copy would have an unrelated address.
        const Sheet sheet = WriteSheets(std::string("tiles-broken-") + std::to_string(&c - cases));
        // Only the tile of "Dots" is spoilt. "Frame" keeps a good one, yet the atlas as a whole
        // stops drawing from tiles.
        c.spoil(sheet.directory + "/Tiled/2_2.png");
        r->Ui().SetAtlasDirectory(sheet.directory);
        const SpriteAtlas* whole = r->Ui().LoadAtlas("Whole");
        const SpriteAtlas* tiled = r->Ui().LoadAtlas("Tiled");
        ASSERT_TRUE(whole && tiled);
        // Starts after both atlases are loaded, so the error found below was logged while drawing:
        // a bad tile is noticed at its first use.
        LogCapture log;
        const PixelImage shot = DrawFrame(*r, [&](UiRenderer& ui) {
            DrawEveryWay(ui, *whole, 0);
            DrawEveryWay(ui, *tiled, 200);
        });
        EXPECT_LE(BandDifference(shot, 0, 200, 100), 1);
        EXPECT_FALSE(tiled->DrawsFromTiles());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "drawing from")) << c.what;
        // LoadAtlas keeps atlases by name: the next case's folder needs other names.
        r.reset();
        // Opened only after the old one is gone, so this test never holds two renderers at once.
        r = OpenRenderer(SampleOptions());
        ASSERT_TRUE(r);
    }
}

TEST(SpriteTiles, ATileAndItsSheetBothMissingDrawNothingAndSayItOnce) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    const Sheet sheet = WriteSheets("tiles-none");
    fs::remove(sheet.directory + "/Tiled/2_2.png");
    r->Ui().SetAtlasDirectory(sheet.directory);
    const SpriteAtlas* tiled = r->Ui().LoadAtlas("Tiled");
    ASSERT_TRUE(tiled);
    // Deleted only after the atlas has loaded, so the missing sheet is met when the fallback needs
    // it during drawing.
    fs::remove(sheet.directory + "/Tiled.png");
    LogCapture log;
    PixelImage shot;
    // Three frames, so a fallback retried on each draw would be logged three times instead of
    // once. `shot` keeps the last frame, which shows that "Frame" still draws after the fallback
    // for "Dots" has failed.
    for (int frame = 0; frame < 3; ++frame)
        shot = DrawFrame(*r, [&](UiRenderer& ui) {
            ui.DrawSprite(*tiled, "Dots", {0, 0, 100, 100});
            ui.DrawSprite(*tiled, "Frame", {0, 200, 300, 90});
        });
    EXPECT_TRUE(Blank(shot, 0, 100));
    EXPECT_FALSE(Blank(shot, 200, 90)); // its own tile is fine
    int fallBacks = 0;
    for (const LogRecord& record : log.Records())
        fallBacks += record.message.find("drawing from") != std::string::npos;
    EXPECT_EQ(fallBacks, 1);
}

TEST(SpriteTiles, ATileFolderThatIsNotAPlainNameIsNotUsed) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    Sheet sheet = WriteSheets("tiles-path");
    // The tiles really are written to that other folder, so the atlas turns them down for the
    // folder's name and not because they are missing. The atlas itself still loads.
    WriteAtlas(sheet, "Escaping", "../tiles-same/Tiled");
    r->Ui().SetAtlasDirectory(sheet.directory);
    const SpriteAtlas* atlas = r->Ui().LoadAtlas("Escaping");
    ASSERT_TRUE(atlas);
    EXPECT_FALSE(atlas->DrawsFromTiles());
}

// The build's tiled atlases: every sprite has its tile, each tile is exactly its rectangle of
// the sheet, and no tile of an earlier build is left over.
TEST(SpriteTiles, TheGeneratedTilesAreTheirSheetsRectangles) {
    const fs::path atlases = OutputDir().parent_path().parent_path().parent_path() / "assets" / "atlases";
    if (!fs::exists(atlases / "IconAtlas.json")) GTEST_SKIP() << "the generated atlases are not built";
    for (const char* name : {"IconAtlas", "BIconAtlas"}) {
        SCOPED_TRACE(name);
        std::ifstream in(atlases / (std::string(name) + ".json"));
        const nlohmann::json table = nlohmann::json::parse(in);
        ASSERT_EQ(table.value("tiles", ""), name);
        const std::optional<PixelImage> sheet =
            PixelImage::Load((atlases / (std::string(name) + ".png")).string());
        ASSERT_TRUE(sheet);
        std::set<std::string> expected;
        for (const auto& [sprite, rect] : table["sprites"].items()) {
            const int x = rect["x"], y = rect["y"], w = rect["w"], h = rect["h"];
            const std::string file = std::to_string(x) + "_" + std::to_string(y) + ".png";
            // Sprites with the same corner share one file name, so a repeat is passed over once
            // its tile has been compared.
            if (!expected.insert(file).second) continue;
            const std::optional<PixelImage> tile = PixelImage::Load((atlases / name / file).string());
            ASSERT_TRUE(tile) << sprite;
            ASSERT_EQ(tile->width, w);
            ASSERT_EQ(tile->height, h);
            // Compared row by row because the sheet's rows are longer than the tile's. The size
            // checks above must come first, as w * 4 bytes are read from each tile row.
            for (int row = 0; row < h; ++row)
                ASSERT_TRUE(std::equal(tile->At(0, row), tile->At(0, row) + w * 4, sheet->At(x, y + row)))
                    << sprite << " row " << row;
        }
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(atlases / name))
            found.insert(entry.path().filename().string());
        // Each expected file has already been loaded above, so a difference here means an extra
        // file in the folder.
        EXPECT_EQ(found, expected);
    }
}

} // namespace
} // namespace Quillon::Platform
