// A button's tint is worked out when read: every change that decides it shows in the next read,
// with or without a frame in between.
#include "UiTestScene.h"

#include "platform/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Quillon::Platform {
namespace {

using Testing::UiScene;

TEST(UiTint, EachChangeShowsInTheNextRead) {
    UiScene ui;
    GameObject* panel = ui.Box("Panel", nullptr, {800, 800});
    Button* button = ui.ButtonAt("Button", panel, {300, 120});
    const ColorBlock& c = button->colors;
    Graphic* own = button->targetGraphic;
    auto* group = panel->AddComponent<CanvasGroup>();
    ui.game.Frame(1.0 / 60.0);

    const std::vector<std::tuple<std::string, std::function<void()>, glm::vec4>> steps = {
        {"at rest", [] {}, c.normalColor},
        {"pressed",
         [&] {
             ui.Press(ui.Screen({0, 0}));
         },
         c.pressedColor},
        {"released",
         [&] {
             ui.Release(ui.Screen({0, 0}));
         },
         c.normalColor},
        {"switched off by its field", [&] { button->interactable = false; }, c.disabledColor},
        {"switched on again", [&] { button->SetInteractable(true); }, c.normalColor},
        {"a group above forbids input", [&] { group->interactable = false; }, c.disabledColor},
        {"the group allows it again", [&] { group->interactable = true; }, c.normalColor},
        {"parked, as a pooled row", [&] { button->gameObject()->SetActive(false); }, c.disabledColor},
        {"taken back out of the pool", [&] { button->gameObject()->SetActive(true); }, c.normalColor},
    };
    for (const auto& [what, change, expected] : steps) {
        change();
        EXPECT_EQ(own->tint(), expected) << what;
    }

    // Pointed at another graphic after waking (a HUD button tints its face): that one carries
    // the tint from the next frame, the old one none.
    GameObject* face = ui.Box("Face", button->gameObject(), {200, 100});
    button->targetGraphic = face->GetComponent<Image>();
    button->interactable = false;
    ui.game.Frame(1.0 / 60.0);
    EXPECT_EQ(face->GetComponent<Image>()->tint(), c.disabledColor);
    EXPECT_EQ(own->tint(), glm::vec4(1.0f));
}

} // namespace
} // namespace Quillon::Platform
