#pragma once
// One task of the task panel, a pooled row ("Page_TaskItem"): what to do, how far along it is,
// what it pays, and one button: "Go" while the goal is unmet, "Collect" once it is met.
#include "core/PoolObj.h"

#include <functional>
#include <vector>

namespace Quillon::Platform {
class GameObject;
class Scene;
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;
class TaskData;

class Page_TaskItem : public PoolObj {
public:
    static constexpr const char* kTemplateName = "Page_TaskItem";

    Quillon::TaskData* TaskData = nullptr;
    std::function<void()> _callback;
    std::vector<Platform::GameObject*> Buttonlist;     // 0 go, 1 claim
    std::vector<Platform::GameObject*> RewardTypelist; // 0 money, 1 diamonds
    Platform::GameObject *Image_Corret = nullptr, *Image_Corret2 = nullptr;
    Platform::Image* Img_Progress = nullptr;
    Platform::Text *Text_ItemDes = nullptr, *Text_RewardNumber = nullptr, *Text_Progress = nullptr;
    MyButton *btnMoveTo = nullptr, *btnGet = nullptr;

    void Init(Quillon::TaskData* task, std::function<void()> callback = {});
    void UpdateButtonShow();
    void UpdateRewardTypeAndNum();
    void UpdateProgress();
    // Whether claiming now pays less than the reward: a met money task the vault cuts short.
    bool VaultCapsClaim() const;
    void OnButtonClick();

    void OnCreate(const std::string& poolName) override;
    void OnRecycle() override;

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    void SetRewardLook();
};

} // namespace Quillon
