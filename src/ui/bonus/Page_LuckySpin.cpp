/*
 * Runs the prize wheel: LuckySpin draws the segment first, and the animation merely turns the
 * wheel to a result already fixed. Between draw and payment the prize is pending, and PayPending
 * settles it when the wheel lands, when the page closes mid-spin, or when the page is gone after
 * an ad. A prize still pending at opening is landed at once. Refresh derives the button and its
 * caption from the spins left and from whether a spin is running.
 */
#include "ui/bonus/Page_LuckySpin.h"

#include "ads/SDKManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "platform/engine/Game.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/LuckySpin.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelInstall.h"
#include "ui/kit/PanelKit.h"

#include <cmath>
#include <cstdio>

namespace Quillon {

using namespace PanelKit;

void Page_LuckySpin::Install() {
    PanelInstall::Install<Page_LuckySpin>();
}

float Page_LuckySpin::RestingAngle(int segment) {
    // Segments are laid out clockwise and the wheel turns anticlockwise, so turning it by a
    // segment's middle angle brings that middle to the top. With eight segments, segment 0 rests
    // at 22.5 degrees and segment 2 at 112.5.
    return 360.0f / LuckySpin::kSegments * (static_cast<float>(segment) + 0.5f);
}

void Page_LuckySpin::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    if (Button_Spin) Button_Spin->AddListener([this] { OnclickSpin(); });
    if (Button_Close) Button_Close->AddListener([this] { OnclickClose(); });
}

void Page_LuckySpin::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    // A spin owed from a game that ended mid-spin lands now.
    if (const std::optional<int> owed = LuckySpin::Pending()) {
        // The wheel jumps straight to the result without a spin, so the picture agrees with the
        // prize that Landed announces.
        if (Wheel) Platform::RectOf(Wheel)->SetRotationZ(RestingAngle(*owed));
        Landed(*owed);
    }
    Refresh();
    if (Main) {
        Platform::DOKill(*Main);
        Util::Instance()->DoScale(&Main->transform());
    }
}

void Page_LuckySpin::OnClose() {
    if (Button_Spin) Button_Spin->RemoveAllListeners();
    if (Button_Close) Button_Close->RemoveAllListeners();
    // Closed mid-spin: the drawn prize is paid all the same.
    if (spin_ && spin_->IsActive()) {
        // The wheel is stopped first, then the prize is settled here instead of through Landed.
        spin_->Kill();
        LuckySpin::PayPending();
    }
    if (Main) Platform::DOKill(*Main);
    UIPage::OnClose();
}

void Page_LuckySpin::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Main = Wheel = Image_AdIcon = nullptr;
    Text_Prizes.fill(nullptr);
    Button_Close = Button_Spin = nullptr;
    Text_Spin = Text_Result = nullptr;
    Text_Odds.fill(nullptr);
}

bool Page_LuckySpin::Spinning() const {
    return spin_ && spin_->IsActive();
}

void Page_LuckySpin::Refresh() {
    for (int i = 0; i < LuckySpin::kSegments; ++i) {
        const std::string prize = LuckySpin::PrizeText(i);
        if (Platform::Text* text = Text_Prizes[static_cast<size_t>(i)]) text->SetText(prize);
        char percent[24];
        // The %g format drops trailing zeros, so 12.5 prints as "12.5%" and 5.0 as "5%".
        std::snprintf(percent, sizeof percent, "   %g%%", LuckySpin::ChancePercent(i));
        if (Platform::Text* odds = Text_Odds[static_cast<size_t>(i)])
            odds->SetText(std::string(prize).append(percent));
    }
    const bool free = LuckySpin::FreeSpinReady();
    const int adSpins = LuckySpin::AdSpinsLeft();
    // A running spin greys the button, but the caption already tells what the next spin costs:
    // nothing, one of the remaining ads, or a wait until tomorrow.
    const bool canSpin = !Spinning() && (free || adSpins > 0);
    if (Button_Spin) SetButtonGray(Button_Spin->gameObject(), !canSpin, true, true);
    SetActive(Image_AdIcon, !free && adSpins > 0);
    if (Text_Spin)
        Text_Spin->SetText(free          ? Loc("免费转动")
                           : adSpins > 0 ? LocWith("再转一次**", " (" + std::to_string(adSpins) + ")")
                                         : Loc("明天再来"));
}

void Page_LuckySpin::OnclickSpin() {
    if (Spinning()) return;
    if (LuckySpin::FreeSpinReady()) {
        if (const std::optional<int> segment = LuckySpin::Draw(false)) SpinTo(*segment);
        return;
    }
    if (LuckySpin::AdSpinsLeft() <= 0) {
        ShowTips("转盘明天再来");
        return;
    }
    SDKManager* sdk = GameEntry::SDK();
    if (!sdk) return;
    // The page may be destroyed while the ad plays, so the callback holds a reference it can test
    // instead of the raw pointer. The draw waits until the ad has been watched; breaking it off
    // draws nothing.
    const Platform::ObjectRef<Page_LuckySpin> self(this);
    sdk->ShowRewardAds(AdsType::ji_luckyspin, [self](bool watched) {
        if (!watched) return;
        const std::optional<int> segment = LuckySpin::Draw(true);
        if (!segment) return;
        if (Page_LuckySpin* page = self.Get())
            page->SpinTo(*segment);
        else
            LuckySpin::PayPending(); // the wheel is gone: pay at once
    });
}

void Page_LuckySpin::SpinTo(int segment) {
    if (Text_Result) Text_Result->SetText("");
    Platform::RectTransform* wheel = Wheel ? Platform::RectOf(Wheel) : nullptr;
    if (!wheel) {
        Landed(segment);
        return;
    }
    // Whole turns from earlier spins are dropped: a wheel at 382.5 degrees starts from 22.5. The
    // target adds kTurns full turns to the resting angle, so they do not pile up from spin to
    // spin.
    const float from = std::fmod(wheel->rotationZ(), 360.0f);
    const float to = RestingAngle(segment) + 360.0f * kTurns;
    const Platform::ObjectRef<Platform::RectTransform> rect(wheel);
    spin_ = Platform::TweenManager::Of(game()).Value(from, to, kSpinSeconds, [rect](double angle) {
        if (Platform::RectTransform* r = rect.Get()) r->SetRotationZ(static_cast<float>(angle));
    });
    spin_->SetEase(Platform::Ease::OutQuad).SetUpdate(true);
    const Platform::ObjectRef<Page_LuckySpin> self(this);
    spin_->OnComplete([self, segment] {
        if (Page_LuckySpin* page = self.Get()) page->Landed(segment);
    });
    // This must follow the assignment of spin_, because Spinning() reads it to grey the button.
    Refresh();
}

void Page_LuckySpin::Landed(int segment) {
    // Payment comes first, so the refresh that follows shows the state after the prize has been
    // settled.
    LuckySpin::PayPending();
    if (Text_Result) Text_Result->SetText(LocWith("转盘获得**", LuckySpin::PrizeText(segment)));
    Refresh();
}

void Page_LuckySpin::OnclickClose() {
    CloseUI([this] { HideThenClose(Main); });
}

} // namespace Quillon
