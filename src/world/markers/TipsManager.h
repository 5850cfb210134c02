#pragma once
// The screen toast for refusals ("not enough money", "vault too small", …), drawn over every
// panel, and the offer of the matching advert reward that comes with most of them. One toast
// at a time: it pops in, rises and fades within 1.25 s, and requests meanwhile are dropped
// (their offer too), so a player hammering a grey button sees one calm message.
#include "core/ManagerSingleton.h"

#include <string>

namespace Quillon::Platform {
class CanvasGroup;
class RectTransform;
class Text;
class Transform;
} // namespace Quillon::Platform

namespace Quillon {

class TipsManager : public ManagerSingleton<TipsManager> {
public:
    static constexpr const char* kSingletonName = "TipsManager";
    static constexpr const char* kAdRewardPanel = "Page_ADReward";
    static constexpr const char* kNoMoneyKey = "金钱不足";
    static constexpr const char* kNoDiamondKey = "钻石不足";
    static constexpr const char* kVaultTooSmallKey = "金库不够大";
    static constexpr double kPopSeconds = 0.25;
    static constexpr double kHoldSeconds = 0.75;
    static constexpr double kLeaveSeconds = 0.5;
    static constexpr float kRiseHeight = 100.0f;
    // A short message holds kHoldSeconds; a sentence holds longer, so it can be read.
    static constexpr size_t kQuickReadChars = 20;
    static constexpr double kSecondsPerChar = 0.05;
    static constexpr double kLongestHoldSeconds = 3.0;
    static double HoldSecondsFor(const std::string& text);
    // The advert reward offered with a toast: money for a lack of money, diamonds otherwise.
    enum class RewardType { Diamond = 0, Money = 1 };

    Platform::RectTransform* _lane = nullptr;
    Platform::Transform* _transBg = nullptr;
    Platform::Text* _txtMsg = nullptr;
    Platform::CanvasGroup* _canvasGroup = nullptr;
    bool isShow = false;

    // Shows the localised text of `key`, unless a toast is showing.
    void ShowTips(const std::string& key);
    // The first time a building turns a dog away: a toast naming the item that makes its line
    // longer, or for a room (no line, every station taken) the item that opens one more station
    // (once per save; false when it was shown already or no item fits).
    bool ShowQueueHintOnce(const std::string& buildingID);
    static constexpr const char* kQueueHintKey = "排队太长提示";
    static constexpr const char* kStationHintKey = "工位太少提示";

    // What ShowTips offers with `key`, or nothing ("金库不够大" offers no reward).
    // Only a shortage offers its top-up; other toasts (the vault filling, hints) just inform.
    static bool OffersReward(const std::string& key) { return key == kNoMoneyKey || key == kNoDiamondKey; }
    static RewardType RewardFor(const std::string& key) {
        return key == kNoMoneyKey ? RewardType::Money : RewardType::Diamond;
    }

    void OnSingletonInit() override;
    // The toast itself, with a text already in the player's language.
    void ShowText(const std::string& text);
    void LateUpdate() override;

    // Where the toast's lane sits for a toast shown now (canvas units above the centre): clear
    // of the card of the dialog on top, above it where the screen has room, else below it, else
    // at the screen's top edge; the usual lane in the upper part of the screen when no dialog is
    // open.
    float LaneY() const;

private:
    void Build();
    void OfferReward(const std::string& key);
    static bool AdRewardOpen();
};

} // namespace Quillon
