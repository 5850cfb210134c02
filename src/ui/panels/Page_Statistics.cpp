/*
 * Shows the running totals of play and refreshes them about twice a second while the page is up.
 * OnOpen fills the page at once; Update then counts time and calls Refresh, which reads one set of
 * figures, turns them into row texts and fills the building grid. RowKeys, RowTexts and the Values
 * labels are matched by position alone, so a new row needs its entry at the same place in both
 * lists.
 */
#include "ui/panels/Page_Statistics.h"

#include "core/Format.h"
#include "core/GameEntry.h"
#include "core/LocalizationText.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/Statistics.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

#include <cmath>

namespace Quillon {

namespace {
constexpr double kRefreshSeconds = 0.5;

std::string OutOf(int done, int total) {
    return Num2String(done) + "/" + Num2String(total);
}
} // namespace

const std::vector<std::string>& Page_Statistics::RowKeys() {
    static const std::vector<std::string> keys = {
        "统计总收入", "统计本次收入", "统计最高收益", "统计服务狗狗", "统计建筑",
        "统计阶级",   "统计研究",     "统计广告",     "统计游戏时长", "统计本次时长"};
    return keys;
}

std::string Page_Statistics::PlayTime(double seconds) {
    // Whole seconds, with negatives as 0. At most the two largest units are printed: 189000 is 2
    // days, 4 hours and 30 minutes and gives "2d 4h", and 3600 gives "1h 0m".
    const auto total = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    const long long days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60,
                    secs = total % 60;
    if (days > 0) return std::to_string(days) + "d " + std::to_string(hours) + "h";
    if (hours > 0) return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    if (minutes > 0) return std::to_string(minutes) + "m " + std::to_string(secs) + "s";
    return std::to_string(secs) + "s";
}

std::vector<std::string> Page_Statistics::RowTexts(const StatisticsFigures& f) {
    return {Num2String(f.moneyEarned),
            Num2String(f.moneyEarnedSession),
            Num2String(f.bestIncomePerMinute) + "/m",
            Num2String(f.dogsServed),
            OutOf(f.buildingsBuilt, f.buildingsTotal),
            OutOf(f.ranksReached, f.ranksTotal),
            OutOf(f.researchDone, f.researchTotal),
            Num2String(f.adsWatched),
            PlayTime(f.secondsPlayed),
            PlayTime(f.secondsSession)};
}

void Page_Statistics::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    if (Main) Util::Instance()->DoScale(&Main->transform());
    Refresh();
}

void Page_Statistics::Update() {
    // Unscaled, so the refresh keeps its pace when game time is slowed or stopped.
    sinceRefresh_ += game().time().unscaledDeltaTime;
    if (sinceRefresh_ < kRefreshSeconds) return;
    Refresh();
}

void Page_Statistics::Refresh() {
    // Cleared here, so the refresh from OnOpen also starts a new half second.
    sinceRefresh_ = 0.0;
    const StatisticsFigures figures = Statistics::Read();
    const std::vector<std::string> texts = RowTexts(figures);
    for (size_t i = 0; i < Values.size() && i < texts.size(); ++i)
        if (Values[i]) Values[i]->SetText(texts[i]);
    // The grid lists the built buildings in table order; the rest of its cells stay hidden.
    DataManager* data = GameEntry::Data();
    size_t cell = 0;
    if (data)
        for (const BuildingData& building : data->GetAllBuildingData()) {
            // Skipped buildings take no cell, so the shown ones stay packed from the front; once
            // the cells run out, the remaining buildings are left out.
            if (!building.IsUnlocked() || building.IsVault() || cell >= BuildingNames.size()) continue;
            const auto served = figures.servedByBuilding.find(building.ID);
            BuildingNames[cell]->ChangeKey(building.Name);
            BuildingCounts[cell]->SetText(
                Num2String(served == figures.servedByBuilding.end() ? 0 : served->second));
            BuildingNames[cell]->gameObject()->parent()->SetActive(true);
            ++cell;
        }
    // Goes on from the first unused cell; without a DataManager that is cell 0, and the whole grid
    // is hidden.
    for (; cell < BuildingNames.size(); ++cell)
        BuildingNames[cell]->gameObject()->parent()->SetActive(false);
}

void Page_Statistics::OnclickClose() {
    CloseUI([this] { HideThenClose(Main); });
}

void Page_Statistics::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Main = nullptr;
    Values.clear();
    BuildingNames.clear();
    BuildingCounts.clear();
}

} // namespace Quillon
