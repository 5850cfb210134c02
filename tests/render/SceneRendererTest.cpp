#include <gtest/gtest.h>

#include <cmath>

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

using Testing::OpenRenderer;
using Testing::OutputDir;
using Testing::SampleOptions;

struct Px {
    int r, g, b;
};

Px At(const PixelImage& image, const glm::vec3& screen) {
    const std::uint8_t* p = image.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return {p[0], p[1], p[2]};
}

int Brightness(Px p) {
    return (p.r + p.g + p.b) / 3;
}

std::shared_ptr<const MeshData> BoxMesh(const glm::vec4& colour) {
    MeshBuilder b;
    b.Box({1, 1, 1}, colour, MeshBuilder::Trs({0, 0.5f, 0}));
    return std::make_shared<const MeshData>(b.Build());
}

std::shared_ptr<const MeshData> CylinderMesh(const glm::vec4& colour) {
    MeshBuilder b;
    b.Cylinder(0.6f, 0.6f, 1.6f, 12, colour, MeshBuilder::Trs({0, 0.8f, 0}));
    return std::make_shared<const MeshData>(b.Build());
}

// A few objects of the world seen from the main camera, the way the window draws the game.
class SceneRendererTest : public Testing::SceneDrawTest {
protected:
    void SetUp() override {
        SceneDrawTest::SetUp();
        camera = Testing::AddMainCamera(game, 6.0f);

        red = BoxMesh({0.9f, 0.12f, 0.1f, 1});
        blue = CylinderMesh({0.15f, 0.3f, 0.95f, 1});
        redBox = Add("RedBox", red, {-2.5f, 0, 0});
        twin = Add("Twin", red, {0, 0, -3.5f});
        cylinder = Add("Cylinder", blue, {2.5f, 0, 0});
        grey = Add("Grey", red, {0, 0, 3.0f});
        grey->GetComponent<MeshRenderer>()->greyscale = true;
        // A turned, stretched box as a child of a moved parent.
        GameObject* parent = game.scene().CreateGameObject("Parent");
        parent->transform().localPosition = {0, 0, 0};
        parent->transform().SetLocalEulerAngles({0, 30, 0});
        stretched = Add("Stretched", blue, {0, 0, 0}, parent);
        stretched->transform().localScale = {2.0f, 0.5f, 0.5f};
    }

    GameObject* Add(const char* name, std::shared_ptr<const MeshData> mesh, const glm::vec3& at,
                    GameObject* parent = nullptr) {
        GameObject* o = game.scene().CreateGameObject(name, parent);
        o->transform().localPosition = at;
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetMesh(std::move(mesh));
        r->shadow.enabled = true;
        r->shadow.radiusX = r->shadow.radiusZ = 1.1f;
        return o;
    }

    glm::vec3 Screen(const glm::vec3& world) const { return camera->WorldToScreenPoint(world); }

    Camera* camera = nullptr;
    std::shared_ptr<const MeshData> red, blue;
    GameObject *redBox = nullptr, *twin = nullptr, *cylinder = nullptr, *grey = nullptr, *stretched = nullptr;
};

TEST_F(SceneRendererTest, ObjectsAppearWhereTheMainCameraSeesThem) {
    const PixelImage shot = Draw();
    ASSERT_TRUE(renderer->SaveScreenshot((OutputDir() / "scene.png").string()));
    EXPECT_EQ(camera->pixelSize, renderer->GetWindow().DrawableSize())
        << "the camera learns the drawable size";

    const Px top = At(shot, Screen({-2.5f, 1.0f, 0}));
    EXPECT_GT(top.r, top.g + 60) << "red box: " << top.r << "," << top.g << "," << top.b;
    const Px twinTop = At(shot, Screen({0, 1.0f, -3.5f}));
    EXPECT_GT(twinTop.r, twinTop.g + 60) << "the second box of the shared mesh";
    const Px cyl = At(shot, Screen({2.5f, 1.6f, 0}));
    EXPECT_GT(cyl.b, cyl.r + 60) << "cylinder: " << cyl.r << "," << cyl.g << "," << cyl.b;
    const Px greyTop = At(shot, Screen({0, 1.0f, 3.0f}));
    EXPECT_LT(std::abs(greyTop.r - greyTop.g), 12) << "greyscale: " << greyTop.r << "," << greyTop.g;
    EXPECT_LT(std::abs(greyTop.g - greyTop.b), 12);

    // The stretched child reaches 0.9 along its turned X axis (parent turned 30 degrees).
    const float a = glm::radians(30.0f);
    const glm::vec3 reach{0.9f * std::cos(a), 0.5f, -0.9f * std::sin(a)};
    const Px arm = At(shot, Screen(reach));
    EXPECT_GT(arm.b, arm.r + 40) << "stretched box: " << arm.r << "," << arm.g << "," << arm.b;
}

TEST_F(SceneRendererTest, BlobShadowsLieOnTheGroundUnderTheObjects) {
    const PixelImage shot = Draw();
    // On the camera's side of the red box, inside its shadow but outside the box itself.
    const glm::vec3 towardCamera = glm::normalize(glm::vec3(-23.18f, 0, 25.75f));
    const Px shadow = At(shot, Screen(glm::vec3(-2.5f, 0, 0) + towardCamera * 0.8f));
    const Px lawn = At(shot, Screen(glm::vec3(-2.5f, 0, 0) + towardCamera * 2.5f));
    EXPECT_GT(lawn.g, lawn.r) << "bare lawn";
    EXPECT_LT(Brightness(shadow), Brightness(lawn) - 15);

    // Switched off, the lawn is bare there.
    redBox->GetComponent<MeshRenderer>()->shadow.enabled = false;
    const PixelImage bare = Draw();
    const Px noShadow = At(bare, Screen(glm::vec3(-2.5f, 0, 0) + towardCamera * 0.8f));
    EXPECT_GT(Brightness(noShadow), Brightness(shadow) + 10);
}

TEST_F(SceneRendererTest, AFaceLyingOnTheGroundShowsOverItAndTheGroundFillsTheRest) {
    // A rug flat on the ground (paths and lawns of the map lie like this): the floor, drawn after
    // the objects, must not cover it where both are at the same depth.
    MeshBuilder rug;
    rug.Plane(1.6f, 1.6f, {0.2f, 0.25f, 0.9f, 1});
    Add("Rug", std::make_shared<const MeshData>(rug.Build()), {-2.5f, 0, 3.0f})
        ->GetComponent<MeshRenderer>()
        ->shadow.enabled = false;
    const PixelImage shot = Draw();
    const Px onRug = At(shot, Screen({-2.5f, 0, 3.0f}));
    EXPECT_GT(onRug.b, onRug.g + 60) << "rug: " << onRug.r << "," << onRug.g << "," << onRug.b;
    const Px lawn = At(shot, Screen({-2.5f, 0, 5.5f}));
    EXPECT_GT(lawn.g, lawn.b) << "lawn beside it: " << lawn.r << "," << lawn.g << "," << lawn.b;
}

TEST_F(SceneRendererTest, TheFloorLooksTheSameWhetherItFillsTheViewOrEndsInIt) {
    // Where the floor reaches every corner of the view it is the clear colour and what lies
    // under it is clipped; zoomed out past its edge it is drawn. Either way: one colour, and
    // what lies under it hidden.
    Add("Buried", blue, {-2.5f, -2.0f, 3.0f})->GetComponent<MeshRenderer>()->shadow.enabled = false;
    const Px filled = At(Draw(), Screen({-2.5f, 0, 3.0f}));
    EXPECT_GT(filled.g, filled.b + 20) << "the floor, not the buried cylinder";

    const float floorSize = renderer->World().Ground().size;
    camera->orthographicSize = floorSize; // the view reaches past the floor's edges
    const PixelImage wide = Draw();
    const Px drawn = At(wide, Screen({-2.5f, 0, 3.0f}));
    EXPECT_LE(std::abs(drawn.r - filled.r) + std::abs(drawn.g - filled.g) + std::abs(drawn.b - filled.b), 3)
        << "filled " << filled.r << "," << filled.g << "," << filled.b << " drawn " << drawn.r << ","
        << drawn.g << "," << drawn.b;
    const Px beyond = At(wide, {2.0f, 2.0f, 0.0f}); // the top corner, past the floor's far edge
    EXPECT_GT(beyond.b, beyond.g) << "the sky colour beyond the floor";
}

TEST_F(SceneRendererTest, InactiveObjectsAreNotDrawn) {
    redBox->SetActive(false);
    cylinder->GetComponent<MeshRenderer>()->SetEnabled(false);
    const PixelImage shot = Draw();
    const Px top = At(shot, Screen({-2.5f, 1.0f, 0}));
    EXPECT_FALSE(top.r > top.g + 60);
    const Px cyl = At(shot, Screen({2.5f, 1.6f, 0}));
    EXPECT_FALSE(cyl.b > cyl.r + 60);
    EXPECT_EQ(scene->Stats().renderers, 3);
}

TEST_F(SceneRendererTest, EachSharedMeshIsUploadedOnceAndReleasedWhenUnused) {
    Draw();
    EXPECT_EQ(scene->Stats().uploads, 2) << "three objects share the red box, two the blue";
    EXPECT_EQ(scene->Stats().cachedMeshes, 2);
    EXPECT_EQ(scene->Stats().renderers, 5);
    EXPECT_EQ(scene->Stats().shadows, 5);
    Draw();
    EXPECT_EQ(scene->Stats().uploads, 0);

    // The blue mesh goes away with its last objects: its GPU copy is released at once.
    game.scene().DestroyImmediate(cylinder);
    game.scene().DestroyImmediate(stretched);
    blue.reset();
    Draw();
    EXPECT_EQ(scene->Stats().cachedMeshes, 1);

    // A mesh still alive but hidden for a while is released too, and uploaded again when seen.
    for (GameObject* o : {redBox, twin, grey})
        o->SetActive(false);
    for (std::int64_t i = 0; i <= SceneRenderer::kReleaseAfterFrames; ++i) {
        renderer->BeginFrame();
        scene->Submit(game.scene(), renderer->Camera(), {720, 1280});
        renderer->RenderFrame();
    }
    EXPECT_EQ(scene->Stats().cachedMeshes, 0);
    redBox->SetActive(true);
    Draw();
    EXPECT_EQ(scene->Stats().uploads, 1);
}

TEST_F(SceneRendererTest, WithoutAMainCameraTheViewIsLeftAlone) {
    camera->isMain = false;
    renderer->BeginFrame();
    EXPECT_FALSE(scene->Submit(game.scene(), renderer->Camera(), {720, 1280}));
    renderer->RenderFrame();
}

} // namespace
} // namespace Quillon::Platform
