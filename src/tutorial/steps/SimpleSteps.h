#pragma once
// The tutorial's small steps: each does one thing when it starts (hand out money, report an
// analytics index, put the click mask up or down, close a panel, ask the HUD or the vault
// panel to show a hint) and then succeeds, unless stated otherwise.
#include "platform/bt/Task.h"
#include "tutorial/GuideBase.h"
#include "tutorial/SharedUI.h"

#include <memory>
#include <string>

namespace Quillon {

// Tops the money up to exactly 1500 (past the vault's cap) when there is less.
class AddMoneyTo1500 : public GuideBase {
public:
    static constexpr const char* kTypeName = "AddMoneyTo1500";
    static constexpr double kAmount = 1500.0;
    void OnStart() override;
};

// Adds `num` money through the capped add.
class AddMoney : public Action_Ex {
public:
    static constexpr const char* kTypeName = "AddMoney";
    double num = 0.0;
    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
};

// Pauses the game until IsComplete (set on the tree) is true; DiamondNum is read by nothing.
class Add1Diamond : public Action_Ex {
public:
    static constexpr const char* kTypeName = "Add1Diamond";
    bool IsComplete = false;
    double DiamondNum = 0.0;
    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
    Platform::TaskStatus OnUpdate() override;
};

// Does nothing; MaiDianName is read by nothing.
class LuckySpinMaiDian : public GuideBase {
public:
    static constexpr const char* kTypeName = "LuckySpinMaiDian";
    std::string MaiDianName;
    void DeclareFields(Platform::FieldBinder& fields) override;
};

// Reports the tutorial analytics event with its index.
class Guide_SendMaiDianEvent : public GuideBase {
public:
    static constexpr const char* kTypeName = "Guide_SendMaiDianEvent";
    int MaiDianIndex = 0;
    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
};

// Puts the full-screen click mask up (MaskOpen) or takes it down; stamps "LastTime".
class Guide_BoolMask : public GuideBase {
public:
    static constexpr const char* kTypeName = "Guide_BoolMask";
    bool MaskOpen = false;
    Platform::ObjectRef<UIBase> Ui; // the HUD
    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
};

// Success when the building item "维修车间1单价1" is at its maximum level; Failure otherwise,
// and also when the game has no such item.
class BoolEquipIsMax : public Action_Ex {
public:
    static constexpr const char* kTypeName = "BoolEquipIsMax";
    static constexpr const char* kItemID = "维修车间1单价1";
    std::shared_ptr<SharedUI> shareUi;
    void DeclareFields(Platform::FieldBinder& fields) override;
    Platform::TaskStatus OnUpdate() override;
};

// Closes the upgrade panel and blocks the camera.
class CloseUi : public Action_Ex {
public:
    static constexpr const char* kTypeName = "CloseUi";
    std::shared_ptr<SharedUI> shareUi;
    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
};

// Does nothing.
class CreateVipCarImmediately : public Platform::Action {
public:
    static constexpr const char* kTypeName = "CreateVipCarImmediately";
};

// Unblocks the camera and asks the HUD for its task hint (the hand shows on the task button
// after 3 s, for 5 s).
class ShowTaskButtonTip : public Action_Ex {
public:
    static constexpr const char* kTypeName = "ShowTaskButtonTip";
    static constexpr float kTipSeconds = 5.0f;
    Platform::ObjectRef<UIBase> PageDataUi;
    void OnStart() override;
};

// Asks the open vault panel to show its prerequisite button.
class ShowUnlockButton : public Action_Ex {
public:
    static constexpr const char* kTypeName = "ShowUnlockButton";
    std::shared_ptr<SharedUI> shareUi;
    void DeclareFields(Platform::FieldBinder& fields) override;
    void OnStart() override;
};

} // namespace Quillon
