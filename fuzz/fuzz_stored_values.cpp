// Whatever text a stored double or object holds, reading it answers a value (or the default).
#include "FuzzInput.h"
#include "data/GameDataManager.h"
#include "data/RecordJson.h"
#include "data/Serialization.h"
#include "data/StudyItemData.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/MemorySettingsStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace Quillon;

// Puts the input text under one key of an in-memory store and reads that key back as a double and
// as two kinds of serialized object, so each reader meets text of any shape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietConsole();
    Platform::Game game;
    // Each input gets a new store, installed before the manager is fetched and used.
    game.SetService<Platform::ISettingsStore>(std::make_shared<Platform::MemorySettingsStore>());
    GameDataManager* store = GameDataManager::Instance();
    const std::string text(Fuzz::Text(data, size));
    store->SetString("Money", text);
    (void)store->GetDouble("Money", 2500.0);
    (void)store->GetObject<Serialization<StudyItemData>>("Money");
    (void)store->GetObject<Serialization<std::string, int>>("Money");
    return 0;
}
