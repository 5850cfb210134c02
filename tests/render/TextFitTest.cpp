// Every text of every panel and the HUD laid out with the game's real fonts (baked on the CPU, no
// window needed) in English and in simplified and traditional Chinese: each one fits its box at
// the size it is drawn at (nothing cut or spilling over its neighbours), and that size is still
// body text (36 canvas units), best fit included.
#include <gtest/gtest.h>

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "PanelTour.h"
#include "TestGame.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiTreeRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSizes.h"
#include "ui/kit/PanelKit.h"

namespace Quillon {
namespace {

using Platform::TextBlock;
using Platform::TextLayout;
using Platform::TextStyle;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TextFitTest : public ::testing::TestWithParam<SystemLanguage> {
protected:
    static void SetUpTestSuite() {
        atlas_ = new ImFontAtlas();
        fonts_ = new Platform::FontLibrary(atlas_);
        Platform::FontOptions options;
        options.corpus =
            ReadFile(std::filesystem::path(QUILLON_CONTENT_DIR) / "JsonData" / "Localization.json") +
            "0123456789KMB/m%→";
        // Canvas units are the pixels here; layout scales from the nearest larger baked size.
        options.regularSizes = {36, 48, 64};
        options.boldSizes = {36, 48, 64};
        ASSERT_TRUE(fonts_->Build(options));
    }
    static void TearDownTestSuite() {
        delete fonts_;
        delete atlas_;
    }

    // Lays out every text shown now; keeps the first sighting of each that overflows or ends up
    // under the body size.
    void Check(const std::string& where) {
        for (const Platform::UiTextSize& t : Platform::MeasureUiSizes(game.game().scene()).texts) {
            if (!t.source || problems.count(t.path)) continue;
            const TextStyle style =
                Platform::UiTextStyle(*t.source, t.box.y > 0 ? t.size / Floor(*t.source) : 1.0f);
            const TextBlock block = TextLayout::Layout(*fonts_, t.text, style, t.box.x, t.box.y);
            const float drawn = block.fontSize > 0.0f ? block.fontSize : style.size;
            std::ostringstream problem;
            if (block.size.x > t.box.x + 2.0f || block.size.y > t.box.y + 2.0f)
                problem << "spills: " << block.size.x << "x" << block.size.y << " in " << t.box.x << "x"
                        << t.box.y;
            if (drawn + 0.01f < std::min(PanelKit::kMinBodyText, t.source->fontSize))
                problem << (problem.tellp() > 0 ? ", " : "") << "drawn at " << drawn;
            if (problem.tellp() > 0) problems[t.path] = "(" + where + ") \"" + t.text + "\" " + problem.str();
        }
    }
    void ExpectNoProblems() const {
        std::ostringstream list;
        for (const auto& [path, problem] : problems)
            list << "  " << path << " " << problem << "\n";
        EXPECT_TRUE(problems.empty()) << problems.size() << " texts do not fit:\n" << list.str();
    }
    static float Floor(const Platform::Text& text) {
        return text.bestFit ? std::min(text.fontSize, text.minFontSize) : text.fontSize;
    }

    static ImFontAtlas* atlas_;
    static Platform::FontLibrary* fonts_;
    Testing::TestGame game;
    Testing::PanelTour tour{game};
    std::map<std::string, std::string> problems;
};
ImFontAtlas* TextFitTest::atlas_ = nullptr;
Platform::FontLibrary* TextFitTest::fonts_ = nullptr;

TEST_P(TextFitTest, EveryTextFitsItsBoxAtBodySize) {
    const auto check = [this](const std::string& where) { Check(where); };
    tour.Start(GetParam(), check);
    tour.Walk(check);
    ExpectNoProblems();
}

// The first-run guide's lines, step by step as a new player taps through them.
TEST_P(TextFitTest, TheGuidesTextsFitTheirBoxes) {
    game.Open();
    GameEntry::Localization()->ChangeLanguage(GetParam());
    game.Run(3.1);
    for (int tap = 0; tap < 60 && !game.GuideComplete(); ++tap) {
        Check("guide, tap " + std::to_string(tap));
        game.GuideTap();
    }
    EXPECT_TRUE(game.GuideComplete());
    ExpectNoProblems();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest,
                         ::testing::Values(SystemLanguage::English, SystemLanguage::ChineseSimplified,
                                           SystemLanguage::ChineseTraditional),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
} // namespace Quillon
