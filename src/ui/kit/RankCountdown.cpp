/*
 * Drives a countdown with two linear tweens of equal length: one changes no value and only gives
 * `refresh` its regular call, the other fills the bar to 1. Start stops the previous pair first,
 * so the same object can be restarted. ShowFigures writes the cost and time for the remaining
 * seconds it is given and greys the finish button.
 */
#include "ui/kit/RankCountdown.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/GrayOut.h"

#include <algorithm>
#include <string>

namespace Quillon {

void RankCountdown::Start(Platform::Component& owner, Platform::Image* bar, int total, int remaining,
                          const std::function<void()>& refresh) {
    Stop();
    remaining = std::max(remaining, 0);
    // With total 100 and remaining 25 the bar starts at 0.75. A total of zero or less shows it
    // full and avoids the division.
    if (bar)
        bar->SetFillAmount(total > 0 ? static_cast<float>(total - remaining) / static_cast<float>(total)
                                     : 1.0f);
    pacer_ = Platform::DOFloat(
        &owner, [](Platform::Component&) { return 0.0f; }, [](Platform::Component&, float) {}, 0.0f,
        remaining);
    pacer_->SetEase(Platform::Ease::Linear);
    pacer_->OnUpdate([refresh] {
        if (refresh) refresh();
    });
    if (bar) {
        fill_ = Platform::DOFloat(
            bar, [](Platform::Image& i) { return i.fillAmount; },
            [](Platform::Image& i, float v) { i.SetFillAmount(v); }, 1.0f, remaining);
        fill_->SetEase(Platform::Ease::Linear);
    }
    // Shows the figures at once instead of waiting for the first tween update.
    if (refresh) refresh();
}

void RankCountdown::Stop() {
    // Killed before the handles are dropped, since they cannot be reached through this object
    // afterwards.
    if (pacer_) pacer_->Kill();
    if (fill_) fill_->Kill();
    pacer_.reset();
    fill_.reset();
}

int RankCountdown::ShowFigures(int remaining, Platform::Text* price, Platform::Text* time,
                               Platform::GameObject* finish) {
    remaining = std::max(remaining, 0);
    const int cost = Util::Instance()->Second2Diamond(remaining);
    if (price) price->SetText(std::to_string(cost));
    if (time) time->SetText(Util::Instance()->Second2Times(remaining));
    DataManager* data = GameEntry::Data();
    // Holding exactly the cost leaves the button ungreyed; missing data greys it.
    SetButtonGray(finish, !data || data->Diamond() < cost, false, false);
    return cost;
}

} // namespace Quillon
