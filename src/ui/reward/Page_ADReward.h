#pragma once
// The top-up offer shown when the player runs short: an advertisement for a sum of money (a few
// minutes of income) or for 20 diamonds.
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

enum class RewardType { Diamond = 0, Money = 1 };

struct Page_ADRewardData : UIPanelData {
    RewardType Type = RewardType::Diamond;
};

class Page_ADReward : public UIPage<Page_ADRewardData> {
public:
    static constexpr const char* Name = "Page_ADReward";
    static constexpr double kDiamondOffer = 20.0;

    std::vector<Platform::GameObject*> DiamondGroup, MoneyGroup;
    double RewardValue = 0.0;
    std::shared_ptr<Platform::Sequence> sequence;
    Platform::GameObject* Main = nullptr;
    Platform::Text *Text_RewardName = nullptr, *Text_RewardNum = nullptr;
    // The header: what watching pays ("Free 4.2K coins!").
    Platform::Text* Text_Title = nullptr;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;

    void GetReward();
    void CloseUI();

    // "1" or "Money" asks for money, anything else for diamonds.
    static RewardType ParseType(const std::string& detail);
    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);
    static void Install();
};

} // namespace Quillon
