#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>
#include <imgui.h>

#include "RenderTestSupport.h"
#include "platform/render/UiOutlineShader.h"

namespace Quillon::Platform {
namespace {

using Testing::OpenRenderer;
using Testing::OutputDir;
using Testing::SampleOptions;

ImU32 Col(const glm::vec4& c, float alpha) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

// An outlined text drawn the plain way: a copy of the whole text at every offset of a ring
// around it, in the outline's colour, then the text over them.
void DrawWithCopies(UiRenderer& ui, const std::string& text, const UiRect& box, const TextStyle& style) {
    const TextBlock block = ui.LayoutText(text, style, box.w, box.h);
    ImDrawList* list = ImGui::GetBackgroundDrawList();
    const int steps = style.outlineWidth > 2.0f ? 16 : 8;
    for (const TextLine& line : block.lines) {
        const float left = std::round(box.x), top = std::round(box.y + line.top);
        for (const TextRun& run : line.runs) {
            const glm::vec2 at(left + run.x, top + std::round(run.y));
            const char* begin = run.text.data();
            const char* end = begin + run.text.size();
            for (int i = 0; i < steps; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
                const glm::vec2 p = at + glm::vec2(std::cos(a), std::sin(a)) * style.outlineWidth;
                list->AddText(run.font, run.size, ImVec2(p.x, p.y), Col(style.outlineColour, style.alpha),
                              begin, end);
            }
            list->AddText(run.font, run.size, ImVec2(at.x, at.y), Col(run.colour, style.alpha), begin, end);
        }
    }
}

struct OutlineCase {
    const char* name;
    std::string text;
    float size;
    float outlineWidth;
    glm::vec4 fill;
    glm::vec4 outline;
    float alpha = 1.0f;
    float radians = 0.0f; // the label turned about its box's centre
    bool clipped = false; // a clip rectangle through the middle of the label
};

struct Region {
    int x, y, w, h;
};

// The largest difference of any channel between two same-sized regions of a picture, and how
// many pixels of the first differ from the background (so that a label drawn by neither way
// does not pass).
struct Comparison {
    int largest = 0;
    int differing = 0; // pixels more than 24 apart
    int inked = 0;     // pixels of the first region not the background's colour
};

Comparison Compare(const PixelImage& shot, Region a, Region b, const std::uint8_t* background) {
    Comparison c;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const std::uint8_t* p = shot.At(a.x + x, a.y + y);
            const std::uint8_t* q = shot.At(b.x + x, b.y + y);
            int d = 0, ink = 0;
            for (int k = 0; k < 3; ++k) {
                d = std::max(d, std::abs(p[k] - q[k]));
                ink = std::max(ink, std::abs(p[k] - background[k]));
            }
            c.largest = std::max(c.largest, d);
            c.differing += d > 24 ? 1 : 0;
            c.inked += ink > 24 ? 1 : 0;
        }
    }
    return c;
}

// The one-pass outline draws what the copies drew: over a gradient, thin (8 offsets) and thick
// (16) rings, a see-through outline colour (where the copies pile up), a faded label, a clear
// fill, text best fit to a size no font was baked at, a turned label and a clip through it. Each
// case draws the label both ways in one frame, side by side, and compares the two.
TEST(TextOutline, OnePassMatchesTheCopiesItReplaces) {
    const OutlineCase cases[] = {
        {"thick", "Wg 升级 Up", 44, 3, {1, 1, 1, 1}, {0.1f, 0.35f, 0.1f, 0.9f}},
        {"thin", "65% Capacity 容量", 32, 2, {1, 1, 1, 1}, {0.1f, 0.3f, 0.1f, 0.8f}},
        {"see-through", "Vault 金库", 40, 3, {1, 0.95f, 0.8f, 1}, {0.6f, 0.1f, 0.1f, 0.35f}},
        {"faded", "Finish now 立即完成", 32, 3, {1, 1, 1, 1}, {0.3f, 0.3f, 0.3f, 0.9f}, 0.45f},
        {"clear fill", "Level 12", 48, 4, {1, 1, 1, 0}, {0.0f, 0.1f, 0.4f, 1.0f}},
        {"odd size", "1.5M → 3M", 37.3f, 2.5f, {0.9f, 0.8f, 0.2f, 1}, {0.2f, 0.1f, 0.0f, 1.0f}},
        {"turned", "Upgrade 升级", 40, 3, {1, 1, 1, 1}, {0.35f, 0.2f, 0.05f, 0.9f}, 1.0f, 0.3f},
        {"clipped", "Capacity 容量", 44, 3, {1, 1, 1, 1}, {0.1f, 0.35f, 0.1f, 0.9f}, 1.0f, 0.0f, true},
    };
    auto options = SampleOptions();
    for (const OutlineCase& c : cases)
        options.ui.fonts.corpus += c.text;
    auto r = OpenRenderer(options);
    ASSERT_TRUE(r);
    r->Ui().SetOutlinesInOnePass(true); // a software renderer draws copies unless told
    GroundSettings noGround;
    noGround.visible = false;
    r->World().SetGround(noGround);
    r->World().SetClearColour({0.2f, 0.25f, 0.3f, 1});
    const std::uint8_t background[3] = {51, 64, 77};

    constexpr float kRow = 150.0f, kWidth = 340.0f;
    const auto draw = [&](UiRenderer& ui) {
        float y = 10.0f;
        for (const OutlineCase& c : cases) {
            TextStyle style;
            style.size = c.size;
            style.bold = true;
            style.wrap = false;
            style.colour = c.fill;
            style.outlineColour = c.outline;
            style.outlineWidth = c.outlineWidth;
            style.alpha = c.alpha;
            for (int side = 0; side < 2; ++side) {
                const UiRect box{20.0f + side * 360.0f, y + 20.0f, kWidth - 40.0f, kRow - 40.0f};
                if (c.clipped) ui.PushClip({box.x, box.y, box.w * 0.5f + 0.5f, box.h * 0.5f + 0.5f});
                const int mark = ui.Mark();
                if (side == 0)
                    ui.DrawText(c.text, box, style);
                else
                    DrawWithCopies(ui, c.text, box, style);
                if (c.radians != 0.0f) ui.TransformSince(mark, box.Centre(), c.radians);
                if (c.clipped) ui.PopClip();
                // Drawn after the label: the UI's own state must be back.
                ui.FillRect({box.x, box.y + box.h + 8.0f, 60.0f, 6.0f}, {1, 0.5f, 0, 1});
            }
            y += kRow;
        }
    };
    // Text at a size not yet baked is drawn scaled, then baked at the next rebuild: draw until the
    // fonts have settled, and compare the last frame.
    PixelImage shot;
    for (int frame = 0; frame < 3; ++frame) {
        r->PollEvents();
        r->BeginFrame();
        draw(r->Ui());
        r->RenderFrame();
        shot = r->CaptureFrame();
        SDL_Delay(300);
    }
    ASSERT_TRUE(shot.WritePng((OutputDir() / "text-outline.png").string()));

    int y = 10;
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Comparison cmp = Compare(shot, {0, y, 360, static_cast<int>(kRow)},
                                       {360, y, 360, static_cast<int>(kRow)}, background);
        EXPECT_GT(cmp.inked, 500);
        EXPECT_LE(cmp.largest, 6);
        y += static_cast<int>(kRow);
    }
}

// The ring as ImGui places the copies: whole pixels, eight offsets up to 2 pixels and sixteen past.
TEST(TextOutline, RingSnapsLikeTheTextItOutlines) {
    std::array<glm::vec2, OutlinePass::kMaxTaps> ring{};
    EXPECT_EQ(OutlineRing(0.0f, {10, 10}, ring), 0);
    EXPECT_EQ(OutlineRing(-1.0f, {10, 10}, ring), 0);
    ASSERT_EQ(OutlineRing(2.0f, {100.0f, 50.0f}, ring), 8);
    EXPECT_EQ(ring[0], glm::vec2(2, 0));
    EXPECT_EQ(ring[1], glm::vec2(1, 1)); // 1.41 down to a whole pixel
    EXPECT_EQ(ring[4], glm::vec2(-2, 0));
    EXPECT_EQ(ring[5], glm::vec2(-2, -2)); // -1.41 from 100 is 98.59, shown at 98
    ASSERT_EQ(OutlineRing(3.0f, {100.6f, 50.0f}, ring), 16);
    // From 100.6 the text is shown at 100; a copy 2.77 to the right at 103.37 is shown at 103.
    EXPECT_EQ(ring[1], glm::vec2(3, 1));
    for (const glm::vec2& offset : ring) {
        EXPECT_EQ(offset, glm::floor(offset));
        EXPECT_LE(std::abs(offset.x), 3.0f);
        EXPECT_LE(std::abs(offset.y), 3.0f);
    }
}

// An outline in one pass costs the draw list no vertices: the label's glyphs once, as without
// an outline.
TEST(TextOutline, OutlinedLabelAddsNoVertices) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    r->Ui().SetOutlinesInOnePass(true);
    const auto vertices = [&](float outlineWidth) {
        r->PollEvents();
        r->BeginFrame();
        TextStyle style;
        style.size = 40;
        style.outlineWidth = outlineWidth;
        style.outlineColour = {0, 0, 0, 1};
        r->Ui().DrawText("Upgrade the vault", {10, 10, 600, 80}, style);
        r->RenderFrame();
        return ImGui::GetDrawData()->TotalVtxCount;
    };
    const int plain = vertices(0.0f);
    EXPECT_GT(plain, 4 * 10);
    EXPECT_EQ(vertices(2.0f), plain);
    EXPECT_EQ(vertices(4.0f), plain);
    // As copies (a software renderer's choice): the text again for each of the 8 offsets.
    r->Ui().SetOutlinesInOnePass(false);
    EXPECT_EQ(vertices(2.0f), 9 * plain);
}

} // namespace
} // namespace Quillon::Platform
