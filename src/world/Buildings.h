#pragma once
// The building types: each fixes its ID before the shared initialisation. The front hall hands
// out its desks' queue places itself; the rest area answers the development key K.
#include "world/BuildingBase.h"

namespace Quillon {

template <BuildingID Id> class BuildingOf : public BuildingBase {
public:
    void Init() override {
        ID = Id;
        BuildingBase::Init();
    }
};

class Building_前厅 : public BuildingOf<BuildingID::前厅> {
public:
    // Fills place 1 of every open desk before place 2 of any, up to the hall's QueueNum places
    // per desk.
    QueueData* GetQueueData(Platform::GameObject* obj) override;
    void Update() override {}
};

class Building_休息处 : public BuildingOf<BuildingID::休息处> {
public:
    void Update() override;
};

class Building_喂食区 : public BuildingOf<BuildingID::喂食区> {};
class Building_体检处 : public BuildingOf<BuildingID::体检处> {};
class Building_游乐园区_绕桩 : public BuildingOf<BuildingID::绕桩> {};
class Building_游乐园区_跨栏 : public BuildingOf<BuildingID::跨栏> {};
class Building_游乐园区_A型障碍 : public BuildingOf<BuildingID::A型障碍> {};
class Building_游乐园区_独木桥 : public BuildingOf<BuildingID::独木桥> {};
class Building_游乐园区_游泳 : public BuildingOf<BuildingID::游泳> {};
class Building_游乐园区_隧道 : public BuildingOf<BuildingID::隧道> {};
class Building_游乐园区_飞盘 : public BuildingOf<BuildingID::飞盘> {};
class Building_金库 : public BuildingOf<BuildingID::金库> {};

} // namespace Quillon
