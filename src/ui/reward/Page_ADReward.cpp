/*
 * Offers one reward, money or diamonds, in return for an advertisement. OnInit settles the type
 * and amount from the panel data and fills the texts, so GetReward pays the figure the player saw.
 * GetReward hands type and amount to the advertisement callback by value and closes the dialog,
 * which leaves the payment independent of the page. OnOpen starts the card's scaling and OnClose
 * stops it.
 */
#include "ui/reward/Page_ADReward.h"

#include "ads/SDKManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Game.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "progression/Rewards.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelInstall.h"
#include "ui/kit/PanelKit.h"

#include <cmath>

namespace Quillon {

using namespace PanelKit;

RewardType Page_ADReward::ParseType(const std::string& detail) {
    return detail == "1" || detail == "Money" ? RewardType::Money : RewardType::Diamond;
}

void Page_ADReward::Install() {
    PanelInstall::Install<Page_ADReward>([](const std::string& detail) -> UIDataPtr {
        auto data = std::make_shared<Page_ADRewardData>();
        data->Type = ParseType(detail);
        return data;
    });
}

void Page_ADReward::OnInit(UIDataPtr data) {
    UIPage::OnInit(data);
    const bool money = mData()->Type == RewardType::Money;
    for (Platform::GameObject* object : MoneyGroup)
        SetActive(object, money);
    for (Platform::GameObject* object : DiamondGroup)
        SetActive(object, !money);
    if (money) {
        DataManager* wallet = GameEntry::Data();
        Platform::Game* game = Platform::Game::Current();
        const int minutes = game ? game->random().Range(7, 11) : 7;
        // The speed counts as income per minute: 123.4 with 7 minutes gives 863.8, rounded to 864.
        // With no wallet the offer is 0.
        RewardValue = std::nearbyint((wallet ? wallet->AllBuildIncomeSpeed() : 0.0) * minutes);
    } else {
        RewardValue = kDiamondOffer;
    }
    if (Text_RewardName) Text_RewardName->SetText(Loc(money ? "金钱奖励" : "钻石奖励"));
    if (Text_RewardNum) Text_RewardNum->SetText(UtilExtension::double2String(RewardValue));
    if (Text_Title)
        Text_Title->SetText(
            LocWith(money ? "免费金钱标题" : "免费钻石标题", UtilExtension::double2String(RewardValue)));
}

void Page_ADReward::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(data);
    if (Main) {
        // An animation still running on the card would fight the new one over its scale.
        Platform::DOKill(*Main);
        sequence = Util::Instance()->DoScale(&Main->transform());
    }
}

void Page_ADReward::OnClose() {
    UIPage::OnClose();
    if (sequence) sequence->Kill();
    if (Main) Platform::DOKill(*Main);
}

// The request carries the amount: the dialog closes at once and the answer may come later.
void Page_ADReward::GetReward() {
    const bool money = mData()->Type == RewardType::Money;
    const double amount = RewardValue;
    // Nothing here captures the page, so the callback can run after it is gone; a false answer
    // pays nothing.
    if (SDKManager* sdk = GameEntry::SDK())
        sdk->ShowRewardAds(money ? AdsType::ji_nocash : AdsType::ji_nodiamond, [money, amount](bool watched) {
            if (!watched) return;
            if (money)
                Rewards::GrantMoneyPastVault(amount);
            else
                Rewards::GrantDiamonds(amount);
        });
    CloseUI();
}

void Page_ADReward::CloseUI() {
    // The base is named because this class's own CloseUI hides the overload that takes a callback.
    UIBase::CloseUI([this] { HideThenClose(Main); });
}

} // namespace Quillon
