#include "core/GameEntry.h"

#include "ads/SDKManager.h"
#include "core/AtlasManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/LocalizationManager.h"
#include "core/PoolManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "platform/assets/ResLoader.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/tween/TweenCapacity.h"
#include "progression/GameManager.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"

namespace Quillon {

namespace {
// The hub's stored properties belong to the running world: a fresh world (every test case)
// starts with an empty hub, and a finished world cannot leak its managers into the next one.
struct HubSlots {
    Quillon::Util* util = nullptr;
    ConfigManager* config = nullptr;
    GameManager* gm = nullptr;
    GameDataManager* gameData = nullptr;
    EventManager* event = nullptr;
    LocalizationManager* localization = nullptr;
    UIManager* ui = nullptr;
    PoolManager* pool = nullptr;
    AudioManager* audio = nullptr;
    DataManager* data = nullptr;
};

HubSlots* Slots() {
    Platform::Game* game = Platform::Game::Current();
    if (!game) return nullptr;
    if (HubSlots* slots = game->FindService<HubSlots>()) return slots;
    game->SetService<HubSlots>(std::make_shared<HubSlots>());
    return game->FindService<HubSlots>();
}

template <class T> T* Read(T* HubSlots::*field) {
    HubSlots* slots = Slots();
    return slots ? slots->*field : nullptr;
}

template <class T> void Write(T* HubSlots::*field, T* value) {
    if (HubSlots* slots = Slots()) slots->*field = value;
}

constexpr const char* kTutorialCompleteKey = "GuideID新手引导";
constexpr int kTargetFrameRate = 60;
constexpr int kTweenerCapacity = 350;
constexpr int kSequenceCapacity = 50;
constexpr const char* kMapPool = "Map";
} // namespace

Quillon::Util* GameEntry::Util() { return Read(&HubSlots::util); }
ConfigManager* GameEntry::Config() { return Read(&HubSlots::config); }
GameManager* GameEntry::GM() { return Read(&HubSlots::gm); }
GameDataManager* GameEntry::GameData() { return Read(&HubSlots::gameData); }
EventManager* GameEntry::Event() { return Read(&HubSlots::event); }
LocalizationManager* GameEntry::Localization() { return Read(&HubSlots::localization); }
UIManager* GameEntry::UI() { return Read(&HubSlots::ui); }
PoolManager* GameEntry::Pool() { return Read(&HubSlots::pool); }
AudioManager* GameEntry::Audio() { return Read(&HubSlots::audio); }
DataManager* GameEntry::Data() { return Read(&HubSlots::data); }
void GameEntry::SetUtil(Quillon::Util* v) { Write(&HubSlots::util, v); }
void GameEntry::SetConfig(ConfigManager* v) { Write(&HubSlots::config, v); }
void GameEntry::SetGM(GameManager* v) { Write(&HubSlots::gm, v); }
void GameEntry::SetGameData(GameDataManager* v) { Write(&HubSlots::gameData, v); }
void GameEntry::SetEvent(EventManager* v) { Write(&HubSlots::event, v); }
void GameEntry::SetLocalization(LocalizationManager* v) { Write(&HubSlots::localization, v); }
void GameEntry::SetUI(UIManager* v) { Write(&HubSlots::ui, v); }
void GameEntry::SetPool(PoolManager* v) { Write(&HubSlots::pool, v); }
void GameEntry::SetAudio(AudioManager* v) { Write(&HubSlots::audio, v); }
void GameEntry::SetData(DataManager* v) { Write(&HubSlots::data, v); }

// Each Instance call below runs that manager's OnSingletonInit, so this order is the order in
// which the managers initialise: later ones read what earlier ones set up.
void GameEntry::InitBuiltinComponents() {
    SetUtil(Util::Instance());
    SetConfig(ConfigManager::Instance());
    SetGM(GameManager::Instance());
    SetGameData(GameDataManager::Instance());
    SetEvent(EventManager::Instance());
    SetLocalization(LocalizationManager::Instance());
    SetUI(UIManager::Instance());
    SetPool(PoolManager::Instance());
    SetAudio(AudioManager::Instance());
    SetData(DataManager::Instance());
}

void GameEntry::Init() {
    Camera(); // the main camera is there before the map hands it the viewpoints
    if (!Platform::Templates::Find(kMapPool)) {
        Platform::Log::Warning("没有地图模板, 跳过地图创建");
        return;
    }
    PoolManager* pool = Pool();
    PoolObj* map = pool ? pool->CreateObj(kMapPool, nullptr) : nullptr;
    if (!map) {
        Platform::Log::Error("地图创建失败");
        return;
    }
    // The map's managers are components of the map itself; their singletons find them there.
    if (MapManager* manager = MapManager::Instance()) manager->Init();
}

void GameEntry::InitCustomComponents() {
    if (SDKManager* sdk = SDK()) sdk->Init();
    if (AtlasManager* atlas = Atlas()) atlas->Init();
}

// The SDK bridge is initialised a second time here; it answers every Init.
void GameEntry::GameStart() {
    if (GameManager* gm = GM()) gm->Launcher();
    if (SDKManager* sdk = SDK()) sdk->Init();
}

void GameEntry::Awake() {
    if (started_) return;
    started_ = true;
    Platform::Game* game = Platform::Game::Current();
    if (!game) return;

    game->targetFrameRate = kTargetFrameRate;
    // A player who quits before finishing the tutorial starts again from an empty store.
    if (Platform::ISettingsStore* store = game->FindService<Platform::ISettingsStore>()) {
        if (store->GetInt(kTutorialCompleteKey, 0) == 0) store->DeleteAll();
    }
    Platform::SetTweenCapacity(*game, kTweenerCapacity, kSequenceCapacity);
    resLoader_ = Platform::ResLoader::Allocate();

    InitBuiltinComponents();
    Init();
    InitCustomComponents();
    GameStart();
}

void GameEntry::OnDestroy() {
    if (resLoader_) Platform::ResLoader::Recycle(std::move(resLoader_));
}

} // namespace Quillon
