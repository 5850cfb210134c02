/*
 * Carries a building from its stored record to what the player sees, and through a construction.
 * Init finds the record and the child objects, then ShowStaff and RefreshModel bring the scene in
 * line with the level. DoBuild takes the map's construction slot, marks the record and starts the
 * countdown. The countdown's end and CompleteByDiamond both lead to OnBuildComplete, which raises
 * the level, refreshes the model and gives the slot back. Most methods rely on Data, so Init must
 * have found the record first.
 */
#include "world/BuildingBase.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/StaffData.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/scene/ParticleSystem.h"
#include "world/BuildCountdown.h"
#include "world/ChangeByLevel.h"
#include "world/EquipmentBase.h"
#include "world/MapManager.h"
#include "world/PointManager.h"
#include "world/markers/BuiltBurst.h"

#include <algorithm>

namespace Quillon {

namespace {
constexpr int kEnvStages = 5;
constexpr int kQueuePlaces = 5;
constexpr double kResumeDelay = 0.1;
constexpr long kBuildCompleteVibrateMs = 60;
} // namespace

int BuildingBase::UnlockEquipsNum() const {
    return static_cast<int>(std::count_if(Equipments.begin(), Equipments.end(),
                                          [](const EquipmentBase* e) { return e && e->IsUnlock; }));
}

bool BuildingBase::UnderConstruction() const {
    return Data && Data->InBuilding();
}

void BuildingBase::DoEvent(EventID eventID, const EventParams& param) {
    Component_Ex::DoEvent(eventID, param);
    if (!Data) return;
    const std::string payload = ArgToString(param, 0);
    switch (eventID) {
    // This event is matched against the enum name of ID, while the two cases below compare the
    // payload with the record's own ID string.
    case EventID::RefreshBuildingItemUI:
        if (payload == EnumName(ID)) PlayVFX(0, true);
        break;
    case EventID::RefreshStaffUI:
        if (payload == Data->ID) ShowStaff();
        break;
    case EventID::UnlockNewEquipment:
        if (payload == Data->ID) ShowNextEquipment();
        break;
    default:
        break;
    }
}

// Unlocks a single station per call, the locked one with the lowest Index, as CollectEquipments
// has sorted the list. With none left locked, only the tips are refreshed.
void BuildingBase::ShowNextEquipment() {
    for (EquipmentBase* station : Equipments) {
        if (!station->IsUnlock) {
            station->DoUnlock();
            break;
        }
    }
    ShowNextTips();
}

void BuildingBase::CollectEquipments() {
    Equipments = gameObject()->GetComponentsInChildren<EquipmentBase>(true);
    // The stable sort keeps stations with equal Index in the order they were found. They are then
    // renumbered from 1 without gaps, so 2, 2, 5 becomes 1, 2, 3.
    std::stable_sort(Equipments.begin(), Equipments.end(),
                     [](const EquipmentBase* a, const EquipmentBase* b) { return a->Index < b->Index; });
    int number = 1;
    for (EquipmentBase* station : Equipments)
        station->Index = number++;
    DataManager::NoteStationsChanged();
}

// Starts with all found stages hidden and keeps them in level order, because RefreshModel shows
// them by position from the front of the list.
void BuildingBase::CollectEnvStages() {
    _objEnvs.clear();
    for (int n = 1; n <= kEnvStages; ++n) {
        Platform::GameObject* stage = gameObject()->Find("Env/Lv" + std::to_string(n));
        if (!stage) {
            Platform::Log::Error("建筑 " + gameObject()->name + " 缺少 Env/Lv" + std::to_string(n));
            continue;
        }
        stage->SetActive(false);
        _objEnvs.push_back(stage);
    }
}

void BuildingBase::CreateOwnQueue() {
    // A second Init must not add the places again, as visitors may already hold pointers to the
    // existing ones.
    if (!QueueList.empty()) return;
    PointManager* points = GameEntry::Point();
    for (int n = 1; n <= kQueuePlaces; ++n) {
        PointNode* point = points ? points->FindNode(Data->ID + "1排队点" + std::to_string(n)) : nullptr;
        QueueList.push_back(std::make_unique<QueueData>(point, n, this, &QueueList));
    }
}

void BuildingBase::Init() {
    DataManager* tables = GameEntry::Data();
    Data = tables ? tables->GetBuildingData(ID) : nullptr;
    if (!Data) {
        Platform::Log::Error("建筑 " + gameObject()->name + " 没有配置");
        return;
    }
    _objLock = gameObject()->FindChild("Lock");
    if (Platform::GameObject* vfx = gameObject()->FindChild("VFX")) VFX = &vfx->transform();
    ObjBuilder = gameObject()->FindChild("ObjBuilder");
    if (ObjBuilder) ObjBuilder->SetActive(false);
    if (Platform::GameObject* audio = gameObject()->FindChild("Audio"))
        _audioSource = audio->GetComponent<Platform::AudioSource>();

    _changeObjs = gameObject()->GetComponentsInChildren<ChangeByLevel>(false);
    // Stations, level groups and stages must be collected before ShowStaff below, which walks all
    // three lists through RefreshModel.
    CollectEquipments();
    StaffData = tables->GetStaffData(Data->StaffID);
    CollectEnvStages();
    ShowStaff();

    _cdItem = gameObject()->GetComponentInChildren<BuildCountdown>(true);
    if (_cdItem) _cdItem->gameObject()->SetActive(false);
    _builtBurst = gameObject()->GetComponentInChildren<BuiltBurst>(true);

    if (Data->InBuilding()) {
        Platform::ObjectRef<BuildingBase> self(this);
        // The building is held by a weak reference and its state is read again when the delay
        // ends, since both may have changed by then.
        game().routines().Delay(this, kResumeDelay, [self]() {
            // Finished with diamonds in the meantime: nothing to resume.
            if (BuildingBase* b = self.Get(); b && b->Data && b->Data->InBuilding()) b->DoBuild(true);
        });
    }

    // The vault returns here and so gets no check point. At level 0 it is built at once, as are
    // the front hall and the rest area below.
    if (ID == BuildingID::金库) {
        if (Data->Level() <= 0) BuildAndFinishForFree();
        return;
    }
    _checkPos = GameEntry::Point() ? GameEntry::Point()->FindNode(Data->ID + "检测点") : nullptr;
    if (ID == BuildingID::绕桩) CreateOwnQueue();
    if (ID != BuildingID::前厅 && ID != BuildingID::休息处) return;
    if (Data->Level() <= 0) BuildAndFinishForFree();
}

// The quiet flag can be a plain member because completion happens inside this call:
// CompleteByDiamond reaches OnBuildComplete before it returns. If DoBuild fails, nothing is
// completed and the flag is still cleared.
void BuildingBase::BuildAndFinishForFree() {
    _quietCompletion = true;
    if (DoBuild(false)) CompleteByDiamond(0);
    _quietCompletion = false;
}

void BuildingBase::ShowStaff() {
    PlayVFX(1, true);
    RefreshModel();
}

void BuildingBase::RefreshModel() {
    if (!Data) return;
    const int level = Data->Level();
    if (_objLock) _objLock->SetActive(level <= 0);
    for (EquipmentBase* station : Equipments)
        station->Init(this);
    for (ChangeByLevel* group : _changeObjs)
        group->Init(this);
    // Stages add up: level 3 shows the first three, and level 7 shows no more than five. They are
    // only switched on here, never off.
    const int shown = std::min(level, kEnvStages);
    for (int i = 0; i < shown && i < static_cast<int>(_objEnvs.size()); ++i)
        _objEnvs[static_cast<size_t>(i)]->SetActive(true);
    ShowNextTips();
}

bool BuildingBase::DoBuild(bool fromInit) {
    MapManager* map = GameEntry::Map();
    // Taking the slot comes before any change to the record or the scene, so a refused
    // construction leaves both untouched.
    if (!Data || !map || !map->SetWorker(Data)) return false;
    DoBuildAction();
    // A resumed construction keeps its stored start date, so the time that passed while the game
    // was closed still counts.
    if (!fromInit) {
        Data->SetInBuilding(true);
        Data->SetBuildDate(Progress::NowOle());
    }
    if (ObjBuilder) ObjBuilder->SetActive(true);
    Platform::ObjectRef<BuildingBase> self(this);
    if (_cdItem)
        _cdItem->Init(Data, [self]() {
            if (BuildingBase* b = self.Get()) b->OnBuildComplete();
        });
    return true;
}

void BuildingBase::DoBuildAction() {
    if (_objLock) _objLock->SetActive(false);
}

// Ends the construction early for the given number of diamonds, 0 for the free paths. A running
// countdown is completed through its own Complete, which hides it and calls OnBuildComplete by its
// callback. Without one, as in the short delay before a stored construction resumes,
// OnBuildComplete is called directly. Taking just one of the two paths keeps the level from rising
// twice.
void BuildingBase::CompleteByDiamond(int diamond) {
    // Only a running construction completes: a countdown left on screen after its construction
    // ended must not raise the level a second time, nor take diamonds for it.
    if (!Data || !Data->InBuilding()) {
        Platform::Log::Warning("建筑 " + gameObject()->name + " 没有在建造, 不能用钻石完成");
        return;
    }
    if (DataManager* data = GameEntry::Data()) data->UseDiamond(diamond);
    if (_cdItem && _cdItem->Running())
        _cdItem->Complete();
    else
        OnBuildComplete();
}

// The order matters: the level rises first, so the burst test and RefreshModel see the new value,
// and the slot is given back before the events tell the interface to redraw.
void BuildingBase::OnBuildComplete() {
    if (!Data) return;
    if (ObjBuilder) ObjBuilder->SetActive(false);
    Data->DoLevelUp();
    PlayVFX(1, true);
    // A new building is cheered with its name's word over it; a rank-up has its confetti.
    if (_builtBurst && Data->Level() == 1 && !_quietCompletion) _builtBurst->Play();
    // A short buzz where the device can: the player feels the construction finish.
    if (Util* util = GameEntry::Util()) util->Vibrate(kBuildCompleteVibrateMs);
    RefreshModel();
    if (MapManager* map = GameEntry::Map()) map->RecycleWorker(Data);
    Progress::Send(EventID::RefreshDataUI);
    Progress::Send(EventID::RefreshBuildingUI);
}

EquipmentBase* BuildingBase::GetUnUsedEquipment() {
    for (EquipmentBase* station : Equipments)
        if (station->IsUnlock && !station->IsUsing) return station;
    return nullptr;
}

EquipmentBase* BuildingBase::GetAnyUnUsedEquipment(Platform::Random& random) {
    std::vector<EquipmentBase*> free;
    for (EquipmentBase* station : Equipments)
        if (station->IsUnlock && !station->IsUsing) free.push_back(station);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
}

bool BuildingBase::GetHasUsingEquipment() {
    return std::any_of(Equipments.begin(), Equipments.end(),
                       [](const EquipmentBase* e) { return e->IsUsing; });
}

QueueData* BuildingBase::GetQueueData(Platform::GameObject* obj) {
    return TakeFirstFreePlace(QueueList, obj);
}

// The number is the child's position under VFX, so reordering those children changes which effect
// plays. A missing child or one without particles is ignored.
void BuildingBase::PlayVFX(int num, bool play) {
    if (!VFX) return;
    Platform::GameObject* effect = VFX->gameObject()->GetChild(num);
    auto* particles = effect ? effect->GetComponentInChildren<Platform::ParticleSystem>(true) : nullptr;
    if (!particles) return;
    if (!play) {
        particles->Stop();
        return;
    }
    // The effect's object may be inactive in the scene, so it is switched on before playing.
    // Stopping leaves it active.
    effect->SetActive(true);
    particles->Play();
}

void BuildingBase::LateUpdate() {
    Platform::Input* input = game().FindService<Platform::Input>();
    if (!input || !Data || !input->KeyDown("A")) return;
    // A press that finishes a construction ends here. Without the return the same press would go
    // on to build the next level too.
    if (UnderConstruction() && _cdItem && _cdItem->Running()) {
        CompleteByDiamond(0);
        return;
    }
    if (Data->IsMaxLevel()) return;
    MapManager* map = GameEntry::Map();
    if (map && !map->BuildingList().empty()) return; // another building holds the slot
    BuildAndFinishForFree();
}

void BuildingBase::PlayBuildingSound(const std::string& clip) {
    if (!_audioSource || _audioSource->isPlaying()) return;
    _audioSource->Play(clip);
}

void BuildingBase::StopBuildingSoundIfIdle() {
    if (_audioSource && !GetHasUsingEquipment()) _audioSource->Stop();
}

} // namespace Quillon
