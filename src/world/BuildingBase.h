#pragma once
// A building of the centre. Its record's stored level and construction flags are its whole
// persistent state; the component shows that state (lock, scaffold and countdown, decoration
// stages, a model per level, effects), owns the stations, and runs construction through the
// map's single construction slot. Each building type is a thin subclass that fixes its ID.
#include "core/Component_Ex.h"
#include "data/DataIDs.h"
#include "world/QueueData.h"

#include <vector>

namespace Quillon {

class BuildingData;
class StaffData;
class EquipmentBase;
class ChangeByLevel;
class BuildCountdown;
class BuiltBurst;
class PointNode;
namespace Platform {
class AudioSource;
class Random;
} // namespace Platform

class BuildingBase : public Component_Ex {
public:
    BuildingID ID = BuildingID::None;
    BuildingData* Data = nullptr;
    std::vector<EquipmentBase*> Equipments;
    Platform::Transform* VFX = nullptr;
    Quillon::StaffData* StaffData = nullptr;
    Platform::GameObject* ObjBuilder = nullptr;
    QueueLine QueueList;

    virtual int UnlockEquipsNum() const;
    void DoEvent(EventID eventID, const EventParams& param) override;
    virtual void ShowNextEquipment();
    virtual void Init();
    virtual void ShowNextTips() {}
    virtual void ShowStaff();
    virtual void RefreshModel();
    // Starts (or, from Init, resumes) a construction; false when the construction slot is taken.
    virtual bool DoBuild(bool fromInit);
    virtual void DoBuildAction();
    virtual void CompleteByDiamond(int diamond);
    virtual EquipmentBase* GetUnUsedEquipment();
    // Any unlocked station not in use, each as likely as the others (the park's obstacles are
    // free again as soon as a run starts, so "the first free one" would always be station 1);
    // nothing if none.
    EquipmentBase* GetAnyUnUsedEquipment(Platform::Random& random);
    virtual bool GetHasUsingEquipment();
    virtual QueueData* GetQueueData(Platform::GameObject* obj);
    virtual void OnBuildComplete();
    virtual void PlayVFX(int num, bool play);

    int GetQueueNum() const { return CountTakenPlaces(QueueList); }
    int EquipsCounts() const { return static_cast<int>(Equipments.size()); }
    PointNode* CheckPos() const { return _checkPos; }
    void SetCheckPos(PointNode* point) { _checkPos = point; }

    // The stage objects "Env/Lv1" … "Env/Lv5" and the countdown, for the markers and tests.
    const std::vector<Platform::GameObject*>& EnvStages() const { return _objEnvs; }
    BuildCountdown* Countdown() const { return _cdItem; }
    // The "Built!" burst played when a construction of this building ends.
    BuiltBurst* Burst() const { return _builtBurst; }
    Platform::GameObject* LockObject() const { return _objLock; }
    bool UnderConstruction() const;

    // The building's ambient sound source (child "Audio"); the dogs' services play their clips
    // on it. Empty for a template without one: the building is then silent.
    Platform::AudioSource* BuildingAudioSource() const { return _audioSource; }
    // For a service starting here: plays `clip` unless the building's sound already plays, so
    // one clip carries on, not restarted, while dogs come and go.
    void PlayBuildingSound(const std::string& clip);
    // For a service ending here (after its station is freed): stops the sound once no station
    // of the building is in use.
    void StopBuildingSoundIfIdle();

    // Development shortcut: the A key builds or finishes at once.
    void LateUpdate() override;

protected:
    void BuildAndFinishForFree();

private:
    void CollectEquipments();
    void CollectEnvStages();
    void CreateOwnQueue();

    Platform::GameObject* _objLock = nullptr;
    std::vector<ChangeByLevel*> _changeObjs;
    PointNode* _checkPos = nullptr;
    std::vector<Platform::GameObject*> _objEnvs;
    BuildCountdown* _cdItem = nullptr;
    BuiltBurst* _builtBurst = nullptr;
    // Set while the very first start builds the centre's first buildings: nothing to cheer.
    bool _quietCompletion = false;
    Platform::AudioSource* _audioSource = nullptr;
};

} // namespace Quillon
