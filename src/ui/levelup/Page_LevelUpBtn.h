#pragma once
// The press-and-hold level-up button of an item row: one level at once, the next after 0.35 s,
// then one every 0.15 s, and every 0.05 s after the eleventh level of the same press; the
// repeat stops at the item's maximum level and when the finger is lifted anywhere.
#include "platform/engine/Component.h"
#include "platform/engine/Routines.h"

#include <functional>

namespace Quillon {

class BuildingItemData;
class MyButton;

class Page_LevelUpBtn : public Platform::Component {
public:
    static constexpr float kSpeedTime = 0.15f;
    static constexpr float kFastSpeedTime = 0.05f;
    static constexpr float kFirstPause = 0.2f;

    bool isLevelUp = false;
    float SpeedTime = kSpeedTime;
    int LevelUpTime = 0;

    void Init(std::function<void()> action, BuildingItemData* item);
    void OnPointerDown();
    void OnPointerUp();
    void OnReset();
    bool IsRepeating() const { return _routine != 0; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Step();
    void StopRepeat();
    void ResetHold();

    std::function<void()> _page_LevelUpItemAction;
    BuildingItemData* _buildingItemData = nullptr;
    Platform::RoutineId _routine = 0;
    MyButton* _button = nullptr;
};

} // namespace Quillon
