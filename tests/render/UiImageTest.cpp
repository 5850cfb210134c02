#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"

namespace Quillon::Platform {
namespace {

using Testing::OpenRenderer;
using Testing::OutputDir;
using Testing::SampleOptions;

// Writes a tiny atlas: a red square, a blue square and a white nine-slice frame.
std::string WriteTestAtlas() {
    const auto dir = OutputDir() / "atlas";
    std::filesystem::create_directories(dir);
    PixelImage image;
    image.width = 96;
    image.height = 32;
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 96; ++x) {
            std::uint8_t* p = image.At(x, y);
            const bool frameEdge = x >= 64 && (x < 72 || x >= 88 || y < 8 || y >= 24);
            if (x < 32)
                p[0] = 255;
            else if (x < 64)
                p[2] = 255;
            else if (frameEdge)
                p[0] = p[1] = p[2] = 255;
            else
                p[1] = 255; // green middle
            p[3] = 255;
        }
    }
    EXPECT_TRUE(image.WritePng((dir / "TestAtlas.png").string()));
    std::ofstream((dir / "TestAtlas.json").string())
        << R"({"sprites":{"Red":{"x":0,"y":0,"w":32,"h":32},"Blue":{"x":32,"y":0,"w":32,"h":32},)"
        << R"("Frame":{"x":64,"y":0,"w":32,"h":32,"border":{"l":8,"t":8,"r":8,"b":8}}}})";
    return dir.string();
}

int Channel(const PixelImage& image, int x, int y, int c) {
    return image.At(x, y)[c];
}

TEST(UiImages, SpritesDrawTintedGreyedFilledAndSliced) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    r->Ui().SetAtlasDirectory(WriteTestAtlas());
    r->Ui().PrefetchAtlas("TestAtlas"); // decoded on a worker, uploaded by LoadAtlas
    const SpriteAtlas* atlas = r->Ui().LoadAtlas("TestAtlas");
    ASSERT_TRUE(atlas);

    GroundSettings noGround;
    noGround.visible = false;
    r->World().SetGround(noGround);
    r->World().SetClearColour({0, 0, 0, 1});
    r->PollEvents();
    r->BeginFrame();
    UiRenderer& ui = r->Ui();
    ui.DrawSprite(*atlas, "Red", {0, 0, 100, 100});
    ImageStyle greyed;
    greyed.greyscale = true;
    ui.DrawSprite(*atlas, "Red", {100, 0, 100, 100}, greyed);
    ImageStyle half;
    half.fill = FillSpec{FillMethod::Horizontal, 0, true, 0.5f};
    ui.DrawSprite(*atlas, "Blue", {200, 0, 100, 100}, half);
    ImageStyle ring;
    ring.fill = FillSpec{FillMethod::Radial360, 0, true, 0.25f};
    ui.DrawSprite(*atlas, "Blue", {300, 0, 100, 100}, ring);
    ImageStyle faded;
    faded.alpha = 0.5f;
    ui.DrawSprite(*atlas, "Red", {400, 0, 100, 100}, faded);
    ui.DrawSprite(*atlas, "Frame", {0, 200, 400, 100}); // 8-pixel white border, stretched green middle
    EXPECT_FALSE(ui.DrawSprite(*atlas, "NoSuchSprite", {0, 400, 10, 10}));
    // Grey again after colour: a fill, a nine-slice frame, and a plain white shape while grey
    // is still on (shapes and text must not change).
    ImageStyle greyHalf = half;
    greyHalf.greyscale = true;
    ui.DrawSprite(*atlas, "Blue", {500, 0, 100, 100}, greyHalf);
    ui.DrawSprite(*atlas, "Frame", {0, 320, 400, 100}, greyed);
    ui.FillRect({600, 0, 100, 100}, {1, 1, 1, 1});
    r->RenderFrame();
    ASSERT_TRUE(r->SaveScreenshot((OutputDir() / "ui-images.png").string()));
    const PixelImage shot = r->CaptureFrame();

    EXPECT_EQ(Channel(shot, 50, 50, 0), 255);
    EXPECT_EQ(Channel(shot, 50, 50, 1), 0);
    // gray_mat: the red sprite in grey (its luminance), not red.
    const int grey = Channel(shot, 150, 50, 0);
    EXPECT_NEAR(grey, 76, 2);
    EXPECT_EQ(Channel(shot, 150, 50, 1), grey);
    EXPECT_EQ(Channel(shot, 150, 50, 2), grey);
    // Half a horizontal fill: blue on the left, nothing on the right.
    EXPECT_EQ(Channel(shot, 220, 50, 2), 255);
    EXPECT_EQ(Channel(shot, 280, 50, 2), 0);
    // A quarter turn clockwise from the bottom: the lower-left quarter only.
    EXPECT_EQ(Channel(shot, 320, 80, 2), 255);
    EXPECT_EQ(Channel(shot, 380, 80, 2), 0);
    EXPECT_EQ(Channel(shot, 320, 20, 2), 0);
    // Half alpha over black.
    EXPECT_NEAR(Channel(shot, 450, 50, 0), 128, 3);
    // Nine slices: the border keeps its 8 pixels however wide the frame is stretched.
    EXPECT_EQ(Channel(shot, 3, 250, 1), 255);
    EXPECT_EQ(Channel(shot, 3, 250, 0), 255); // white left border
    EXPECT_EQ(Channel(shot, 12, 250, 0), 0);  // green middle starts right after it
    EXPECT_EQ(Channel(shot, 12, 250, 1), 255);
    EXPECT_EQ(Channel(shot, 396, 250, 0), 255); // white right border
    EXPECT_EQ(Channel(shot, 200, 204, 0), 255); // white top border
    // The greyed blue fill: blue's luminance on the left half only.
    EXPECT_NEAR(Channel(shot, 520, 50, 2), 29, 2);
    EXPECT_EQ(Channel(shot, 520, 50, 0), Channel(shot, 520, 50, 2));
    EXPECT_EQ(Channel(shot, 580, 50, 2), 0);
    // The greyed frame: white border, the green middle as grey.
    EXPECT_EQ(Channel(shot, 3, 370, 0), 255);
    EXPECT_NEAR(Channel(shot, 200, 370, 0), 150, 2);
    EXPECT_EQ(Channel(shot, 200, 370, 1), Channel(shot, 200, 370, 0));
    // White stays white under the grey shader.
    EXPECT_EQ(Channel(shot, 650, 50, 0), 255);
    EXPECT_EQ(Channel(shot, 650, 50, 1), 255);
    EXPECT_EQ(Channel(shot, 650, 50, 2), 255);
}

// A PNG goes to the GPU in bands of rows: the picture drawn is the file's, taller than one band;
// a file cut short is refused instead of drawn half.
TEST(UiImages, PicturesStreamFromDiskAndBrokenOnesAreRefused) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    PixelImage stripes;
    stripes.width = 8;
    stripes.height = 300; // several bands
    stripes.rgba.resize(static_cast<size_t>(stripes.width) * stripes.height * 4);
    for (int y = 0; y < stripes.height; ++y) {
        for (int x = 0; x < stripes.width; ++x) {
            std::uint8_t* p = stripes.At(x, y);
            p[0] = y < 150 ? 255 : 0; // red top half, blue bottom half
            p[1] = 0;
            p[2] = y < 150 ? 0 : 255;
            p[3] = 255;
        }
    }
    const std::string path = (OutputDir() / "stripes.png").string();
    ASSERT_TRUE(stripes.WritePng(path));
    const Texture* texture = r->Ui().LoadTexture(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 8);
    EXPECT_EQ(texture->Height(), 300);

    r->World().SetClearColour({0, 0, 0, 1});
    r->PollEvents();
    r->BeginFrame();
    r->Ui().DrawImage(*texture, {0, 0, 80, 300}, {0, 0}, {1, 1});
    r->RenderFrame();
    const PixelImage shot = r->CaptureFrame();
    EXPECT_EQ(Channel(shot, 40, 20, 0), 255);
    EXPECT_EQ(Channel(shot, 40, 140, 0), 255);
    EXPECT_EQ(Channel(shot, 40, 160, 2), 255);
    EXPECT_EQ(Channel(shot, 40, 290, 2), 255);
    EXPECT_EQ(Channel(shot, 40, 290, 0), 0);

    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string cut = (OutputDir() / "stripes-cut.png").string();
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_EQ(r->Ui().LoadTexture(cut), nullptr);
}

TEST(UiImages, MissingAtlasesFailQuietlyOnce) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    r->Ui().SetAtlasDirectory((OutputDir() / "nowhere").string());
    r->Ui().PrefetchAtlas("UIAtlas");
    r->Ui().PrefetchAtlas("../UIAtlas");
    EXPECT_EQ(r->Ui().LoadAtlas("UIAtlas"), nullptr);
    EXPECT_EQ(r->Ui().LoadAtlas("UIAtlas"), nullptr);
    EXPECT_EQ(r->Ui().LoadAtlas("../UIAtlas"), nullptr);
    EXPECT_EQ(r->Ui().LoadTexture((OutputDir() / "nowhere.png").string()), nullptr);
}

TEST(UiImages, DrawingOutsideAFrameIsIgnored) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    r->Ui().FillRect({0, 0, 10, 10}, {1, 0, 0, 1}); // no frame open: nothing happens, nothing breaks
    r->Ui().DrawText("text", {0, 0, 100, 20}, {});
    EXPECT_FALSE(r->Ui().InFrame());
}

} // namespace
} // namespace Quillon::Platform
