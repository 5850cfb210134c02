#pragma once
// The static service hub of the game, and the entry component of the start scene: when the
// "GameEntry" object's component wakes it runs the whole start-up sequence, in an order on which
// the managers rely (later managers read hub properties that earlier ones set).
#include "platform/engine/Component.h"

#include <memory>
#include <string>

namespace Quillon::Platform {
class ISettingsStore;
class ResLoader;
} // namespace Quillon::Platform

namespace Quillon {

class Util;
class ConfigManager;
class GameManager;
class GameDataManager;
class EventManager;
class LocalizationManager;
class UIManager;
class PoolManager;
class AudioManager;
class DataManager;
class MapManager;
class PointManager;
class TipsManager;
class DoggyManager;
class StudyManager;
class TaskManager;
class GuideManager;
class CameraManager;
class AdsManager;
class SDKManager;
class AtlasManager;

class GameEntry : public Platform::Component {
public:
    static constexpr const char* kObjectName = "GameEntry";

    // Stored hub properties, filled once by InitBuiltinComponents in this order.
    static Quillon::Util* Util();
    static ConfigManager* Config();
    static GameManager* GM();
    static GameDataManager* GameData();
    static EventManager* Event();
    static LocalizationManager* Localization();
    static UIManager* UI();
    static PoolManager* Pool();
    static AudioManager* Audio();
    static DataManager* Data();
    static void SetUtil(Quillon::Util* v);
    static void SetConfig(ConfigManager* v);
    static void SetGM(GameManager* v);
    static void SetGameData(GameDataManager* v);
    static void SetEvent(EventManager* v);
    static void SetLocalization(LocalizationManager* v);
    static void SetUI(UIManager* v);
    static void SetPool(PoolManager* v);
    static void SetAudio(AudioManager* v);
    static void SetData(DataManager* v);

    // Pass-through hub properties: the manager's Instance on every read. Each one is defined
    // beside its manager (MapManager.cpp defines Map(), and so on), so that the hub does not
    // depend on every subsystem.
    static MapManager* Map();
    static PointManager* Point();
    static TipsManager* Tips();
    static DoggyManager* Doggy();
    static StudyManager* Study();
    static TaskManager* Task();
    static GuideManager* Guide();
    static CameraManager* Camera();
    static AdsManager* Ads();
    static SDKManager* SDK();
    static AtlasManager* Atlas();

    static void InitBuiltinComponents();
    static void InitCustomComponents();
    void Init();
    void GameStart();

    // Runs the start-up sequence once.
    void Awake() override;
    void OnDestroy() override;
    bool started() const { return started_; }

private:
    static void WipeUnfinishedGame(Platform::ISettingsStore& store);

    bool started_ = false;
    std::shared_ptr<Platform::ResLoader> resLoader_;
};

} // namespace Quillon
