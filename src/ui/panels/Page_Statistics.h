#pragma once
// The statistics page, opened from the settings: what the centre has earned and done, in total
// and this session, and how many dogs each building has served. The figures refresh while the
// page is open (time played ticks on).
#include "platform/ui/Text.h"
#include "ui/UIBase.h"

#include <string>
#include <vector>

namespace Quillon {

struct StatisticsFigures;
class LocalizationText;

struct Page_StatisticsData : UIPanelData {};

class Page_Statistics : public UIPage<Page_StatisticsData> {
public:
    static constexpr const char* Name = "Page_Statistics";
    // The figure rows, top to bottom: the caption key of each.
    static const std::vector<std::string>& RowKeys();

    Platform::GameObject* Main = nullptr;
    std::vector<Platform::Text*> Values;          // one per RowKeys() entry
    std::vector<LocalizationText*> BuildingNames; // the served-by-building grid
    std::vector<Platform::Text*> BuildingCounts;

    void OnOpen(UIDataPtr data) override;
    void Update() override;
    void OnclickClose();
    void ClearUIComponents() override;

    // The texts of the rows for these figures, in RowKeys() order.
    static std::vector<std::string> RowTexts(const StatisticsFigures& figures);
    // Time played: "2d 5h", "3h 12m", "12m 5s" or "40s".
    static std::string PlayTime(double seconds);

private:
    void Refresh();
    double sinceRefresh_ = 0.0;
};

} // namespace Quillon
