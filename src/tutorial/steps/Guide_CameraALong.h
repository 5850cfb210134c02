#pragma once
// The camera follows a moving object of the map (the tutorial's dog) until it reaches a point,
// or, with Event, until the awaited step code arrives; the game runs at TimeScale meanwhile.
// With NeedSomething it only flies to the pole weaving at four times the speed and waits for
// its code.
#include "tutorial/GuideBase.h"

#include <string>

namespace Quillon {

class Guide_CameraALong : public GuideBase {
public:
    static constexpr const char* kTypeName = "Guide_CameraALong";
    static constexpr float kArriveDistance = 1.2f;

    std::string PointName;
    std::string TargetName;
    int TimeScale = 1;
    bool NeedSomething = false;
    Platform::ObjectRef<Platform::GameObject> Pos;    // the point node's object
    Platform::ObjectRef<Platform::GameObject> Target; // what the camera follows

    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
    void DoEvent(EventID eventID, const EventParams& param) override;

private:
    bool Arrived() const;
    void Finish();
};

} // namespace Quillon
