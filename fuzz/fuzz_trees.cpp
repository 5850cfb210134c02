// Any text read as a behaviour-tree asset is refused with a reason or builds a tree instance;
// never a crash. The game's task classes are registered, so the shipped trees parse all the way.
#include "FuzzInput.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeAsset.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tutorial/GuideSteps.h"
#include "visitors/VisitorTasks.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Quillon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Fuzz::QuietConsole();
        RegisterVisitorTasks();
        RegisterGuideTasks();
        return true;
    }();
    (void)ready;
    const std::string text(Fuzz::Text(data, size));
    std::string error;
    auto asset = Platform::TreeAsset::Parse("fuzz", text, error);
    if (!asset) return 0;
    // Building the instance binds every task's fields; ticking needs the dog or guide it drives.
    Platform::Game game;
    auto* tree = game.scene().CreateGameObject("Tree")->AddComponent<Platform::BehaviorTree>();
    (void)tree->SetExternalBehavior(asset);
    return 0;
}
