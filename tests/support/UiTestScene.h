#pragma once
// A small UI world for the toolkit's tests: a canvas on a 720×1280 screen (two thirds of the
// 1080×1920 reference, so one canvas unit is 2/3 of a pixel) and helpers to build elements.
#include "platform/engine/Game.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Quillon::Platform::Testing {

class UiScene {
public:
    UiScene() {
        game.FindService<Input>()->screenSize = {720.0f, 1280.0f};
        root = NewUiObject(game.scene(), "Canvas", nullptr);
        canvas = root->AddComponent<Canvas>();
        events = &EventSystem::Of(game);
    }

    // An element with an image at a fixed size, centred on `position` (canvas units from the
    // parent's centre).
    GameObject* Box(const std::string& name, GameObject* parent, glm::vec2 size,
                    glm::vec2 position = {0, 0}) {
        GameObject* o = NewUiObject(game.scene(), name, parent ? parent : root);
        o->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, size, position);
        o->AddComponent<Image>();
        return o;
    }
    Button* ButtonAt(const std::string& name, GameObject* parent, glm::vec2 size,
                     glm::vec2 position = {0, 0}) {
        return Box(name, parent, size, position)->AddComponent<Button>();
    }

    // Screen pixels of a canvas point (canvas units from the centre, y up).
    glm::vec2 Screen(glm::vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }

    Input& input() { return *game.FindService<Input>(); }
    void Press(glm::vec2 screen) {
        Step([&] { input().PressPointer(screen); });
    }
    void Move(glm::vec2 screen) {
        Step([&] { input().MovePointer(screen); });
    }
    void Release(glm::vec2 screen) {
        Step([&] { input().ReleasePointer(screen); });
    }
    void Tap(glm::vec2 screen) {
        Press(screen);
        Release(screen);
    }
    template <class Fn> void Step(Fn&& feed) {
        input().BeginFrame();
        feed();
        game.Frame(1.0 / 60.0);
    }

    Game game;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

} // namespace Quillon::Platform::Testing
