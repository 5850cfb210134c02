/*
 * Builds widget trees in a Game's scene, draws them through DrawUi into a real renderer, and
 * checks single pixels of the result. BuildPanel makes a pop-up dialog and hands back pointers to
 * the widgets whose pixels matter; the scroll list test builds its own smaller tree. Each drawing
 * test runs DrawUi between BeginFrame and RenderFrame, then takes the widgets' ScreenRect to find
 * where to sample the picture. One further test needs no renderer and only parses sprite borders
 * from JSON.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderTestSupport.h"
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/render/UiTreeRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quillon::Platform {
namespace {

using Testing::OpenRenderer;
using Testing::OutputDir;
using Testing::SampleOptions;

// The generated atlases of the build (<build>/assets/atlases), or $QUILLON_ASSETS_DIR's.
std::filesystem::path AtlasDir() {
    // A variable that is set but empty still counts as set here, and gives the relative path
    // "atlases".
    if (const char* env = std::getenv("QUILLON_ASSETS_DIR")) return std::filesystem::path(env) / "atlases";
    // Climbs three levels, so OutputDir() has to lie exactly three directories below the build
    // directory.
    return OutputDir().parent_path().parent_path().parent_path() / "assets" / "atlases";
}

// Added to the font corpus before the renderer opens. It covers the text of every label in
// BuildPanel, so a new label with other characters should be added here as well.
const char* kCorpus =
    "Vault Upgrade 金库升级 Capacity 容量 1.5M → 3M 收入提高 Upgrade 升级 Finish now 立即完成 65% 2";

// The widgets the panel test samples after drawing. The pointers are plain and own nothing; they
// refer to objects of the Game given to BuildPanel and must not be used after it is gone.
struct PanelTree {
    GameObject* bg = nullptr;
    Image* fill = nullptr;
    Button* upgrade = nullptr;
    Button* finish = nullptr;
};

// Anchors run from 0 to 1 with y upwards, and the position is an offset from the anchor: {0.5f, 1}
// with {0, -330} is 330 units down from the middle of the parent's top edge. The RectTransform is
// used without a check, so NewUiObject has to supply one.
GameObject* Element(Scene& scene, const std::string& name, GameObject* parent, glm::vec2 anchor,
                    glm::vec2 size, glm::vec2 position = {0, 0}) {
    GameObject* o = NewUiObject(scene, name, parent);
    o->GetComponent<RectTransform>()->Place(anchor, size, position);
    return o;
}

Image* Sprite(GameObject* o, const std::string& name, glm::vec4 colour = glm::vec4(1.0f)) {
    auto* image = o->AddComponent<Image>();
    image->SetSprite("UIAtlas", name);
    image->color = colour;
    return image;
}

Text* Label(GameObject* o, const std::string& text, float size, glm::vec4 colour, bool bold = false) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = colour;
    t->bold = bold;
    return t;
}

// A dialog as the game's pop-ups look: dimmed world, a card with a ribbon title in English and
// Chinese, an icon with a glow, a capacity bar filled to 65 %, a green button and a greyed one.
PanelTree BuildPanel(Game& game) {
    Scene& scene = game.scene();
    PanelTree tree;
    GameObject* root = NewUiObject(scene, "UIRoot", nullptr);
    root->AddComponent<Canvas>();
    GameObject* dim = NewUiObject(scene, "Dim", root);
    dim->GetComponent<RectTransform>()->Stretch();
    dim->AddComponent<Image>()->color = {0.05f, 0.08f, 0.12f, 0.55f};

    tree.bg = Element(scene, "Bg", root, {0.5f, 0.5f}, {900, 1060}, {0, -40});
    Sprite(tree.bg, "Panel_Bg");
    GameObject* header = Element(scene, "Header", tree.bg, {0.5f, 1.0f}, {720, 150}, {0, 10});
    Sprite(header, "Panel_Header");
    GameObject* title = Element(scene, "Title", header, {0.5f, 0.5f}, {680, 130}, {0, 8});
    // The two title lines share one anchor and position; the column is what stacks them. Their
    // heights, 64 + 50 = 114, fit in the title's 130.
    auto* column = title->AddComponent<VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::MiddleCenter;
    Text* en = Label(Element(scene, "Title_En", title, {0.5f, 0.5f}, {680, 64}), "Vault Upgrade", 54,
                     {1, 1, 1, 1}, true);
    en->outlineColor = {0.35f, 0.2f, 0.05f, 0.9f};
    en->outlineWidth = 3;
    Text* zh = Label(Element(scene, "Title_Zh", title, {0.5f, 0.5f}, {680, 50}), "金库升级", 40,
                     {1.0f, 0.95f, 0.8f, 1}, true);
    zh->shadowColor = {0.3f, 0.15f, 0.0f, 0.6f};

    GameObject* close = Element(scene, "Button_Close", tree.bg, {1, 1}, {110, 110}, {-30, -30});
    Sprite(close, "Close_X");
    close->AddComponent<Button>();

    GameObject* glow = Element(scene, "Glow", tree.bg, {0.5f, 1}, {380, 380}, {0, -330});
    Sprite(glow, "Rays", {1.0f, 0.9f, 0.55f, 0.55f});
    glow->GetComponent<RectTransform>()->SetRotationZ(15);
    GameObject* icon = Element(scene, "Icon", tree.bg, {0.5f, 1}, {230, 230}, {0, -330});
    Sprite(icon, "Icon_Treasury")->preserveAspect = true;

    GameObject* inner = Element(scene, "Info", tree.bg, {0.5f, 0.5f}, {760, 300}, {0, -60});
    Sprite(inner, "Panel_Inner");
    Label(Element(scene, "Capacity", inner, {0.5f, 1}, {700, 70}, {0, -60}), "Capacity 容量  1.5M → 3M", 40,
          {0.25f, 0.2f, 0.15f, 1}, true);
    GameObject* bar = Element(scene, "Bar", inner, {0.5f, 0.5f}, {640, 56}, {0, -20});
    Sprite(bar, "Bar_Bg");
    GameObject* fillObject = Element(scene, "Fill", bar, {0.5f, 0.5f}, {624, 40});
    tree.fill = Sprite(fillObject, "RoundRect_White", {0.36f, 0.78f, 0.3f, 1});
    // Cut by fillAmount instead of by a narrower rectangle: the object stays 624 wide and about
    // 406 units of it (624 * 0.65) are painted. The test relies on this when it samples at
    // fractions of the full width.
    tree.fill->type = ImageType::Filled;
    tree.fill->fillAmount = 0.65f;
    Text* percent =
        Label(Element(scene, "Percent", bar, {0.5f, 0.5f}, {640, 56}), "65%", 32, {1, 1, 1, 1}, true);
    percent->outlineColor = {0.1f, 0.3f, 0.1f, 0.8f};
    percent->outlineWidth = 2;
    Label(Element(scene, "Hint", inner, {0.5f, 0}, {700, 60}, {0, 50}), "收入提高", 34,
          {0.45f, 0.35f, 0.25f, 1});

    GameObject* buttons = Element(scene, "Buttons", tree.bg, {0.5f, 0}, {820, 160}, {0, 130});
    // Both buttons are given the same anchor and position, and the row sets them side by side: 380
    // + 40 + 380 = 800, within the 820 of the parent.
    auto* row = buttons->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 40;
    row->childAlignment = TextAnchor::MiddleCenter;
    GameObject* upgrade = Element(scene, "Button_Upgrade", buttons, {0.5f, 0.5f}, {380, 150});
    Sprite(upgrade, "Bt_jz_green");
    tree.upgrade = upgrade->AddComponent<Button>();
    Text* up = Label(Element(scene, "Text", upgrade, {0.5f, 0.5f}, {320, 110}, {0, 6}), "Upgrade 升级", 44,
                     {1, 1, 1, 1}, true);
    up->outlineColor = {0.1f, 0.35f, 0.1f, 0.9f};
    up->outlineWidth = 3;
    up->bestFit = true;
    GameObject* finish = Element(scene, "Button_Finish", buttons, {0.5f, 0.5f}, {380, 150});
    // The greyed look comes from the material, not from any state of the Button, so the image and
    // its label each need it set.
    Sprite(finish, "Btn_Yellow")->material = kGreyMaterial;
    tree.finish = finish->AddComponent<Button>();
    Text* fin = Label(Element(scene, "Text", finish, {0.5f, 0.5f}, {320, 110}, {0, 6}), "Finish now 立即完成",
                      32, {1, 1, 1, 1}, true);
    fin->material = kGreyMaterial;
    fin->outlineColor = {0.3f, 0.3f, 0.3f, 0.9f};
    fin->outlineWidth = 3;
    fin->wrap = false;
    return tree;
}

struct Px {
    int r, g, b;
};
// Drops the fraction of the point and ignores alpha. There is no bounds check here, so callers
// keep their points inside the picture.
Px At(const PixelImage& image, glm::vec2 p) {
    const std::uint8_t* q = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    return {q[0], q[1], q[2]};
}
// Green must lead both other channels by more than 40, so white and greys fail. The bar's fill
// colour is about (92, 199, 77) in bytes and passes, as 199 is above 92 + 40 and 77 + 40.
bool IsGreen(Px p) {
    return p.g > p.r + 40 && p.g > p.b + 40;
}
// Only looks at how close the channels are, not at brightness, so black and white count as grey
// too.
bool IsGrey(Px p) {
    return std::abs(p.r - p.g) < 12 && std::abs(p.g - p.b) < 12;
}

TEST(UiTreeRender, AtlasBordersMayBeWrittenAsFourNumbers) {
    std::vector<std::string> errors;
    const auto sprites = SpriteAtlas::ParseSprites(R"({"sprites":{
        "Panel":{"x":0,"y":0,"w":64,"h":64,"border":[20,18,22,24]},
        "Broken":{"x":0,"y":0,"w":64,"h":64,"border":[20,"t",22]}}})",
                                                   128, 128, errors);
    // The malformed border does not cost the sprite its place: "Broken" is still in the result,
    // just without a border. The size is asserted first because at() throws on a missing name.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites.at("Panel").border, glm::vec4(20, 18, 22, 24));
    EXPECT_FALSE(sprites.at("Broken").HasBorder());
}

TEST(UiTreeRender, DrawsAPanelBuiltFromWidgets) {
    if (!std::filesystem::exists(AtlasDir() / "UIAtlas.png"))
        GTEST_SKIP() << "no generated atlases at " << AtlasDir();
    auto options = SampleOptions();
    options.ui.fonts.corpus += kCorpus;
    options.ui.atlasDirectory = AtlasDir().string();
    auto renderer = OpenRenderer(options);
    ASSERT_TRUE(renderer);
    const auto meshes = Sample::Upload(renderer->World());

    Game game;
    PanelTree tree = BuildPanel(game);
    UiDrawStats stats;
    // The tree is built once and drawn three times; stats keeps the numbers of the last frame.
    for (int frame = 0; frame < 3; ++frame) {
        renderer->PollEvents();
        renderer->Camera().SetTarget({0, 0, 0});
        renderer->Camera().SetOrthoSize(6.5f);
        renderer->BeginFrame();
        Sample::SubmitYard(renderer->World(), meshes, 0.3f);
        stats = DrawUi(renderer->Ui(), game);
        renderer->RenderFrame();
        // The last frame is left unpresented, so that the screenshot below is taken of it as
        // rendered.
        if (frame < 2) renderer->Present();
    }
    EXPECT_EQ(stats.canvases, 1);
    // BuildPanel makes 18 images and texts: the dim layer, ten sprites and seven labels.
    EXPECT_GE(stats.elements, 18);
    EXPECT_EQ(game.FindService<Input>()->screenSize, glm::vec2(720, 1280))
        << "the pointer follows the drawn size";

    const auto path = OutputDir() / "ui-tree-panel.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    // The samples are read from the saved file, so the picture on disk is the one that was
    // checked.
    auto shot = PixelImage::Load(path.string());
    ASSERT_TRUE(shot);

    // The green button and the greyed one are where the tree put them.
    const UiBox upgrade = tree.upgrade->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    const UiBox finish = tree.finish->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(IsGreen(At(*shot, {upgrade.x + 20, upgrade.Centre().y})));
    EXPECT_TRUE(IsGrey(At(*shot, {finish.x + 20, finish.Centre().y})));
    // The bar is green up to 65 % of its width and not beyond.
    const UiBox fill = tree.fill->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    // 30 % and 90 % of the full width lie well to either side of the 65 % cut.
    EXPECT_TRUE(IsGreen(At(*shot, {fill.x + fill.w * 0.3f, fill.y + fill.h * 0.25f})));
    EXPECT_FALSE(IsGreen(At(*shot, {fill.x + fill.w * 0.9f, fill.y + fill.h * 0.25f})));
    // The world around the card is dimmed, the card itself is light.
    const UiBox card = tree.bg->GetComponent<RectTransform>()->ScreenRect();
    // Halfway between the screen's left edge and the card, which needs the card to start clear of
    // that edge. The sums compare brightness: an average channel below 150 outside, above 170
    // inside.
    const Px outside = At(*shot, {card.x * 0.5f, 40});
    EXPECT_LT(outside.r + outside.g + outside.b, 3 * 150);
    const Px inside = At(*shot, {card.x + 40, card.Centre().y + 60});
    EXPECT_GT(inside.r + inside.g + inside.b, 3 * 170);
}

} // namespace
} // namespace Quillon::Platform

namespace Quillon::Platform {
namespace {

// A scroll list scrolled part way: rows are cut at the window's edge, nothing spills outside.
TEST(UiTreeRender, AMaskClipsAScrolledList) {
    auto renderer = Testing::OpenRenderer(Testing::SampleOptions());
    ASSERT_TRUE(renderer);
    Game game;
    Scene& scene = game.scene();
    GameObject* root = NewUiObject(scene, "UIRoot", nullptr);
    root->AddComponent<Canvas>();
    GameObject* window = NewUiObject(scene, "Window", root);
    window->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {800, 600});
    window->AddComponent<Image>()->color = {0.1f, 0.1f, 0.3f, 1};
    window->AddComponent<Mask>();
    GameObject* content = NewUiObject(scene, "Content", window);
    auto* rt = content->GetComponent<RectTransform>();
    // Anchored along the whole top edge of the window with a size delta of 0, so the content is as
    // wide as the window. With the pivot at its top, it grows downwards as rows are added.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    // With rows 300 high in a window of 600, the window shows the last 150 of row 0, all of row 1,
    // and the first 150 of row 2.
    rt->SetAnchoredPosition({0, 150}); // scrolled up by half a row
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    // The content starts with no height of its own; the column gives it the height of its rows.
    column->fitContentHeight = true;
    column->childForceExpandWidth = true;
    for (int i = 0; i < 6; ++i) {
        GameObject* row = NewUiObject(scene, "Row", content);
        row->GetComponent<RectTransform>()->sizeDelta = {800, 300};
        row->AddComponent<Image>()->color =
            i % 2 ? glm::vec4(0.9f, 0.2f, 0.2f, 1) : glm::vec4(0.2f, 0.8f, 0.3f, 1);
    }
    renderer->PollEvents();
    renderer->BeginFrame();
    DrawUi(renderer->Ui(), game);
    renderer->RenderFrame();
    const PixelImage shot = renderer->CaptureFrame();
    const UiBox box = window->GetComponent<RectTransform>()->ScreenRect();
    // Inside the top edge: the first row's lower half (green); just above it: not the row.
    auto isRowGreen = [](Px p) { return p.r < 100 && p.g > 170 && p.b < 120; };
    // In bytes the rows are about (51, 204, 77) and (230, 51, 51). The window's own (26, 26, 77)
    // matches neither test, so a match means a row was drawn there.
    auto isRowRed = [](Px p) { return p.r > 180 && p.g < 90; };
    EXPECT_TRUE(isRowGreen(At(shot, {box.Centre().x, box.y + 5})));
    // Unclipped, row 0 would reach 150 units above the window and this point would be green.
    EXPECT_FALSE(isRowGreen(At(shot, {box.Centre().x, box.y - 5})));
    // The second row (red) starts half a row down; the window ends before the third row does.
    EXPECT_TRUE(isRowRed(At(shot, {box.Centre().x, box.y + box.h * 0.25f + 10})));
    // Row 2 carries on for 150 units below the window, so without the mask this point would be
    // green.
    const Px below = At(shot, {box.Centre().x, box.y + box.h + 5});
    EXPECT_FALSE(isRowGreen(below) || isRowRed(below));
    EXPECT_TRUE(shot.WritePng((Testing::OutputDir() / "ui-tree-mask.png").string()));
}

} // namespace
} // namespace Quillon::Platform
