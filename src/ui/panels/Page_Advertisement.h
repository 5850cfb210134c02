#pragma once
// The desktop's advertisement screen, shown by the local ad provider for each request: a short
// in-game advert with a countdown. Watching to the end reveals the collect button (result:
// watched); the close button ends it early (result: not watched, no reward). An interstitial
// can be closed at any time. The result goes back to the provider exactly once.
#include "ui/UIBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Quillon::Platform {
class Game;
class Image;
class Text;
} // namespace Quillon::Platform

namespace Quillon {

class MyButton;

struct Page_AdvertisementData : UIPanelData {
    uint64_t requestId = 0;
    std::string placement;
    bool interstitial = false;
};

class Page_Advertisement : public UIPage<Page_AdvertisementData> {
public:
    static constexpr const char* Name = "Page_Advertisement";
    static constexpr double kWatchSeconds = 5.0; // real seconds to the reward

    Platform::GameObject* Main = nullptr;
    Platform::Image* Image_Progress = nullptr;
    Platform::Text* Text_Countdown = nullptr;
    Platform::GameObject* Image_Rays = nullptr;
    Platform::GameObject* Image_Star = nullptr;
    MyButton* Button_Close = nullptr;
    MyButton* Button_Collect = nullptr;

    // Hands the result back (once) and closes the screen.
    void OnclickClose();
    void OnclickCollect();
    bool WatchedToEnd() const { return watched_ >= kWatchSeconds; }
    double Watched() const { return watched_; }

    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void Update() override;

private:
    void End(bool watchedToEnd);
    double watched_ = 0.0;
    bool ended_ = false;
};

// Makes the world's desktop ad provider (if it has one) show its requests on this screen.
void InstallAdScreen(Platform::Game& game);

} // namespace Quillon
