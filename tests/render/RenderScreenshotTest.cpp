/*
 * Draws the sample yard and panel in a real window and checks the captured pixels and the frame's
 * statistics. The fixture shows two frames and leaves a third drawn but not presented, so a test
 * can capture that one at once or begin a frame of its own. Small helpers read colours and count
 * matching pixels. Most colour checks use tolerances and thresholds rather than stored pictures,
 * and points of the world are projected through the camera before they are looked up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "RenderTestSupport.h"
#include "platform/engine/Log.h"
#include "platform/scene/MeshBuilder.h"

namespace Quillon::Platform {
namespace {

using Testing::OpenRenderer;
using Testing::OutputDir;
using Testing::SampleOptions;

struct Px {
    int r, g, b;
};

// Coordinates are cut to whole pixels, so 10.9 reads column 10, and y grows downwards. There is no
// range check: the point must lie inside the picture.
Px At(const PixelImage& image, float x, float y) {
    const std::uint8_t* p = image.At(static_cast<int>(x), static_cast<int>(y));
    return {p[0], p[1], p[2]};
}

// The tolerance holds for each channel on its own and is inclusive: against 254, a value of 248
// passes and 247 does not.
bool Near(Px p, Px q, int tolerance = 6) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

int Brightness(Px p) {
    return (p.r + p.g + p.b) / 3;
}

// Pixels inside `rect` that satisfy `test`.
template <class Test> int Count(const PixelImage& image, const UiRect& rect, Test test) {
    // Unlike a clipped search, this reads every pixel of the rectangle, so the rectangle must lie
    // inside the picture.
    int n = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x)
            n += test(At(image, x, y));
    }
    return n;
}

// The camera is set anew and the time is fixed at 0.3, so the dogs hang at the same point of their
// hop in every frame. The frame is not presented here.
void DrawSampleFrame(Renderer& r, const Sample::SceneMeshes& meshes) {
    r.PollEvents();
    r.Camera().SetTarget({0, 0, 0});
    r.Camera().SetOrthoSize(6.5f);
    r.BeginFrame();
    Sample::SubmitYard(r.World(), meshes, 0.3f);
    Sample::DrawPanel(r.Ui(), r.Ui().ScreenSize());
    r.RenderFrame();
}

class RenderScreenshot : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so the tests can use renderer_
    // without a check.
    void SetUp() override {
        renderer_ = OpenRenderer(SampleOptions());
        ASSERT_TRUE(renderer_);
        meshes_ = Sample::Upload(renderer_->World());
        // A couple of frames first, as the game would have shown before a screenshot.
        for (int i = 0; i < 2; ++i) {
            DrawSampleFrame(*renderer_, meshes_);
            renderer_->Present();
        }
        DrawSampleFrame(*renderer_, meshes_);
    }
    std::unique_ptr<Renderer> renderer_;
    // Ids handed out by this renderer's world; they go with renderer_ and are made anew for each
    // test.
    Sample::SceneMeshes meshes_;
};

TEST_F(RenderScreenshot, ShowsTheYardUnderTheSamplePanel) {
    // The checks run on the picture loaded back from disk, so saving and loading are covered as
    // well.
    const auto path = OutputDir() / "sample.png";
    ASSERT_TRUE(renderer_->SaveScreenshot(path.string()));
    auto loaded = PixelImage::Load(path.string());
    ASSERT_TRUE(loaded);
    const PixelImage& shot = *loaded;
    ASSERT_EQ(shot.width, 720);
    ASSERT_EQ(shot.height, 1280);

    // Not blank: many colours and real contrast.
    std::set<int> colours;
    // Looks at every seventh pixel (four bytes each) and packs its red, green and blue into one
    // number, so the set counts distinct colours.
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4 * 7) {
        colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 200u);

    // The panel: cream body, coral header, dark English text and green Chinese text where drawn.
    const UiRect panel = Sample::PanelRect({720, 1280});
    // The panel's fill colour in bytes: 0.995, 0.975 and 0.94 times 255 round to 254, 249 and 240.
    const Px body{254, 249, 240};
    EXPECT_TRUE(Near(At(shot, panel.x + 40, panel.y + panel.h - 40), body));
    EXPECT_TRUE(Near(At(shot, panel.x + panel.w - 40, panel.y + 130), body));
    EXPECT_TRUE(Near(At(shot, panel.x + 20, panel.y + 40), {242, 140, 115}));
    EXPECT_FALSE(Near(At(shot, panel.x + 40, panel.y - 30), body)) << "the panel spills above its rectangle";
    // The offsets follow the text lines in DrawPanel, which at a width of 720 are drawn at scale
    // 1. Move a line there and these boxes must move too.
    const UiRect english{panel.x + 32, panel.y + 100, 250, 40};
    EXPECT_GT(Count(shot, english, [](Px p) { return Brightness(p) < 120; }), 150);
    const UiRect chinese{panel.x + 32, panel.y + 184, 300, 40};
    // The line's colour is about 107, 148, 92: green leads red by 41 and the mean is 115, while
    // the cream behind it has more red than green.
    EXPECT_GT(Count(shot, chinese, [](Px p) { return p.g > p.r + 25 && Brightness(p) < 200; }), 150);
    // Rounded corners: the very corner pixel shows the world behind.
    EXPECT_FALSE(Near(At(shot, panel.x + 1, panel.y + panel.h - 2), body));
}

TEST_F(RenderScreenshot, WorldLandsWhereTheCameraProjectsIt) {
    const PixelImage shot = renderer_->CaptureFrame();
    const OrthoCamera& camera = renderer_->Camera();
    // The kennel's coral roof, just below its peak.
    const glm::vec3 roof = camera.WorldToScreen({-2.5f, 2.9f, 2.5f});
    // Asserted before the lookup, because At would read outside the picture for a point off
    // screen.
    ASSERT_TRUE(camera.IsVisible({-2.5f, 2.9f, 2.5f}));
    const Px roofPx = At(shot, roof.x, roof.y);
    EXPECT_GT(roofPx.r, roofPx.g + 40) << roofPx.r << "," << roofPx.g << "," << roofPx.b;
}

TEST_F(RenderScreenshot, BlobShadowsDarkenTheLawn) {
    Renderer& r = *renderer_;
    OrthoCamera& camera = r.Camera();
    const glm::vec3 spot(40.0f, 0.0f, 40.0f); // a bare patch of lawn away from the yard
    // The target must move before the WorldToScreen calls below, or they would give places for the
    // old view.
    camera.SetTarget(spot);
    r.BeginFrame();
    r.World().SubmitShadow(spot, 1.0f, 1.0f);
    r.RenderFrame();
    const PixelImage shot = r.CaptureFrame();
    const glm::vec3 centre = camera.WorldToScreen(spot);
    // The shadow has radius 1, so 0.9 lies just inside the rim and 3.0 is bare lawn.
    const glm::vec3 edge = camera.WorldToScreen(spot + glm::vec3(0.9f, 0, 0));
    const glm::vec3 lawn = camera.WorldToScreen(spot + glm::vec3(3.0f, 0, 0));
    const Px lawnPx = At(shot, lawn.x, lawn.y), centrePx = At(shot, centre.x, centre.y),
             edgePx = At(shot, edge.x, edge.y);
    EXPECT_GT(lawnPx.g, lawnPx.r);
    EXPECT_GT(lawnPx.g, lawnPx.b);
    // Darkest in the middle, fading out towards the rim.
    EXPECT_LT(Brightness(centrePx), Brightness(lawnPx) - 30);
    EXPECT_LT(Brightness(centrePx), Brightness(edgePx));
    // Equality is allowed, since near the rim the shadow may have faded to nothing.
    EXPECT_LE(Brightness(edgePx), Brightness(lawnPx));
}

TEST_F(RenderScreenshot, AShownFrameCanStillBeCapturedUnchanged) {
    const PixelImage before = renderer_->CaptureFrame();
    renderer_->Present();
    const PixelImage after = renderer_->CaptureFrame();
    ASSERT_EQ(before.rgba.size(), after.rgba.size());
    // Every byte must match, alpha included, with no tolerance.
    EXPECT_TRUE(before.rgba == after.rgba);
}

TEST_F(RenderScreenshot, DrawsTheSameEveryFrameAndCountsWhatItDrew) {
    const WorldStats& stats = renderer_->Stats().world;
    // House, 4 trees, 11 path tiles, 3 bowls, 5 dogs (the ground fills the view: the clear colour).
    EXPECT_EQ(stats.instances + stats.culled, 1 + 4 + 11 + 3 + 5);
    EXPECT_GT(stats.triangles, 1000);
    // 13 shadows: the path tiles cast none.
    EXPECT_EQ(stats.shadows, 1 + 4 + 3 + 5);
    // Far off screen, a dog is culled instead of drawn.
    Renderer& r = *renderer_;
    // A new frame starts the counts again, so only the two dogs below show in them.
    r.BeginFrame();
    r.World().Submit(meshes_.dogs[0], MeshBuilder::Trs({500, 0, 500}));
    r.World().Submit(meshes_.dogs[0], MeshBuilder::Trs({0, 0, 0}));
    r.RenderFrame();
    EXPECT_EQ(r.Stats().world.culled, 1);
    EXPECT_EQ(r.Stats().world.instances, 1); // the dog
}

TEST_F(RenderScreenshot, UnknownMeshesAreReportedOnceAndSkipped) {
    // Must exist before the bad submits, so that it catches their error.
    LogCapture log;
    Renderer& r = *renderer_;
    r.BeginFrame();
    for (int i = 0; i < 3; ++i)
        r.World().Submit(9999, glm::mat4(1.0f));
    r.RenderFrame();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(r.World().HasMesh(9999));
}

} // namespace
} // namespace Quillon::Platform
