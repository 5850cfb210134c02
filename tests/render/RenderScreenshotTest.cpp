#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "RenderTestSupport.h"

namespace Quillon::Platform {
namespace {

using Testing::OpenRenderer;
using Testing::OutputDir;
using Testing::SampleOptions;

void DrawSampleFrame(Renderer& r, const Sample::SceneMeshes& meshes) {
    r.PollEvents();
    r.Camera().SetTarget({0, 0, 0});
    r.Camera().SetOrthoSize(6.5f);
    r.BeginFrame();
    Sample::SubmitYard(r.World(), meshes, 0.3f);
    Sample::DrawPanel(r.Ui(), r.Ui().ScreenSize());
    r.RenderFrame();
}

TEST(RenderScreenshot, SampleYardAndPanel) {
    auto r = OpenRenderer(SampleOptions());
    ASSERT_TRUE(r);
    const Sample::SceneMeshes meshes = Sample::Upload(r->World());
    for (int i = 0; i < 3; ++i) {
        DrawSampleFrame(*r, meshes);
        r->Present();
    }
    DrawSampleFrame(*r, meshes);
    const auto path = OutputDir() / "sample.png";
    ASSERT_TRUE(r->SaveScreenshot(path.string()));
    const PixelImage shot = r->CaptureFrame();
    ASSERT_EQ(shot.width, r->GetWindow().DrawableSize().x);
}

} // namespace
} // namespace Quillon::Platform
