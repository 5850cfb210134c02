// Any text played as a script of player actions runs or stops with an error naming the line;
// never a crash, never a wait that cannot end. A bare world answers every command (there is no
// map or panel to press, which the commands must report).
#include "FuzzInput.h"
#include "harness/ScriptRunner.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Quillon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietConsole();
    Platform::Game game;
    auto* script = game.scene().CreateGameObject("Script")->AddComponent<ScriptRunner>();
    script->LoadText(std::string(Fuzz::Text(data, size)));
    for (int frame = 0; frame < 30 && !script->finished(); ++frame)
        game.Frame(1.0 / 60.0);
    return 0;
}
