#pragma once
// The names of the stored settings, each equal to its own name. Keys built at run time are one
// of these prefixes immediately followed by a record ID ("BuildingLv" + "前厅").
// GameVersion, WorkerNum, AdsGetAdsRewardTime and LookAdsLuxuryVaultTimes are kept for
// completeness; the game neither reads nor writes them. CollectionItem prefixes the collection
// album's counts (data/DogCollection.h).
namespace Quillon::UserData {

inline constexpr const char* GameVersion = "GameVersion";
inline constexpr const char* Vibrate = "Vibrate";
// The one-time hint that names the item lengthening a line that turned dogs away was shown.
inline constexpr const char* BoolQueueHintShown = "BoolQueueHintShown";
inline constexpr const char* Language = "Language";
inline constexpr const char* Money = "Money";
inline constexpr const char* Diamond = "Diamond";
inline constexpr const char* WorkerNum = "WorkerNum";
inline constexpr const char* ResearcherNum = "ResearcherNum";
inline constexpr const char* MapLv = "MapLv";
inline constexpr const char* BuildingLv = "BuildingLv";
inline constexpr const char* BuildingItemLv = "BuildingItemLv";
inline constexpr const char* Studied = "Studied";
inline constexpr const char* StaffLv = "StaffLv";
inline constexpr const char* BuildDate = "BuildDate";
inline constexpr const char* InBuilding = "InBuilding";
inline constexpr const char* TaskID = "TaskID";
inline constexpr const char* TaskStateID = "TaskStateID";
inline constexpr const char* StudyData = "StudyData";
inline constexpr const char* RevenueBuffByStudy = "RevenueBuffByStudy";
inline constexpr const char* PriceBuffByStudy = "PriceBuffByStudy";
inline constexpr const char* QueueNum = "QueueNum";
inline constexpr const char* GuideID = "GuideID";
inline constexpr const char* CollectionItem = "CollectionItem";
inline constexpr const char* PassNum = "PassNum";
inline constexpr const char* BoolShowTaskTips = "BoolShowTaskTips";
inline constexpr const char* LastTime = "LastTime";
inline constexpr const char* DailyBonus = "DailyBonus";
inline constexpr const char* BoolIsHaoPing = "BoolIsHaoPing";
inline constexpr const char* AdsStarDoubleTime = "AdsStarDoubleTime";
inline constexpr const char* AdsGetDoubleRewardTime = "AdsGetDoubleRewardTime";
inline constexpr const char* AdsStarDoubleBegainTime = "AdsStarDoubleBegainTime";
inline constexpr const char* LookAdsDoubleTimes = "LookAdsDoubleTimes";
inline constexpr const char* BoolInDouble = "BoolInDouble";
inline constexpr const char* AdsGetAdsRewardTime = "AdsGetAdsRewardTime";
inline constexpr const char* LookAdsLuxuryVaultTimes = "LookAdsLuxuryVaultTimes";

} // namespace Quillon::UserData
