#pragma once
// The task panel: the shown tasks of the current stage as pooled rows, and the stage chest at
// the top that pays once every task of the stage has been claimed.
#include "platform/tween/Sequence.h"
#include "ui/UIBase.h"

#include <memory>
#include <vector>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class Page_TaskItem;
class TaskData;
class VaultFullNote;

struct Page_TaskData : UIPanelData {};

class Page_Task : public UIPage<Page_TaskData> {
public:
    static constexpr const char* Name = "Page_Task";
    static constexpr int kStageBarWidth = 630;

    std::vector<TaskData*> _taskDataslists;
    std::vector<Page_TaskItem*> page_TaskItemsList;
    int _curCompleteTaskNum = 0;

    Platform::GameObject *Main = nullptr, *Content = nullptr, *Image_BaoXiangQiPao = nullptr,
                         *Image_ProgressFn = nullptr, *Button_NoReady = nullptr, *ReadyAnimation = nullptr,
                         *Guide = nullptr, *Mask = nullptr;
    Platform::Text* Text_SmallTip = nullptr;
    // "Vault full — upgrade" with its Go button, while the vault cuts a claimable reward short.
    VaultFullNote* Note_VaultFull = nullptr;
    std::shared_ptr<Platform::Sequence> sequence;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void DoEvent(EventID eventID, const EventParams& params) override;

    void Close();
    void OnClickBaoxiang();
    void OnclickBaoxiangTip();
    void ShowGuide();
    void UpdateUI();
    void UpdateTop();
    // The rows' rewards follow the wallet (the vault fills as income ticks), and the vault note
    // shows while a claim would be cut short.
    void UpdateRewards();

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
    // Registers the panel's templates and its opener (once per process).
    static void Install();

private:
    void RecycleRows();
    void EnableCameraTouch(bool enable);
};

} // namespace Quillon
