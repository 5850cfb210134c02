/*
 * Builds simple meshes from primitives, submits them as a small yard and draws a dialog-like
 * panel. The mesh functions return plain data and touch no renderer; Upload turns that data into
 * ids, and SubmitYard places those ids, several of them more than once. The yard's layout is fixed
 * apart from the dogs' hop, while the panel scales with the screen. The render tests count the
 * yard's objects and probe the panel's colours and text lines, so a change here can call for a
 * change there.
 */
#include "SampleScene.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/MeshBuilder.h"

namespace Quillon::Platform::Sample {

namespace {

using M = MeshBuilder;

const glm::vec4 kBlack{0.12f, 0.11f, 0.12f, 1.0f};

glm::vec4 Rgb(float r, float g, float b) {
    return {r, g, b, 1.0f};
}

// Turns about the vertical axis only and scales evenly, so objects stay upright on the ground.
glm::mat4 Place(const glm::vec3& position, float yawDegrees, float scale = 1.0f) {
    return MeshBuilder::Trs(position, {0.0f, yawDegrees, 0.0f}, glm::vec3(scale));
}

} // namespace

// Parts overlap slightly so that no gap shows: the legs reach from 0 to 0.38 and the body starts
// at 0.37.
MeshData DogMesh(const glm::vec4& coat, const glm::vec4& patch) {
    // A darker shade of the coat for ears and tail. Blue is cut a little more than red, which
    // makes it warmer; alpha stays as it was.
    const glm::vec4 dark = coat * glm::vec4(0.72f, 0.68f, 0.66f, 1.0f);
    MeshBuilder b;
    b.Box({0.46f, 0.38f, 0.78f}, coat, M::Trs({0, 0.56f, 0}));
    b.Box({0.38f, 0.1f, 0.6f}, patch, M::Trs({0, 0.36f, 0.02f}));
    b.Sphere(0.25f, 5, 8, coat, M::Trs({0, 0.9f, 0.42f}));
    b.Box({0.2f, 0.15f, 0.2f}, patch, M::Trs({0, 0.82f, 0.66f}));
    b.Sphere(0.05f, 3, 6, kBlack, M::Trs({0, 0.87f, 0.77f}));
    b.Sphere(0.035f, 3, 6, kBlack, M::Trs({-0.1f, 0.96f, 0.63f}));
    b.Sphere(0.035f, 3, 6, kBlack, M::Trs({0.1f, 0.96f, 0.63f}));
    // The ears mirror each other: x and the last angle change sign together.
    b.Cone(0.09f, 0.22f, 4, dark, M::Trs({-0.15f, 1.14f, 0.38f}, {0, 45, 18}));
    b.Cone(0.09f, 0.22f, 4, dark, M::Trs({0.15f, 1.14f, 0.38f}, {0, 45, -18}));
    for (float x : {-0.14f, 0.14f}) {
        for (float z : {-0.26f, 0.26f})
            b.Cylinder(0.07f, 0.06f, 0.38f, 6, coat, M::Trs({x, 0.19f, z}));
    }
    b.Cone(0.055f, 0.32f, 5, dark, M::Trs({0, 0.8f, -0.46f}, {-55, 0, 0}));
    return b.Build();
}

// The trunk ends at 1.0 while the lower crown begins at 1.45 - 0.75 = 0.7, so the trunk's top is
// hidden in the leaves.
MeshData TreeMesh() {
    MeshBuilder b;
    b.Cylinder(0.16f, 0.12f, 1.0f, 6, Rgb(0.6f, 0.43f, 0.31f), M::Trs({0, 0.5f, 0}));
    b.Sphere(0.75f, 4, 7, Rgb(0.46f, 0.73f, 0.47f), M::Trs({0, 1.45f, 0}));
    b.Sphere(0.5f, 4, 7, Rgb(0.53f, 0.8f, 0.52f), M::Trs({0.35f, 1.95f, 0.1f}));
    return b.Build();
}

// The walls end at 1.8 and the roof, 1.3 high around 2.45, spans 1.8 to 3.1, so it rests right on
// them. Change one height and the other must follow.
MeshData HouseMesh() {
    MeshBuilder b;
    b.Box({3.0f, 1.8f, 2.4f}, Rgb(0.98f, 0.9f, 0.78f), M::Trs({0, 0.9f, 0}));
    // A four-sided cone turned 45 degrees is a pyramid roof.
    b.Cone(2.3f, 1.3f, 4, Rgb(0.93f, 0.52f, 0.45f), M::Trs({0, 2.45f, 0}, {0, 45, 0}, {1.0f, 1.0f, 0.8f}));
    // The wall's face is at z = -1.2 and the door spans -1.27 to -1.17: it sinks into the wall and
    // stands out from it, so the two never share a plane. The windows do the same.
    b.Box({0.7f, 1.1f, 0.1f}, Rgb(0.62f, 0.44f, 0.36f), M::Trs({0, 0.55f, -1.22f}));
    b.Box({0.55f, 0.5f, 0.08f}, Rgb(0.62f, 0.8f, 0.92f), M::Trs({-0.95f, 1.05f, -1.22f}));
    b.Box({0.55f, 0.5f, 0.08f}, Rgb(0.62f, 0.8f, 0.92f), M::Trs({0.95f, 1.05f, -1.22f}));
    b.Box({3.2f, 0.12f, 2.6f}, Rgb(0.85f, 0.8f, 0.74f), M::Trs({0, 0.06f, 0}));
    return b.Build();
}

MeshData BowlMesh() {
    MeshBuilder b;
    b.Cylinder(0.22f, 0.3f, 0.16f, 10, Rgb(0.47f, 0.62f, 0.9f), M::Trs({0, 0.08f, 0}));
    // This disc spans 0.15 to 0.17 while the bowl ends at 0.16, so its top shows above the rim.
    b.Cylinder(0.24f, 0.24f, 0.02f, 10, Rgb(0.86f, 0.62f, 0.38f), M::Trs({0, 0.16f, 0}));
    return b.Build();
}

MeshData PathTileMesh() {
    MeshBuilder b;
    // The tile spans 0 to 0.04, which lifts its top clear of the ground.
    b.Box({1.0f, 0.04f, 1.0f}, Rgb(0.94f, 0.88f, 0.76f), M::Trs({0, 0.02f, 0}));
    return b.Build();
}

// Each shape is uploaded once, however often the yard shows it. The ids belong to this world
// renderer.
SceneMeshes Upload(WorldRenderer& world) {
    SceneMeshes meshes;
    // Each row is one dog: the coat first, then the patch.
    const glm::vec4 coats[4][2] = {{Rgb(0.93f, 0.73f, 0.47f), Rgb(0.99f, 0.93f, 0.84f)},
                                   {Rgb(0.97f, 0.96f, 0.93f), Rgb(0.72f, 0.5f, 0.36f)},
                                   {Rgb(0.63f, 0.67f, 0.76f), Rgb(0.95f, 0.95f, 0.96f)},
                                   {Rgb(0.56f, 0.4f, 0.3f), Rgb(0.9f, 0.78f, 0.62f)}};
    for (int i = 0; i < 4; ++i)
        meshes.dogs[i] = world.CreateMesh(DogMesh(coats[i][0], coats[i][1]));
    meshes.tree = world.CreateMesh(TreeMesh());
    meshes.house = world.CreateMesh(HouseMesh());
    meshes.bowl = world.CreateMesh(BowlMesh());
    meshes.path = world.CreateMesh(PathTileMesh());
    return meshes;
}

void SubmitYard(WorldRenderer& world, const SceneMeshes& meshes, float time) {
    world.Submit(meshes.house, Place({-2.5f, 0, 2.5f}, 0));
    world.SubmitShadow({-2.5f, 0, 2.5f}, 2.2f, 1.9f, 0, 0.6f);
    const glm::vec3 trees[] = {{3.0f, 0, 3.0f}, {-4.5f, 0, -1.5f}, {4.2f, 0, -2.6f}, {0.8f, 0, 5.0f}};
    for (const glm::vec3& t : trees) {
        // The angle comes from the tree's x, so that the copies do not look alike: x = 3 gives 60
        // degrees.
        world.Submit(meshes.tree, Place(t, t.x * 20.0f));
        world.SubmitShadow(t, 0.9f, 0.9f);
    }
    // Eleven tiles one unit wide, set 1.05 apart, leave a gap of 0.05 between neighbours.
    for (int i = -5; i <= 5; ++i)
        world.Submit(meshes.path, Place({static_cast<float>(i) * 1.05f, 0, -0.6f}, 0));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 p(1.2f + i * 0.8f, 0, 1.2f);
        world.Submit(meshes.bowl, Place(p, 0), glm::vec4(1.0f), i == 2);
        world.SubmitShadow(p, 0.32f, 0.32f, 0, 0.7f);
    }
    const glm::vec3 dogs[] = {
        {-0.6f, 0, -0.6f}, {1.0f, 0, -1.9f}, {2.4f, 0, 0.3f}, {-1.8f, 0, -2.4f}, {0.3f, 0, 2.2f}};
    const float yaws[] = {90, 200, 300, 30, 150};
    for (int i = 0; i < 5; ++i) {
        // The hop runs from 0 to 0.12, and adding i puts the dogs out of step. At time 0.3 the
        // first dog is at |sin 1.8| * 0.12, about 0.117.
        const float hop = std::abs(std::sin(time * 6.0f + i)) * 0.12f;
        const glm::vec3 p = dogs[i] + glm::vec3(0, hop, 0);
        // There are five dogs but four meshes, so the last dog shares the first one's mesh.
        world.Submit(meshes.dogs[i % 4], Place(p, yaws[i]), glm::vec4(1.0f), false);
        // Placed at dogs[i] and not at p, so the shadow stays on the ground while the dog is in
        // the air. Its last value falls from 1.0 to 0.7 at the top of a hop.
        world.SubmitShadow(dogs[i], 0.42f, 0.62f, yaws[i], 1.0f - hop * 2.5f);
    }
}

// Side margins are equal, 0.08 + 0.84 + 0.08. A 720 by 1280 screen gives x 57.6, y 768, width
// 604.8 and height 384.
UiRect PanelRect(const glm::vec2& screen) {
    return {screen.x * 0.08f, screen.y * 0.6f, screen.x * 0.84f, screen.y * 0.3f};
}

// Must hold the characters of each text in DrawPanel: extend it when a label there changes. Markup
// tags are not drawn and need no place here.
const char* PanelCorpus() {
    return "Dog Care Centre 狗狗训练中心 Front hall · Level 3 前厅 等级 3 Income 收入 1.2K/s "
           "升级完成！收入提高了。 Upgrade 升级";
}

// Later shapes cover earlier ones, so the order runs from the drop shadow through the body and
// header to the texts and the button.
void DrawPanel(UiRenderer& ui, const glm::vec2& screen) {
    const UiRect panel = PanelRect(screen);
    const float u = screen.x / 720.0f; // the sample is laid out for a 720-pixel-wide screen
    ui.FillRect({panel.x + 4 * u, panel.y + 8 * u, panel.w, panel.h}, {0.2f, 0.15f, 0.25f, 0.25f}, 28 * u);
    ui.FillRect(panel, {0.995f, 0.975f, 0.94f, 1.0f}, 28 * u);
    const UiRect header{panel.x, panel.y, panel.w, 76 * u};
    ui.FillRect(header, {0.95f, 0.55f, 0.45f, 1.0f}, 28 * u);
    // Covers the lower 28 of the header's 76 units with a square strip, so only its upper corners
    // stay round.
    ui.FillRect({header.x, header.y + header.h - 28 * u, header.w, 28 * u}, {0.95f, 0.55f, 0.45f, 1.0f});

    TextStyle title;
    title.size = 34 * u;
    title.bold = true;
    title.alignH = TextAlignH::Center;
    title.alignV = TextAlignV::Middle;
    title.colour = {1, 1, 1, 1};
    title.outlineColour = {0.62f, 0.28f, 0.22f, 1.0f};
    title.outlineWidth = 2.0f * u;
    ui.DrawText("Dog Care Centre 狗狗训练中心", header, title);

    TextStyle body;
    body.size = 26 * u;
    body.colour = {0.3f, 0.25f, 0.28f, 1.0f};
    // A margin of 32 on the left; the 64 taken off each line's width leaves the same on the right.
    const float left = panel.x + 32 * u;
    ui.DrawText("Front hall · Level 3 <color=#E0703C>前厅 等级 3</color>",
                {left, panel.y + 100 * u, panel.w - 64 * u, 40 * u}, body);
    ui.DrawText("Income 收入 <b>1.2K/s</b>", {left, panel.y + 142 * u, panel.w - 64 * u, 40 * u}, body);
    body.colour = {0.42f, 0.58f, 0.36f, 1.0f};
    ui.DrawText("升级完成！收入提高了。", {left, panel.y + 184 * u, panel.w - 64 * u, 40 * u}, body);

    // Centred, as 130 is half of 260, and 28 above the panel's lower edge (100 - 72). The radius
    // of 36 is half the height, which makes the ends full half circles.
    const UiRect button{panel.Centre().x - 130 * u, panel.y + panel.h - 100 * u, 260 * u, 72 * u};
    ui.FillRect({button.x, button.y + 6 * u, button.w, button.h}, {0.3f, 0.55f, 0.3f, 1.0f}, 36 * u);
    ui.FillRect(button, {0.45f, 0.78f, 0.42f, 1.0f}, 36 * u);
    // Starts as a copy of the title's style, so the bold face, centring and white colour carry
    // over.
    TextStyle label = title;
    label.size = 30 * u;
    label.outlineColour = {0.25f, 0.48f, 0.25f, 1.0f};
    ui.DrawText("Upgrade 升级", button, label);
}

} // namespace Quillon::Platform::Sample
