#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <imgui.h>

#include "RenderTestSupport.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace Quillon::Platform {
namespace {

// Fonts on the CPU only: the atlas keeps its picture, and the patches an addition hands out are
// copied into it the way the renderer copies them into the texture.
struct Fonts {
    std::unique_ptr<ImFontAtlas> atlas = std::make_unique<ImFontAtlas>();
    std::unique_ptr<FontLibrary> library = std::make_unique<FontLibrary>(atlas.get());

    explicit Fonts(const std::string& corpus, std::vector<float> regular = {20, 26},
                   std::vector<float> bold = {20, 34}) {
        FontOptions options;
        options.corpus = corpus;
        options.regularSizes = std::move(regular);
        options.boldSizes = std::move(bold);
        EXPECT_TRUE(library->Build(options));
    }
    void Draw(std::string_view text, bool bold, float size = 20) {
        TextStyle style;
        style.size = size;
        style.bold = bold;
        TextLayout::Layout(*library, text, style, 0);
    }
    // Adds what was drawn; the number of patches, -1 when nothing was added.
    int Add() {
        std::vector<AtlasPatch> patches;
        if (!library->AddNewGlyphs(patches)) return -1;
        for (const AtlasPatch& p : patches) {
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x + p.width, atlas->TexWidth);
            EXPECT_LE(p.y + p.height, atlas->TexHeight);
            for (int row = 0; row < p.height; ++row) {
                std::memcpy(atlas->TexPixelsAlpha8 + static_cast<size_t>(p.y + row) * atlas->TexWidth + p.x,
                            p.pixels.data() + static_cast<size_t>(row) * p.width,
                            static_cast<size_t>(p.width));
            }
        }
        return static_cast<int>(patches.size());
    }
    // A glyph's coverage as its UVs cut it out of the atlas picture.
    std::vector<unsigned char> Pixels(const ImFontGlyph& g) const {
        const int x0 = static_cast<int>(std::lround(g.U0 * atlas->TexWidth));
        const int y0 = static_cast<int>(std::lround(g.V0 * atlas->TexHeight));
        const int x1 = static_cast<int>(std::lround(g.U1 * atlas->TexWidth));
        const int y1 = static_cast<int>(std::lround(g.V1 * atlas->TexHeight));
        std::vector<unsigned char> out;
        for (int y = y0; y < y1; ++y)
            out.insert(out.end(), atlas->TexPixelsAlpha8 + static_cast<size_t>(y) * atlas->TexWidth + x0,
                       atlas->TexPixelsAlpha8 + static_cast<size_t>(y) * atlas->TexWidth + x1);
        return out;
    }
};

// A character drawn in bold (from the bold CJK face) or drawn at all for the first time (not in
// the texts) is added without a rebake, and looks and measures exactly as a bake makes it.
TEST(FontGlyphAddition, AddedGlyphsAreTheGlyphsABakeMakes) {
    Fonts added("升级完成收入");
    EXPECT_FALSE(added.library->NeedsRebuild());
    added.Draw("升级", true);    // bold: asks for the bold CJK face
    added.Draw("猫狗 Ω", false); // not in the texts: every font needs them
    EXPECT_TRUE(added.library->NeedsRebuild());
    EXPECT_FALSE(added.library->NeedsRebake());
    const int freeBefore = added.library->FreeRows();
    EXPECT_GT(added.Add(), 0);
    EXPECT_FALSE(added.library->NeedsRebuild());
    EXPECT_LT(added.library->FreeRows(), freeBefore);
    EXPECT_EQ(added.library->BoldCjkGlyphs(), 2);

    // The same characters baked the usual way, in one bake (of the same sizes: a rebake keeps
    // the sizes drawn at).
    Fonts baked("升级完成收入猫狗 Ω");
    for (float size : {20.0f, 26.0f})
        baked.Draw("A", false, size);
    for (float size : {20.0f, 34.0f})
        baked.Draw("升级", true, size);
    ASSERT_TRUE(baked.library->Rebuild());
    EXPECT_EQ(baked.library->BoldCjkGlyphs(), 2);

    for (const auto& [size, bold] : {std::pair{20.0f, false}, {26.0f, false}, {20.0f, true}, {34.0f, true}}) {
        const ImFont* a = added.library->Pick(size, bold).font;
        const ImFont* b = baked.library->Pick(size, bold).font;
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->Glyphs.Size, b->Glyphs.Size) << size << (bold ? " bold" : "");
        for (const char* text : {"升", "级", "猫", "狗", "Ω", "A", "完"}) {
            size_t at = 0;
            const auto c = static_cast<ImWchar>(Utf8::Next(text, at));
            const ImFontGlyph* ga = a->FindGlyphNoFallback(c);
            const ImFontGlyph* gb = b->FindGlyphNoFallback(c);
            ASSERT_TRUE(ga && gb) << text << " at " << size;
            EXPECT_EQ(ga->AdvanceX, gb->AdvanceX) << text << " at " << size;
            EXPECT_EQ(ga->X0, gb->X0) << text << " at " << size;
            EXPECT_EQ(ga->Y0, gb->Y0) << text << " at " << size;
            EXPECT_EQ(ga->X1, gb->X1) << text << " at " << size;
            EXPECT_EQ(ga->Y1, gb->Y1) << text << " at " << size;
            EXPECT_EQ(added.Pixels(*ga), baked.Pixels(*gb)) << text << " at " << size;
        }
        // The tab glyph (the space's, four times wider) is kept once, after the added glyphs.
        EXPECT_EQ(a->Glyphs.back().Codepoint, static_cast<unsigned>('\t'));
        EXPECT_EQ(a->GetCharAdvance('\t'), b->GetCharAdvance('\t'));
    }
}

// Drawing the same characters again asks for nothing; a character no face has is given up on.
TEST(FontGlyphAddition, NothingIsAddedTwiceAndMissingCharactersAreGivenUp) {
    Fonts fonts("升级");
    fonts.Draw("升级猫", true);
    EXPECT_GT(fonts.Add(), 0);
    fonts.Draw("升级猫", true);
    EXPECT_FALSE(fonts.library->NeedsRebuild());
    EXPECT_EQ(fonts.Add(), -1);

    fonts.Draw("\xEE\x80\x80", false); // U+E000, private use: in no face
    EXPECT_TRUE(fonts.library->NeedsRebuild());
    fonts.Add();
    EXPECT_FALSE(fonts.library->NeedsRebuild());
    fonts.Draw("\xEE\x80\x80", false);
    EXPECT_FALSE(fonts.library->NeedsRebuild());
}

// A Latin-script language bakes DejaVu alone; a character only Droid has is looked for there
// when glyphs are next added, and bold CJK text keeps Droid's glyphs (no bold CJK face).
TEST(FontGlyphAddition, ALatinAtlasTakesDroidGlyphsWhenNeeded) {
    Fonts fonts("Upgrade the Rest Area");
    fonts.library->SetBoldCjk(false);
    fonts.Draw("中文", true);
    fonts.Draw("猫", false);
    EXPECT_FALSE(fonts.library->NeedsRebake());
    EXPECT_GT(fonts.Add(), 0);
    EXPECT_EQ(fonts.library->BoldCjkGlyphs(), 0);
    EXPECT_FALSE(fonts.library->NeedsRebuild());
    for (float size : {20.0f, 26.0f})
        EXPECT_TRUE(fonts.library->Pick(size, false).font->FindGlyphNoFallback(0x732B));
    EXPECT_TRUE(fonts.library->Pick(34, true).font->FindGlyphNoFallback(0x4E2D));
}

// A size first drawn after the start is added as a font of its own, as a bake of that size
// makes it, without a rebake (here: a small size, which fits under the large baked ones).
TEST(FontGlyphAddition, ANewSizeIsAddedAsAFontOfItsOwn) {
    const auto onlyLarge = [](Fonts& fonts) {
        fonts.Draw("A", false, 40);
        fonts.Draw("升级", true, 40);
        ASSERT_TRUE(fonts.library->DropUnusedSizes());
        ASSERT_TRUE(fonts.library->Rebuild());
    };
    Fonts added("升级完成收入", {10, 40}, {40});
    onlyLarge(added);
    ASSERT_EQ(added.library->BakedSizes(false), (std::vector<float>{40}));
    added.Draw("A", false, 10); // drawn from the 40 px font until added
    EXPECT_TRUE(added.library->NeedsRebuild());
    EXPECT_FALSE(added.library->NeedsRebake());
    EXPECT_GT(added.Add(), 0);
    ASSERT_FALSE(added.library->NeedsRebake()) << "no room: " << added.library->FreeRows() << " rows";
    EXPECT_FALSE(added.library->NeedsRebuild());
    EXPECT_EQ(added.library->BakedSizes(false), (std::vector<float>{40, 10}));

    Fonts baked("升级完成收入", {10, 40}, {40}); // a first start bakes every size
    ASSERT_EQ(baked.library->BakedSizes(false), (std::vector<float>{10, 40}));
    const ImFont* a = added.library->Pick(10, false).font;
    const ImFont* b = baked.library->Pick(10, false).font;
    ASSERT_TRUE(a && b && a != added.library->Pick(40, false).font);
    EXPECT_EQ(a->FontSize, b->FontSize);
    EXPECT_EQ(a->Ascent, b->Ascent);
    EXPECT_EQ(a->Descent, b->Descent);
    EXPECT_EQ(a->Glyphs.Size, b->Glyphs.Size);
    for (const ImFontGlyph& gb : b->Glyphs) {
        const ImFontGlyph* ga = a->FindGlyphNoFallback(static_cast<ImWchar>(gb.Codepoint));
        ASSERT_TRUE(ga) << gb.Codepoint;
        EXPECT_EQ(ga->AdvanceX, gb.AdvanceX) << gb.Codepoint;
        EXPECT_EQ(ga->X0, gb.X0) << gb.Codepoint;
        EXPECT_EQ(ga->Y1, gb.Y1) << gb.Codepoint;
        EXPECT_EQ(added.Pixels(*ga), baked.Pixels(gb)) << gb.Codepoint;
    }
    EXPECT_EQ(a->Glyphs.back().Codepoint, static_cast<unsigned>('\t'));
    // Its config is the atlas's, and every font still points at its own.
    for (const ImFont* font : added.atlas->Fonts) {
        EXPECT_GE(font->ConfigData, added.atlas->ConfigData.begin());
        EXPECT_LT(font->ConfigData, added.atlas->ConfigData.end());
        EXPECT_EQ(font->ConfigData->DstFont, font);
    }
}

// When the free rows are used up, the glyphs that do not fit are not half added: the atlas is
// rebaked whole, with every character asked for.
TEST(FontGlyphAddition, WithoutRoomTheAtlasIsRebakedWithEverything) {
    Fonts fonts("升级");
    std::string all;
    bool outOfRoom = false;
    for (char32_t first = 0x4E00; first < 0x4E00 + 4000 && !outOfRoom; first += 400) {
        std::string chunk;
        for (char32_t c = first; c < first + 400; ++c)
            Utf8::Append(chunk, c);
        all += chunk;
        fonts.Draw(chunk, true, 34);
        fonts.Draw(chunk, false, 26);
        const int patches = fonts.Add();
        outOfRoom = fonts.library->NeedsRebake();
        if (!outOfRoom) {
            EXPECT_GT(patches, 0);
        }
    }
    ASSERT_TRUE(outOfRoom) << "4000 characters at four sizes fit in the free rows";
    ASSERT_TRUE(fonts.library->Rebuild());
    EXPECT_FALSE(fonts.library->NeedsRebuild());
    size_t at = 0;
    while (at < all.size()) {
        const auto c = static_cast<ImWchar>(Utf8::Next(all, at));
        ASSERT_TRUE(fonts.library->Pick(26, false).font->FindGlyphNoFallback(c)) << c;
        ASSERT_TRUE(fonts.library->Pick(34, true).font->FindGlyphNoFallback(c)) << c;
    }
}

// In the window: bold Chinese first shows as emboldened Droid, and from the next frame as the
// bold face, copied into the texture where the atlas put it. The picture is the one a whole
// rebake gives.
TEST(FontGlyphAdditionWindow, AddedGlyphsShowAsARebakeDrawsThem) {
    const auto frame = [](Renderer& r) {
        r.PollEvents();
        r.BeginFrame();
        TextStyle style;
        style.size = 44;
        style.bold = true;
        r.Ui().DrawText("升级完成", {20, 20, 600, 120}, style);
        r.RenderFrame();
        return r.CaptureFrame();
    };
    RendererOptions options = Testing::SampleOptions();
    options.ui.fonts.corpus = "升级完成";
    options.ui.fonts.boldSizes = {44};
    const auto differing = [](const PixelImage& a, const PixelImage& b) {
        int count = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 640; ++x)
                count += std::memcmp(a.At(x, y), b.At(x, y), 3) != 0;
        return count;
    };

    PixelImage emboldened, added;
    {
        auto r = Testing::OpenRenderer(options);
        ASSERT_TRUE(r);
        r->World().SetClearColour({0, 0, 0, 1});
        emboldened = frame(*r);
        added = frame(*r);
        EXPECT_GT(r->Ui().Fonts().LastAddSeconds(), 0.0);
        EXPECT_FALSE(r->Ui().Fonts().NeedsRebuild());
    }
    EXPECT_GT(differing(emboldened, added), 200) << "the bold face did not replace Droid's glyphs";

    PixelImage rebaked;
    {
        auto r = Testing::OpenRenderer(options);
        ASSERT_TRUE(r);
        r->World().SetClearColour({0, 0, 0, 1});
        frame(*r);
        r->Ui().AddFontCorpus("猫"); // texts of another language: the next frame but one rebakes
        frame(*r);
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // rebakes wait a moment
        rebaked = frame(*r);
        EXPECT_EQ(r->Ui().Fonts().BoldCjkGlyphs(), 4);
        EXPECT_EQ(r->Ui().Fonts().LastAddSeconds(), 0.0);
    }
    EXPECT_EQ(differing(added, rebaked), 0);
}

} // namespace
} // namespace Quillon::Platform
