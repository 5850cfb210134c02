/*
 * Lets a script start and finish research, buy upgrades, claim rewards and add double income by
 * calling the game's managers directly. Each handler looks up its managers and record, checks the
 * conditions, and only then changes anything. An empty result means success and a string says why
 * the command was refused.
 */
#include "harness/ProgressionScriptCommands.h"

#include "ads/AdsManager.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "harness/ScriptRunner.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"

namespace Quillon {

namespace {

using Result = std::optional<std::string>;
using Args = std::vector<std::string>;

// A set result is the error itself, which callers return unchanged. Extra arguments are refused as
// well as missing ones.
Result NeedOneID(const Args& args, const char* command) {
    if (args.size() != 1) return std::string(command) + " needs one record ID";
    return std::nullopt;
}

Result Study(const Args& args) {
    if (auto bad = NeedOneID(args, "study")) return bad;
    DataManager* data = GameEntry::Data();
    StudyManager* study = GameEntry::Study();
    // The item is also null when there is no data manager, so the check below covers both and data
    // can be used after it.
    StudyItemData* item = data ? data->GetStudyItemData(std::string_view(args[0])) : nullptr;
    if (!item || !study) return "no research " + args[0];
    if (study->GetStudyItemState(*item) != StudyItemState::CanStudy)
        return "research " + args[0] + " cannot start now";
    if (!item->EnoughMoney()) return "not enough money for research " + args[0];
    // The price is taken only after DoStudy succeeds, so a refusal for want of a researcher costs
    // nothing. The money was checked beforehand because by then the research has already started.
    if (!study->DoStudy(item)) return "no free researcher for " + args[0];
    data->UseMoney(item->Price);
    return std::nullopt;
}

Result FinishStudy(const Args& args) {
    if (auto bad = NeedOneID(args, "finish-study")) return bad;
    DataManager* data = GameEntry::Data();
    StudyManager* study = GameEntry::Study();
    StudyItemData* item = data ? data->GetStudyItemData(std::string_view(args[0])) : nullptr;
    if (!item || !study) return "no research " + args[0];
    if (!study->IsRunning(item->ID)) return "research " + args[0] + " is not running";
    // The cost follows from the time still left, so it is worked out at the moment of the call,
    // and the same figure is checked and handed to CompleteByDiamond.
    const int cost = Second2Diamond(item->RemainingTime());
    if (data->Diamond() < cost) return "not enough diamonds to finish " + args[0];
    study->CompleteByDiamond(item, cost);
    return std::nullopt;
}

// As the item's button in the upgrade sheet buys it: the price of the next level, then the level.
Result BuyItem(const Args& args) {
    if (auto bad = NeedOneID(args, "buy-item")) return bad;
    DataManager* data = GameEntry::Data();
    BuildingItemData* item = data ? data->GetBuildingItemData(std::string_view(args[0])) : nullptr;
    if (!item) return "no upgrade item " + args[0];
    const BuildingData* building = data->GetBuildingData(std::string_view(item->BuildingID));
    if (!building || !building->IsUnlocked()) return "the building of " + args[0] + " is not built";
    if (item->IsMaxLevel()) return "upgrade item " + args[0] + " is at its last level";
    // Read once before the level changes, so the amount checked is the amount charged; after
    // DoLevelUp, CurPrice would refer to another level.
    const double price = item->CurPrice();
    if (data->Money() < price) return "not enough money for upgrade item " + args[0];
    data->UseMoney(price);
    item->DoLevelUp();
    // Tells listeners that money and level have changed. Without an event manager the purchase
    // still stands.
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
    return std::nullopt;
}

Result ClaimTask(const Args& args) {
    if (auto bad = NeedOneID(args, "claim-task")) return bad;
    DataManager* data = GameEntry::Data();
    TaskData* task = data ? data->GetTaskData(std::string_view(args[0])) : nullptr;
    TaskManager* tasks = GameEntry::Task();
    if (!task || !tasks) return "no task " + args[0];
    // Whether the task can be claimed is left to TaskManager; its refusal becomes the script
    // error.
    if (!tasks->ClaimTask(task)) return "task " + args[0] + " cannot be claimed";
    return std::nullopt;
}

// Arguments are ignored here and in DoubleIncome.
Result StageChest(const Args&) {
    TaskManager* tasks = GameEntry::Task();
    if (!tasks || !tasks->ClaimStageChest()) return std::string("the stage chest is not ready");
    return std::nullopt;
}

// Calls the manager's ad reward method directly, without asking for an advertisement to be shown.
Result DoubleIncome(const Args&) {
    AdsManager* ads = GameEntry::Ads();
    if (!ads) return std::string("no ads manager");
    ads->AddDoubleIncomeByAd();
    return std::nullopt;
}

} // namespace

// These names are what scripts write, and the handlers repeat some of them in their messages, so
// rename both together.
void RegisterProgressionCommands(ScriptRunner& runner) {
    runner.RegisterCommand("study", Study);
    runner.RegisterCommand("finish-study", FinishStudy);
    runner.RegisterCommand("buy-item", BuyItem);
    runner.RegisterCommand("claim-task", ClaimTask);
    runner.RegisterCommand("stage-chest", StageChest);
    runner.RegisterCommand("double-income", DoubleIncome);
}

} // namespace Quillon
