/*
 * Answers each request before the call returns, with true as the result; analytics and full-screen
 * advertisements do nothing, and only ClearUserData touches stored state.
 */
#include "ads/TestSDK.h"

#include "core/GameEntry.h"
#include "data/GameDataManager.h"
#include "platform/engine/Log.h"

namespace Quillon {

void TestSDK::Init(SDKResult result) {
    if (result) result(true);
    Platform::Log::Info(
        "测试SDK初始化成功,<color=red>必须在接入正式SDK时在SDKManager中切换为LarkSDK</color>");
}

void TestSDK::ClearUserData() {
    if (GameDataManager* data = GameEntry::GameData()) data->DeleteAll();
}

void TestSDK::ShowRewardAds(AdsType, SDKResult result) {
    if (result) result(true);
}

} // namespace Quillon
