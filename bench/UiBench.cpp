// The UI toolkit's per-frame costs on a panel the size of the upgrade sheet: a scroll list of
// item rows (icon, name, level, price, bar, button) over a full-screen HUD. One layout pass,
// one hit test at a row's button, and one whole frame with a pointer moving over the list.
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"

#include <benchmark/benchmark.h>

using namespace Quillon::Platform;

namespace {

// The new object must already carry a RectTransform, because the lookup is dereferenced unchecked.
GameObject* Child(Scene& scene, GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 size) {
    GameObject* o = NewUiObject(scene, name, parent);
    o->GetComponent<RectTransform>()->Place(anchor, size);
    return o;
}

// Rows × 7 elements, plus 30 HUD elements.
void BuildSheet(Game& game, int rows) {
    Scene& scene = game.scene();
    GameObject* root = NewUiObject(scene, "UIRoot", nullptr);
    root->AddComponent<Canvas>();
    // The HUD anchors run from x 0.1 to 0.68 (0.1 + 0.02 × 29), in one line near the top edge.
    for (int i = 0; i < 30; ++i)
        Child(scene, root, "Hud", {0.1f + 0.02f * i, 0.95f}, {90, 90})->AddComponent<Image>();
    GameObject* view = Child(scene, root, "List", {0.5f, 0.3f}, {1000, 900});
    view->AddComponent<Image>();
    view->AddComponent<Mask>();
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = NewUiObject(scene, "Content", view);
    auto* rt = content->GetComponent<RectTransform>();
    // Both anchors sit on the view's top edge and span its width, so a zero sizeDelta gives the
    // content the full width of the list. The pivot at the top makes it grow downwards as its
    // height is fitted.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, 0};
    auto* column = content->AddComponent<VerticalLayoutGroup>();
    // The content's height comes from its rows: 20 rows of 180 with 19 gaps of 12 take 3828 units,
    // far more than the 900 of the view, so most rows lie outside the mask.
    column->fitContentHeight = true;
    column->spacing = 12;
    scroll->content = rt;
    for (int i = 0; i < rows; ++i) {
        GameObject* row = Child(scene, content, "Row", {0.5f, 0.5f}, {980, 180});
        row->AddComponent<Image>()->SetSprite("UIAtlas", "Row_Bg");
        Child(scene, row, "Icon", {0.1f, 0.5f}, {140, 140})->AddComponent<Image>();
        Child(scene, row, "Name", {0.4f, 0.7f}, {400, 60})->AddComponent<Text>()->text = "Bowl";
        Child(scene, row, "Level", {0.4f, 0.3f}, {400, 50})->AddComponent<Text>()->text = "3/10";
        Child(scene, row, "Bar", {0.4f, 0.15f}, {400, 20})->AddComponent<Image>()->type = ImageType::Filled;
        GameObject* button = Child(scene, row, "Button_LevelUp", {0.85f, 0.5f}, {220, 120});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        Child(scene, button, "Price", {0.5f, 0.5f}, {200, 80})->AddComponent<Text>()->text = "1.2K";
    }
    // Places everything once, so that callers can read screen positions before any frame has run
    // and the timed passes start from a tree already laid out.
    UiTree::UpdateLayout(scene);
}

// Nothing changes between iterations, so this times repeated passes over an unchanged tree.
void BM_UiLayoutPass(benchmark::State& state) {
    Game game;
    BuildSheet(game, static_cast<int>(state.range(0)));
    for (auto _ : state)
        UiTree::UpdateLayout(game.scene());
}
// The argument is the row count: 20 rows make 140 row elements and 60 make 420, besides the HUD.
BENCHMARK(BM_UiLayoutPass)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
    Game game;
    BuildSheet(game, static_cast<int>(state.range(0)));
    EventSystem& events = EventSystem::Of(game);
    // The point is worked out once, outside the loop, so only the raycast is timed. It relies on
    // the layout pass at the end of BuildSheet.
    const glm::vec2 at =
        game.scene().Find("UIRoot/List/Content/Row")->GetComponent<RectTransform>()->ScreenCentre();
    for (auto _ : state)
        benchmark::DoNotOptimize(events.Raycast(at));
}
BENCHMARK(BM_UiHitTest)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_UiFrameWithAMovingPointer(benchmark::State& state) {
    Game game;
    BuildSheet(game, static_cast<int>(state.range(0)));
    EventSystem::Of(game);
    Input& input = *game.FindService<Input>();
    float y = 600;
    for (auto _ : state) {
        // The input frame is opened before the pointer moves, so the move belongs to the frame
        // that is then run.
        input.BeginFrame();
        input.MovePointer({360, y});
        // The pointer climbs 7 units a frame from 600 to 1104, the first value past 1100, and then
        // starts again at 600. A sweep is 73 frames, and no two frames in a row share a position.
        y = y > 1100 ? 600 : y + 7;
        game.Frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_UiFrameWithAMovingPointer)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
