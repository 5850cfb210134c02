#pragma once
// The game-configuration objects, each read from "Configs/" + its type name + ".json".
namespace Quillon {

struct GameConfig {};

// Switches for testers: the debug panel's button, advertisements, the FPS label, the console.
struct TestConfig {
    bool ShowTestButton = true;
    bool AdOpen = false;
    bool ShowFPS = false;
    bool ShowConsole = false;
};

struct Config {
    Quillon::GameConfig GameConfig;
    Quillon::TestConfig TestConfig;

    // Calls fn(typeName, field) for every configuration object, in declaration order; the
    // configuration manager loads one file per call.
    template <class Fn> void ForEachField(Fn&& fn) {
        fn("GameConfig", GameConfig);
        fn("TestConfig", TestConfig);
    }
};

} // namespace Quillon
