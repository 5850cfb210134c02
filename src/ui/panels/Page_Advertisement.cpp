/*
 * Plays the in-game advert for the local ad provider. InstallAdScreen registers a presenter that
 * copies each request into panel data and opens the page; Update counts the watched time and
 * reveals the collect button. End, or OnClose when the page is closed from outside, returns the
 * result under the request's id. The ended_ flag links these two, so OnClose does not report again
 * after End has.
 */
#include "ui/panels/Page_Advertisement.h"

#include "ads/AdServices.h"
#include "ads/services/LocalAdProvider.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/Util.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"

#include <cmath>

namespace Quillon {

namespace {
// Null when the game has no ad provider or one of another kind; the callers check for that.
Platform::LocalAdProvider* LocalProvider(Platform::Game& game) {
    return dynamic_cast<Platform::LocalAdProvider*>(game.FindService<Platform::IAdProvider>());
}
// Without a localisation manager the key itself is shown.
std::string Localised(const std::string& key) {
    const LocalizationManager* loc = LocalizationManager::Existing();
    return loc ? loc->GetValue(key) : key;
}
} // namespace

void Page_Advertisement::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    // Each opening starts a fresh count, and ended_ must be false again for OnClose to report an
    // outside closing.
    watched_ = 0.0;
    ended_ = false;
    if (Main) Util::Instance()->DoScale(&Main->transform());
    if (Button_Collect) Button_Collect->gameObject()->SetActive(false);
    if (Button_Close) Button_Close->gameObject()->SetActive(true);
    Update();
}

void Page_Advertisement::Update() {
    // Unscaled time keeps the countdown in real seconds whatever the game's time scale is.
    if (!ended_) watched_ += game().time().unscaledDeltaTime;
    const double shown = std::min(watched_, kWatchSeconds);
    if (Image_Progress) Image_Progress->SetFillAmount(static_cast<float>(shown / kWatchSeconds));
    const bool done = WatchedToEnd() || mData()->interstitial;
    if (Text_Countdown) {
        // Rounds up so that 0 does not show early: after 1.2 s, 3.8 s remain and the text says 4.
        const int left = static_cast<int>(std::ceil(kWatchSeconds - shown));
        Text_Countdown->SetText(WatchedToEnd() ? Localised("奖励已获得")
                                               : Localised("广告剩余") + " " + std::to_string(left) + "s");
    }
    if (done && Button_Collect && !mData()->interstitial) Button_Collect->gameObject()->SetActive(true);
    // The advert itself: slow rays and a star that bobs.
    const float t = static_cast<float>(game().time().unscaledTime);
    if (Image_Rays) Image_Rays->GetComponent<Platform::RectTransform>()->SetRotationZ(-20.0f * t);
    if (Image_Star) {
        const float s = 1.0f + 0.08f * std::sin(t * 4.0f);
        Image_Star->transform().localScale = {s, s, 1.0f};
    }
}

// Closing after the countdown still counts as watched: true at 6 s, false at 3 s unless it is an
// interstitial.
void Page_Advertisement::OnclickClose() {
    End(WatchedToEnd() || mData()->interstitial);
}
void Page_Advertisement::OnclickCollect() {
    End(true);
}

void Page_Advertisement::End(bool watchedToEnd) {
    CloseUI([this, watchedToEnd] {
        // Set before the page is closed, because OnClose reads it and would otherwise report the
        // advert as not watched.
        ended_ = true;
        const uint64_t id = mData()->requestId;
        Platform::Log::Info(std::string("广告 ") + mData()->placement +
                            (watchedToEnd ? " 看完" : " 提前关闭"));
        if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
        // After the close: paying the reward may open the next panel.
        if (Platform::LocalAdProvider* ads = LocalProvider(game())) ads->Finish(id, watchedToEnd);
    });
}

void Page_Advertisement::OnClose() {
    UIPage::OnClose();
    // Closed from outside (every panel closed at once): the advert was not watched.
    if (!ended_) {
        ended_ = true;
        if (Platform::LocalAdProvider* ads = LocalProvider(game())) ads->Finish(mData()->requestId, false);
    }
}

void InstallAdScreen(Platform::Game& game) {
    // Comes before the lookup so that the services are set up when the provider is searched for.
    EnsureAdServices(game);
    Platform::LocalAdProvider* ads = LocalProvider(game);
    if (!ads) return;
    ads->SetPresenter([ads](const Platform::LocalAdProvider::Request& request) {
        auto data = std::make_shared<Page_AdvertisementData>();
        data->requestId = request.id;
        data->placement = request.placement;
        data->interstitial = request.interstitial;
        UIManager* ui = GameEntry::UI();
        if (!ui || !ui->OpenUI<Page_Advertisement>(UILevel::PopUp, data)) {
            Platform::Log::Error("广告界面无法打开, 本次广告视为未看完");
            // No page will report for this request, so the provider gets its answer here.
            ads->Finish(request.id, false);
        }
    });
}

} // namespace Quillon
