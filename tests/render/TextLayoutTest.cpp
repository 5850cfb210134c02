#include <gtest/gtest.h>

#include <imgui.h>

#include "platform/render/TextLayout.h"

namespace Quillon::Platform {
namespace {

// Fonts baked on the CPU only: layout needs glyph metrics, not a GPU.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        atlas_ = new ImFontAtlas();
        fonts_ = new FontLibrary(atlas_);
        FontOptions options;
        options.corpus = "狗狗训练中心升级完成收入提高了前厅等级！";
        options.regularSizes = {20};
        options.boldSizes = {20};
        ASSERT_TRUE(fonts_->Build(options));
    }
    static void TearDownTestSuite() {
        delete fonts_;
        delete atlas_;
    }

    static std::vector<std::string> Lines(const TextBlock& block) {
        std::vector<std::string> out;
        for (const TextLine& line : block.lines) {
            std::string text;
            for (const TextRun& run : line.runs)
                text += run.text;
            out.push_back(text);
        }
        return out;
    }

    static float Width(std::string_view text) { return TextLayout::Layout(*fonts_, text, Style(), 0).size.x; }
    static TextStyle Style() {
        TextStyle s;
        s.size = 20;
        return s;
    }

    static ImFontAtlas* atlas_;
    static FontLibrary* fonts_;
};
ImFontAtlas* TextLayoutTest::atlas_ = nullptr;
FontLibrary* TextLayoutTest::fonts_ = nullptr;

TEST_F(TextLayoutTest, RichTextTagsColourAndEmbolden) {
    TextStyle style = Style();
    style.colour = {1, 1, 1, 1};
    const auto chars = TextLayout::Parse("a<color=red>b<b>c</b></color><color=#00FF0080>d</color>", style);
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0].colour, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(chars[1].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_FALSE(chars[1].bold);
    EXPECT_TRUE(chars[2].bold);
    EXPECT_EQ(chars[2].colour, glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(chars[3].colour.a, 128 / 255.0f, 1e-6f);
}

TEST_F(TextLayoutTest, UnknownOrBrokenTagsStayAsText) {
    TextStyle style = Style();
    for (const char* text : {"<unknown>", "a < b", "<color=notacolour>x", "<size=big>y"}) {
        std::string shown;
        for (const auto& c : TextLayout::Parse(text, style))
            shown += static_cast<char>(c.c);
        EXPECT_EQ(shown, text);
    }
    style.richText = false;
    EXPECT_EQ(TextLayout::Parse("<b>x</b>", style).size(), 8u);
}

TEST_F(TextLayoutTest, ParsesColourForms) {
    const struct {
        const char* text;
        glm::vec4 colour;
    } cases[] = {{"#fff", {1, 1, 1, 1}},
                 {"#FF000080", {1, 0, 0, 128 / 255.0f}},
                 {"Red", {1, 0, 0, 1}},
                 {"#00ff00", {0, 1, 0, 1}},
                 {"orange", {1, 165 / 255.0f, 0, 1}}};
    for (const auto& c : cases) {
        glm::vec4 out;
        ASSERT_TRUE(TextLayout::ParseColour(c.text, out)) << c.text;
        EXPECT_EQ(out, c.colour) << c.text;
    }
    glm::vec4 out;
    for (const char* bad : {"", "#12", "#GGGGGG", "ultraviolet", "#1234567"})
        EXPECT_FALSE(TextLayout::ParseColour(bad, out));
}

TEST_F(TextLayoutTest, WrapsLatinAtSpacesAndChineseBetweenCharacters) {
    const float wordWidth = Width("Income Level");
    auto block = TextLayout::Layout(*fonts_, "Income Level Income Level", Style(), wordWidth + 5);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"Income Level", "Income Level"}));
    for (const TextLine& line : block.lines)
        EXPECT_LE(line.width, wordWidth + 5);

    const float cjk = Width("狗狗训练");
    block = TextLayout::Layout(*fonts_, "狗狗训练中心升级", Style(), cjk + 1);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"狗狗训练", "中心升级"}));
}

TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
    const float width = Width("升级完成");
    const auto block = TextLayout::Layout(*fonts_, "升级完成！收入", Style(), width + 1);
    ASSERT_GE(block.lines.size(), 2u);
    EXPECT_NE(Lines(block)[1].rfind("！", 0), 0u) << Lines(block)[1];
}

TEST_F(TextLayoutTest, AWordLongerThanTheBoxIsCutRatherThanLost) {
    const auto block = TextLayout::Layout(*fonts_, "Supercalifragilistic", Style(), Width("Super"));
    EXPECT_GT(block.lines.size(), 2u);
    std::string joined;
    for (const auto& l : Lines(block))
        joined += l;
    EXPECT_EQ(joined, "Supercalifragilistic");
}

TEST_F(TextLayoutTest, NewlinesAndEmptyLinesKeepTheirHeight) {
    const auto one = TextLayout::Layout(*fonts_, "a", Style(), 0);
    const auto three = TextLayout::Layout(*fonts_, "a\n\nb", Style(), 0);
    ASSERT_EQ(three.lines.size(), 3u);
    EXPECT_NEAR(three.size.y, one.size.y * 3, 0.5f);
}

TEST_F(TextLayoutTest, BestFitShrinksUntilTheTextFits) {
    TextStyle style = Style();
    style.size = 40;
    style.bestFit = true;
    style.minSize = 8;
    const float boxW = Width("Income Level") * 1.2f, boxH = 30;
    const auto block =
        TextLayout::Layout(*fonts_, "Income Level Income Level Income Level", style, boxW, boxH);
    EXPECT_LT(block.fontSize, 40.0f);
    EXPECT_LE(block.size.y, boxH + 0.5f);
    style.minSize = 30; // cannot fit: stops at the minimum
    EXPECT_EQ(
        TextLayout::Layout(*fonts_, "Income Level Income Level Income Level", style, boxW, boxH).fontSize,
        30.0f);
}

TEST_F(TextLayoutTest, CharactersMissingFromTheCorpusAreBakedOnTheNextRebuild) {
    EXPECT_FALSE(fonts_->NeedsRebuild());
    TextLayout::Layout(*fonts_, "猫", Style(), 0); // not in the corpus
    EXPECT_TRUE(fonts_->NeedsRebuild());
    ASSERT_TRUE(fonts_->Rebuild());
    EXPECT_TRUE(fonts_->Pick(20, false).font->FindGlyphNoFallback(0x732B));
    // A character no font has is given up on instead of rebuilding forever.
    TextLayout::Layout(*fonts_, "\xEE\x80\x80", Style(), 0); // U+E000, private use
    ASSERT_TRUE(fonts_->Rebuild());
    TextLayout::Layout(*fonts_, "\xEE\x80\x80", Style(), 0);
    EXPECT_FALSE(fonts_->NeedsRebuild());
}

// The bold CJK face is baked only for what bold text draws, and only for a CJK-script language;
// no font file bytes outlive the bake, and the atlas is left with no pointer to them.
TextStyle Style20() {
    TextStyle s;
    s.size = 20;
    return s;
}

// Text in a Latin-script language keeps its fonts small: no CJK face merged, glyph indexes no
// longer than the highest character baked; a CJK character drawn later comes with the next
// rebuild, and a full-width one (Droid's, not DejaVu's) too.
TEST(LatinOnlyFontsTest, TheCjkFaceJoinsOnlyWhenACharacterNeedsIt) {
    ImFontAtlas atlas;
    FontLibrary fonts(&atlas);
    FontOptions options;
    options.corpus = "Upgrade the Rest Area — ×2 income → 5/m";
    options.regularSizes = {20};
    options.boldSizes = {};
    ASSERT_TRUE(fonts.Build(options));
    const ImFont* latin = fonts.Pick(20, false).font;
    EXPECT_LT(latin->IndexLookup.Size, 0x2200);
    EXPECT_EQ(atlas.ConfigData.Size, 2); // DejaVu at 20 px and the debug font: no merged face
    EXPECT_FALSE(fonts.NeedsRebuild());

    TextLayout::Layout(fonts, "猫！", Style20(), 0);
    EXPECT_TRUE(fonts.NeedsRebuild());
    ASSERT_TRUE(fonts.Rebuild());
    const ImFont* both = fonts.Pick(20, false).font;
    EXPECT_TRUE(both->FindGlyphNoFallback(0x732B));
    EXPECT_TRUE(both->FindGlyphNoFallback(0xFF01));
    EXPECT_TRUE(both->FindGlyphNoFallback(0x2014)); // DejaVu's dash still there
    EXPECT_FALSE(fonts.NeedsRebuild());
}

TEST(BoldCjkFaceTest, BakedOnlyForDrawnBoldCharactersOfACjkLanguage) {
    ImFontAtlas atlas;
    FontLibrary fonts(&atlas);
    FontOptions options;
    options.corpus = "中文简体繁體升级";
    options.regularSizes = {20};
    options.boldSizes = {20};
    ASSERT_TRUE(fonts.Build(options));
    EXPECT_EQ(fonts.BoldCjkGlyphs(), 0);
    TextStyle bold;
    bold.size = 20;
    bold.bold = true;

    // A Latin-script language: bold CJK text (a language name) is drawn from Droid, and no
    // rebake is asked for.
    fonts.SetBoldCjk(false);
    TextLayout::Layout(fonts, "中文简体", bold, 0);
    EXPECT_FALSE(fonts.NeedsRebuild());
    EXPECT_TRUE(fonts.Pick(20, true).font->FindGlyphNoFallback(0x4E2D));

    // Switched to Chinese: what bold text draws is baked from the bold face at the next rebuild;
    // regular text never asks for it.
    fonts.SetBoldCjk(true);
    TextLayout::Layout(fonts, "繁體", Style20(), 0);
    EXPECT_FALSE(fonts.NeedsRebuild());
    TextLayout::Layout(fonts, "升级", bold, 0);
    EXPECT_TRUE(fonts.NeedsRebuild());
    ASSERT_TRUE(fonts.Rebuild());
    EXPECT_EQ(fonts.BoldCjkGlyphs(), 2);
    EXPECT_TRUE(fonts.Pick(20, true).font->FindGlyphNoFallback(0x5347));
    EXPECT_TRUE(fonts.Pick(20, true).font->FindGlyphNoFallback(0x4E2D)); // still there, from Droid
    // The atlas's copies of the font files are gone once it is built, pointers included.
    for (const ImFontConfig& cfg : atlas.ConfigData)
        EXPECT_EQ(cfg.FontData, nullptr);
    // A rebuild that does not come through the library must not read the freed bytes (the
    // sanitizer build reports it if it does); the library's own rebuild starts afresh anyway.
    EXPECT_FALSE(atlas.Build());

    // Back to a Latin-script language: the bold face's glyphs go at the next rebuild.
    fonts.SetBoldCjk(false);
    EXPECT_TRUE(fonts.NeedsRebuild());
    ASSERT_TRUE(fonts.Rebuild());
    EXPECT_EQ(fonts.BoldCjkGlyphs(), 0);
    EXPECT_TRUE(fonts.Pick(20, true).font->FindGlyphNoFallback(0x5347));
}

} // namespace
} // namespace Quillon::Platform
