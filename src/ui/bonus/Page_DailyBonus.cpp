/*
 * Presents the check-in cycle and passes the claim on to DailyBonus, which holds the actual state.
 * Refresh derives every card and the claim button from that state, and runs on opening, on
 * regaining focus and after a successful claim. The listeners added in OnInit capture the page and
 * are removed again in OnClose.
 */
#include "ui/bonus/Page_DailyBonus.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "platform/engine/Game.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyBonus.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelInstall.h"
#include "ui/kit/PanelKit.h"

#include <string>
#include <vector>

namespace Quillon {

using namespace PanelKit;

namespace {
// "+20", "+1.2K" or both, diamonds first.
std::string AmountText(const DailyBonus::Reward& reward, double money) {
    // The income minutes only decide whether money is shown; the figure itself is the amount
    // passed in. Parts of "20" and "1.2K" give "+20  +1.2K", and a reward with neither gives an
    // empty text.
    std::vector<std::string> parts;
    if (reward.diamonds > 0) parts.push_back(UtilExtension::double2String(reward.diamonds));
    if (reward.incomeMinutes > 0) parts.push_back(UtilExtension::double2String(money));
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text.append("  ");
        text.append(1, '+').append(part);
    }
    return text;
}
} // namespace

void Page_DailyBonus::Install() {
    PanelInstall::Install<Page_DailyBonus>();
}

void Page_DailyBonus::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    if (Button_Claim) Button_Claim->AddListener([this] { OnclickClaim(); });
    if (Button_Close) Button_Close->AddListener([this] { OnclickClose(); });
}

void Page_DailyBonus::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    Refresh();
    if (Main) {
        Platform::DOKill(*Main);
        sequence_ = Util::Instance()->DoScale(&Main->transform());
    }
}

void Page_DailyBonus::OnClose() {
    if (Button_Claim) Button_Claim->RemoveAllListeners();
    if (Button_Close) Button_Close->RemoveAllListeners();
    // The opening animation is kept in a field so that closing early can stop it before the base
    // class closes the page.
    if (sequence_) sequence_->Kill();
    if (Main) Platform::DOKill(*Main);
    UIPage::OnClose();
}

void Page_DailyBonus::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Main = nullptr;
    Button_Close = Button_Claim = nullptr;
    Text_Claim = nullptr;
    Days.fill({});
}

// A day may have begun while the game was in the background.
void Page_DailyBonus::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) Refresh();
}

void Page_DailyBonus::Refresh() {
    const int today = DailyBonus::Today();
    for (int day = 1; day <= DailyBonus::kDays; ++day) {
        DayCard& card = Days[static_cast<size_t>(day - 1)];
        // Days before today count as taken whatever IsTaken says. If today is day 3 and still
        // unclaimed, days 1 and 2 show the tick, day 3 glows and days 4 to 7 stay plain. Once day
        // 3 is claimed its glow gives way to the tick.
        const bool taken = day < today || DailyBonus::IsTaken(day);
        const DailyBonus::Reward& reward = DailyBonus::RewardOf(day);
        if (card.Text_Amount) card.Text_Amount->SetText(AmountText(reward, DailyBonus::MoneyOf(day)));
        SetActive(card.Image_Taken, taken);
        SetActive(card.Image_Today, day == today && !taken);
        if (card.Bg)
            card.Bg->color = day == today && !taken ? glm::vec4{1.0f, 0.86f, 0.45f, 1.0f}
                             : taken                ? glm::vec4{0.86f, 0.84f, 0.80f, 1.0f}
                                                    : glm::vec4{0.98f, 0.91f, 0.78f, 1.0f};
    }
    const bool canClaim = DailyBonus::CanClaim();
    if (Button_Claim) SetButtonGray(Button_Claim->gameObject(), !canClaim, true, true);
    if (Text_Claim) Text_Claim->SetText(Loc(canClaim ? "领取" : "明天再来"));
}

void Page_DailyBonus::OnclickClaim() {
    // A refused claim changes nothing on the page and only shows a tip.
    if (!DailyBonus::Claim()) {
        ShowTips("今日已签到");
        return;
    }
    Refresh();
}

void Page_DailyBonus::OnclickClose() {
    CloseUI([this] { HideThenClose(Main); });
}

} // namespace Quillon
