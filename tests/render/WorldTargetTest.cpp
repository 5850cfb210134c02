// The world's edges: multisampled in the world's own target when asked, plain otherwise, switched
// between frames; the UI over the world is the same either way.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "RenderTestSupport.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshBuilder.h"
#include "platform/scene/MeshRenderer.h"

namespace Quillon::Platform {
namespace {

struct Box {
    int x, y, w, h;
};

class WorldTargetTest : public Testing::SceneDrawTest {
protected:
    void SetUp() override {
        SceneDrawTest::SetUp();
        Testing::AddMainCamera(game, 3.0f);
        // A turned box: its outline runs slanted over the lawn, where steps show.
        GameObject* box = game.scene().CreateGameObject("Box");
        box->transform().SetLocalEulerAngles({0, 23, 0});
        MeshBuilder b;
        b.Box({1.6f, 1.0f, 1.6f}, {0.9f, 0.15f, 0.1f, 1}, MeshBuilder::Trs({0, 0.5f, 0}));
        box->AddComponent<MeshRenderer>()->SetMesh(std::make_shared<const MeshData>(b.Build()));
    }
    // One frame of the box with a UI panel over the lower part of the window.
    PixelImage DrawWithPanel() {
        return Draw([this] {
            renderer->Ui().FillRect({40, 900, 640, 300}, {0.95f, 0.9f, 0.8f, 0.9f}, 40.0f);
        });
    }

    // Distinct colours around the box: a few flat faces and the lawn when edges are plain, many
    // blends between them when they are smoothed.
    static size_t Colours(const PixelImage& image, const Box& area) {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const std::uint8_t* p = image.At(x, y);
                seen.insert({p[0], p[1], p[2]});
            }
        return seen.size();
    }

    static bool SameArea(const PixelImage& a, const PixelImage& b, const Box& area) {
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x)
                for (int c = 0; c < 3; ++c)
                    if (a.At(x, y)[c] != b.At(x, y)[c]) return false;
        return true;
    }

    const Box world{160, 340, 400, 500}; // the box and the lawn around it
    const Box panel{80, 940, 560, 220};  // inside the UI panel
};

TEST_F(WorldTargetTest, EdgesAreSmoothedOnlyWhenAskedAndTheChoiceChangesBetweenFrames) {
    const PixelImage plain = DrawWithPanel();
    EXPECT_EQ(renderer->World().Target().ActiveSamples(), 0);
    const size_t plainColours = Colours(plain, world);
    EXPECT_LT(plainColours, 12u) << "faces and lawn only";

    renderer->SetWorldSamples(4);
    const PixelImage smooth = DrawWithPanel();
    EXPECT_EQ(renderer->World().Target().ActiveSamples(), 4);
    EXPECT_GT(Colours(smooth, world), plainColours + 8) << "blends along the slanted edges";
    EXPECT_TRUE(SameArea(plain, smooth, panel)) << "the UI is drawn the same over either world";

    renderer->SetWorldSamples(0);
    const PixelImage again = DrawWithPanel();
    EXPECT_EQ(renderer->World().Target().ActiveSamples(), 0);
    EXPECT_TRUE(SameArea(plain, again, world)) << "back to plain edges, the same picture";

    // More samples than the driver offers give its most, never nothing.
    renderer->SetWorldSamples(64);
    DrawWithPanel();
    EXPECT_GE(renderer->World().Target().ActiveSamples(), 2);
}

} // namespace
} // namespace Quillon::Platform
