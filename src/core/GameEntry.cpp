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
#include "data/GuideProgress.h"
#include "platform/assets/ResLoader.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/SqliteRow.h"
#include "platform/tween/TweenCapacity.h"
#include "progression/GameManager.h"
#include "ui/UIManager.h"
#include "world/MapManager.h"

#include <algorithm>
#include <filesystem>
#include <vector>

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

constexpr int kTargetFrameRate = 60;
constexpr int kTweenerCapacity = 350;
constexpr int kSequenceCapacity = 50;
constexpr const char* kMapPool = "Map";
// Copies kept of stores wiped at start-up, beside the store's file.
constexpr const char* kWipedTag = ".wiped-";
constexpr size_t kWipedCopiesKept = 3;

// Keeps the newest few copies of wiped stores; older ones go.
void PruneWipedCopies(const std::string& storePath) {
    namespace fs = std::filesystem;
    const fs::path store(storePath);
    const std::string prefix = store.filename().string() + kWipedTag;
    std::vector<fs::path> copies;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(store.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.find(".tmp") == std::string::npos)
            copies.push_back(entry.path());
    }
    std::sort(copies.begin(), copies.end()); // the timestamp sorts by time
    for (size_t i = 0; i + kWipedCopiesKept < copies.size(); ++i)
        fs::remove(copies[i], ec);
}

std::string CopyBeforeWipe(const Platform::ISettingsStore& store) {
    const std::string file = store.FilePath();
    if (file.empty()) return {};
    const std::string stamp = file + kWipedTag + Platform::Sqlite::LocalTimestamp();
    std::string copy = stamp;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(copy, ec); ++n)
        copy = stamp + "-" + std::to_string(n);
    std::string error;
    if (!store.WriteCopy(copy, "before-wipe", error)) {
        Platform::Log::Error("stored settings: cannot keep a copy before the wipe: " + error);
        return {};
    }
    PruneWipedCopies(file);
    return copy;
}
} // namespace

// The tutorial flag decides (a flag stored as a text or a float that holds 1 counts); a player
// who quits before finishing the tutorial starts again from an empty store. Whatever is there
// is copied aside first, so that a flag lost to a damaged or hand-edited store costs nothing.
void GameEntry::WipeUnfinishedGame(Platform::ISettingsStore& store) {
    if (GuideProgress::IsCompleteIn(store)) return;
    const Platform::SettingValue* flag = store.Find(GuideProgress::CompleteKey(GuideID::新手引导));
    const std::optional<int32_t> complete = flag ? Platform::AsInt(*flag) : std::optional<int32_t>(0);
    size_t keys = 0;
    store.ForEach([&keys](const std::string&, const Platform::SettingValue&) { ++keys; });
    if (keys == 0) return;
    const std::string why = !flag      ? "is absent"
                            : complete ? "is 0"
                                       : "holds " + Platform::Describe(*flag) + ", not a number";
    const std::string copy = CopyBeforeWipe(store);
    Platform::Log::Warning(std::string("stored settings: the tutorial-complete flag \"") +
                           GuideProgress::CompleteKey(GuideID::新手引导) + "\" " + why +
                           "; the unfinished game (" + std::to_string(keys) + " values) is wiped" +
                           (!copy.empty() ? ", a copy is kept at " + copy
                            : store.FilePath().empty()
                                ? std::string(" (the store keeps no file to copy)")
                                : std::string(" without a copy (see the error above)")));
    store.DeleteAll();
}

Quillon::Util* GameEntry::Util() {
    return Read(&HubSlots::util);
}
ConfigManager* GameEntry::Config() {
    return Read(&HubSlots::config);
}
GameManager* GameEntry::GM() {
    return Read(&HubSlots::gm);
}
GameDataManager* GameEntry::GameData() {
    return Read(&HubSlots::gameData);
}
EventManager* GameEntry::Event() {
    return Read(&HubSlots::event);
}
LocalizationManager* GameEntry::Localization() {
    return Read(&HubSlots::localization);
}
UIManager* GameEntry::UI() {
    return Read(&HubSlots::ui);
}
PoolManager* GameEntry::Pool() {
    return Read(&HubSlots::pool);
}
AudioManager* GameEntry::Audio() {
    return Read(&HubSlots::audio);
}
DataManager* GameEntry::Data() {
    return Read(&HubSlots::data);
}
void GameEntry::SetUtil(Quillon::Util* v) {
    Write(&HubSlots::util, v);
}
void GameEntry::SetConfig(ConfigManager* v) {
    Write(&HubSlots::config, v);
}
void GameEntry::SetGM(GameManager* v) {
    Write(&HubSlots::gm, v);
}
void GameEntry::SetGameData(GameDataManager* v) {
    Write(&HubSlots::gameData, v);
}
void GameEntry::SetEvent(EventManager* v) {
    Write(&HubSlots::event, v);
}
void GameEntry::SetLocalization(LocalizationManager* v) {
    Write(&HubSlots::localization, v);
}
void GameEntry::SetUI(UIManager* v) {
    Write(&HubSlots::ui, v);
}
void GameEntry::SetPool(PoolManager* v) {
    Write(&HubSlots::pool, v);
}
void GameEntry::SetAudio(AudioManager* v) {
    Write(&HubSlots::audio, v);
}
void GameEntry::SetData(DataManager* v) {
    Write(&HubSlots::data, v);
}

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
    if (Platform::ISettingsStore* store = game->FindService<Platform::ISettingsStore>())
        WipeUnfinishedGame(*store);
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
