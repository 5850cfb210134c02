/*
 * Plays the game by itself and records how its economy unfolds. Update counts time and, once a
 * game is running, calls Think to act and Sample to record balances, each at its own interval.
 * Think collects offline earnings alone; otherwise it notes completions, claims tasks, spends
 * diamonds, starts research and buys, in that order, so that rewards can pay for later steps.
 * Candidates supplies the prices and gains behind the buying, the saving and the dead-end check.
 * Results go to a log whose offsets place this session on longer time lines.
 */
#include "harness/BalancePlayer.h"

#include "core/Format.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "platform/engine/Game.h"
#include "platform/engine/GameObject.h"
#include "progression/GameManager.h"
#include "progression/StudyManager.h"
#include "progression/TaskManager.h"
#include "ui/UIManager.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUp_Item.h"
#include "ui/reward/Page_LiXian.h"
#include "visitors/DoggyManager.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

namespace Quillon {

namespace {

// Bounds the loop in BuyBest, so one think ends even if purchases keep succeeding.
constexpr int kMaxPurchasesPerThink = 60;
// The vault is upgraded once the wallet holds this share of its capacity.
constexpr double kVaultNearlyFull = 0.8;
// While it saves for a building the player buys only items this small beside the saving.
constexpr double kSmallBeside = 0.1;
// An item that adds no income but is needed for the next rank counts for this share of the
// rank-up's gain.
constexpr double kRankStepShare = 0.25;

// There is one builder for the whole map: a single record under construction, the vault's
// included, keeps every other building waiting.
bool BuilderFree(DataManager& data) {
    for (const BuildingData& record : data.GetAllBuildingData())
        if (record.InBuilding()) return false;
    return true;
}

// The list is indexed by the current level: entry 0 guards the unlock and entry 2 the step from
// level 2 to 3. A level past the end of the list has no prerequisite.
bool NextLevelAllowed(const BuildingData& record) {
    const auto& deps = record.BuildDependy.dependyDatas;
    const auto level = static_cast<size_t>(record.Level());
    return deps.empty() || level >= deps.size() || deps[level].IsAchieved();
}

// Multiplies the speed of one station by the number of open ones. Data is used unchecked, so
// callers must have ruled out null.
double BuildingIncome(const BuildingBase& building) {
    return building.Data->ProperyIncomeSpeed() * building.UnlockEquipsNum();
}

// The income a rank adds: the base income once more on every open station.
double RankGain(const BuildingBase& building) {
    // Dividing by the revenue buff recovers the base income: 300 at a buff of 1.5 gives 200. The
    // floor of 0.01 prevents a division by zero.
    const double factor = std::max(0.01f, building.Data->TotalRevenueBuff());
    return BuildingIncome(building) / factor;
}

// Estimates the added income so that unlike items can be compared. With an income of 300, a buff
// of 1.5 and a Value of 20, type 1 adds points to the buff and gains 300 × 0.2 / 1.5 = 40, while
// type 2 multiplies the whole income and gains 60. Type 3 counts as one more station. Any other
// type gains 0 unless JustSkip is 1.
double ItemGain(const BuildingBase& building, const BuildingItemData& item) {
    const double income = BuildingIncome(building);
    switch (item.Type) {
    case 1:
        return income * item.Value / 100.0 / std::max(0.01f, building.Data->TotalRevenueBuff());
    case 2:
        return income * item.Value / 100.0;
    case 3:
        return building.Data->ProperyIncomeSpeed();
    default:
        return item.JustSkip == 1 ? RankGain(building) * kRankStepShare : 0.0;
    }
}

// One possible purchase. The building pointer is borrowed from the map, and item is filled only
// for Kind::Item. An unlock carries a gain of 0, so unlocks must be compared by price and never by
// gain.
struct Candidate {
    enum class Kind { Unlock, Rank, Item } kind = Kind::Item;
    BuildingBase* building = nullptr;
    std::string item;
    double price = 0.0;
    double gain = 0.0;
};

// Lists the steps the game's rules leave open, without testing them against the wallet; callers
// compare the prices with money or capacity themselves. The vault is left out because UpgradeVault
// decides on it by other rules.
std::vector<Candidate> Candidates(MapManager& map, DataManager& data) {
    std::vector<Candidate> out;
    const bool builderFree = BuilderFree(data);
    for (BuildingBase* building : map.AllBuilding) {
        if (!building || !building->Data || building->Data->IsVault()) continue;
        BuildingData& record = *building->Data;
        // Level 0 means not yet unlocked: the building can offer its unlock but no rank or item.
        if (record.Level() == 0) {
            // Listed while the builder is busy too: the player saves for the next building.
            if (NextLevelAllowed(record) && !record.InBuilding())
                out.push_back(
                    {Candidate::Kind::Unlock, building, {}, static_cast<double>(record.CurPrice()), 0.0});
            continue;
        }
        // A rank is listed only while the builder is free, unlike an unlock, so it never becomes
        // something to save for during a construction. Items need no builder and are listed either
        // way.
        if (builderFree && !record.IsMaxLevel() && record.IsReady2LevelUp() && NextLevelAllowed(record))
            out.push_back({Candidate::Kind::Rank,
                           building,
                           {},
                           static_cast<double>(record.CurPrice()),
                           RankGain(*building)});
        for (const std::string& id : record.CurItems()) {
            BuildingItemData* item = data.GetBuildingItemData(std::string_view(id));
            if (!item || item->IsMaxLevel()) continue;
            const double gain = ItemGain(*building, *item);
            // Items without an estimated gain are dropped here, so BuyBest never buys them and
            // CheckDeadEnd does not count them as something left to buy.
            if (gain > 0.0)
                out.push_back(
                    {Candidate::Kind::Item, building, id, static_cast<double>(item->CurPrice()), gain});
        }
    }
    return out;
}

// The price of the cheapest building that can be unlocked next, when the vault can hold it:
// the player saves for it. 0 when there is none.
double SavingFor(MapManager& map, DataManager& data) {
    // Zero also means that nothing has been found yet, which lets the first fitting price in.
    double saving = 0.0;
    for (const Candidate& c : Candidates(map, data))
        if (c.kind == Candidate::Kind::Unlock && c.price <= data.CurCapacity() &&
            (saving == 0.0 || c.price < saving))
            saving = c.price;
    return saving;
}

// Whether spending `price` now keeps the saving in reach: small buys always, others only
// when what stays covers the saving.
bool KeepsSaving(double price, double money, double saving) {
    // With a saving of 1000, a price of 100 always passes, while a price of 300 needs at least
    // 1300 in hand. A saving of 0 lets every price through.
    return saving <= 0.0 || price <= kSmallBeside * saving || money - price >= saving;
}

} // namespace

void BalancePlayer::Update() {
    // Time is added before the check for a running game, so waiting for play to begin counts
    // towards the session and the first think may follow at once.
    const double dt = game().time().deltaTime;
    sessionSeconds += dt;
    sinceThink_ += dt;
    sinceSample_ += dt;
    GameManager* gm = GameManager::Existing();
    if (!gm || !gm->InGame) return;
    if (!seen_) {
        // Completions that happened while the game was closed are this session's first news.
        NoteCompletions();
        seen_ = true;
    }
    if (sinceThink_ >= kThinkSeconds) {
        sinceThink_ = 0.0;
        if (Think()) {
            // Only a think that acted closes an idle gap. The maximum with 0 measures the first
            // gap from the session's start while lastActed_ is still negative.
            longestIdle_ = std::max(longestIdle_, sessionSeconds - std::max(lastActed_, 0.0));
            lastActed_ = sessionSeconds;
        }
    }
    if (sinceSample_ >= kSampleSeconds) {
        sinceSample_ = 0.0;
        Sample();
    }
}

bool BalancePlayer::Think() {
    bool acted = false;
    // The offline earnings first: collected as they are (no advertisement).
    if (UIManager* ui = GameEntry::UI())
        if (Page_LiXian* offline = ui->GetUI<Page_LiXian>()) {
            offline->OnbuttonClick();
            // Ends this think after the click and leaves everything else to the next one.
            // Returning false means that collecting offline earnings does not count as an action.
            return false;
        }
    NoteCompletions();
    // The |= operator runs every step even after an earlier one has acted; a short-circuiting ||
    // would skip the rest.
    acted |= ClaimTasks();
    acted |= SpendDiamonds();
    acted |= StartResearch();
    acted |= BuyBest();
    if (!acted) CheckDeadEnd();
    return acted;
}

bool BalancePlayer::ClaimTasks() {
    TaskManager* tasks = GameEntry::Task();
    DataManager* data = GameEntry::Data();
    if (!tasks || !data) return false;
    bool claimed = false;
    for (TaskData* task : tasks->GetStateShowTaskDatas())
        if (task && task->IsReady2Complete() && !task->IsCompleted() && tasks->ClaimTask(task)) {
            ++log->actions;
            claimed = true;
        }
    // Checked after the single tasks, because the claims above may be what completes the stage.
    if (tasks->IsReady2CompleteStateTask() && tasks->ClaimStageChest()) {
        ++log->actions;
        // The stage ID is read after the claim, which is expected to have moved it on, so one is
        // subtracted to name the finished stage.
        Note("stage", std::to_string(tasks->CurStateID() - 1), tasks->CurStateID() - 1);
        claimed = true;
    }
    return claimed;
}

bool BalancePlayer::StartResearch() {
    StudyManager* study = GameEntry::Study();
    DataManager* data = GameEntry::Data();
    if (!study || !data) return false;
    // Research that holds back a building's or the vault's next level comes first.
    std::set<std::string> wanted;
    for (const BuildingData& record : data->GetAllBuildingData()) {
        const auto& deps = record.BuildDependy.dependyDatas;
        const auto level = static_cast<size_t>(record.Level());
        // Only the entry for the very next level matters. The IDs of unmet type 1 entries are
        // collected to be matched against research items below.
        if (!record.IsMaxLevel() && level < deps.size() && deps[level].Type == 1 && !deps[level].IsAchieved())
            wanted.insert(deps[level].ID);
    }
    // Needed research beats any other, whatever it costs: a needed item at 500 wins over an
    // unneeded one at 100. Between two of the same standing the cheaper wins.
    const auto better = [&wanted](const StudyItemData& a, const StudyItemData* b) {
        if (!b) return true;
        const bool aw = wanted.count(a.ID) != 0, bw = wanted.count(b->ID) != 0;
        return aw != bw ? aw : a.Price < b->Price;
    };
    MapManager* map = GameEntry::Map();
    // Without a map the saving is 0, which makes KeepsSaving accept every price.
    const double saving = map ? SavingFor(*map, *data) : 0.0;
    bool started = false;
    // Each round fills one free researcher and searches again, since the last start changed both
    // the money and the item states.
    while (static_cast<int>(study->StudyingItemList().size()) < data->ResearcherNum()) {
        StudyItemData* best = nullptr;
        for (StudyItemData& item : data->GetAllStudyItemData())
            if (study->GetStudyItemState(item) == StudyItemState::CanStudy && item.EnoughMoney() &&
                KeepsSaving(item.Price, data->Money(), saving) && better(item, best))
                best = &item;
        // A refused start must end the loop: nothing would have changed, and the same item would
        // be picked again without end. Payment follows only a start that succeeded.
        if (!best || !study->DoStudy(best)) break;
        data->UseMoney(best->Price);
        ++log->actions;
        started = true;
    }
    return started;
}

// Finishes cheap timers first and hires staff with what remains, keeping kDiamondReserve untouched
// throughout.
bool BalancePlayer::SpendDiamonds() {
    DataManager* data = GameEntry::Data();
    MapManager* map = GameEntry::Map();
    StudyManager* study = GameEntry::Study();
    if (!data || !map) return false;
    bool spent = false;
    // Evaluated afresh at each use, because every purchase lowers it. Below the reserve it is
    // negative, and then even a cost of 0 is refused.
    const auto spare = [data] { return data->Diamond() - kDiamondReserve; };
    for (BuildingBase* building : map->AllBuilding) {
        if (!building || !building->Data || !building->Data->InBuilding()) continue;
        const int cost = Second2Diamond(std::max(0, building->Data->RemainingTime()));
        if (cost > kFinishMaxDiamonds || cost > spare()) continue;
        building->CompleteByDiamond(cost);
        log->diamondsSpentOnTimers += cost;
        Note("finish", building->Data->ID, building->Data->Level());
        spent = true;
    }
    // At most one research is finished per think, the one the manager hands back, whereas the loop
    // above tries every building.
    if (study)
        if (StudyItemData* item = study->GetMinTimerWorkdingStudy()) {
            // Overdue research has a negative remaining time (10 seconds late gives -9), so it is
            // raised to 0 before the conversion.
            const int cost = Second2Diamond(std::max(0, item->RemainingTime()));
            if (cost <= kFinishMaxDiamonds && cost <= spare()) {
                const std::string id = item->ID; // the running copy goes with the completion
                study->CompleteByDiamond(item, cost);
                log->diamondsSpentOnTimers += cost;
                Note("finish", id, 0);
                spent = true;
            }
        }
    // Staff: the cheapest hire or level among the built buildings, while diamonds last.
    for (;;) {
        // The search starts over each round, since a level can change the price and with it the
        // cheapest choice. Staff above level 4 are passed over.
        StaffData* cheapest = nullptr;
        for (BuildingBase* building : map->AllBuilding)
            if (building && building->Data && building->Data->IsUnlocked() && building->StaffData &&
                !building->StaffData->IsMaxLevel() && building->StaffData->Level() <= 4 &&
                (!cheapest || building->StaffData->CurPrice() < cheapest->CurPrice()))
                cheapest = building->StaffData;
        // When the cheapest is out of reach, so are all the others, and the loop can stop.
        if (!cheapest || cheapest->CurPrice() > spare()) break;
        log->diamondsSpentOnStaff += cheapest->CurPrice();
        // The price is logged and paid before DoLevelUp, because CurPrice may answer differently
        // at the new level.
        data->UseDiamond(cheapest->CurPrice());
        cheapest->DoLevelUp();
        Note("staff", cheapest->ID, cheapest->Level());
        spent = true;
    }
    return spent;
}

bool BalancePlayer::BuyBest() {
    DataManager* data = GameEntry::Data();
    MapManager* map = GameEntry::Map();
    if (!data || !map) return false;
    bool bought = false;
    for (int n = 0; n < kMaxPurchasesPerThink; ++n) {
        // Rebuilt every round, because a purchase changes levels, money and the builder. The
        // pointers unlock and best refer into this list and are valid for this round only.
        const std::vector<Candidate> all = Candidates(*map, *data);
        const double money = data->Money();
        const double capacity = data->CurCapacity();
        // New buildings first: the cheapest one, saved for when the vault can hold its price.
        const Candidate* unlock = nullptr;
        for (const Candidate& c : all)
            if (c.kind == Candidate::Kind::Unlock && (!unlock || c.price < unlock->price)) unlock = &c;
        if (unlock && unlock->price <= money && BuilderFree(*data)) {
            if (!Construct(*unlock->building)) break;
            bought = true;
            continue;
        }
        // Collects the highest price the wallet cannot pay, starting from the next unlock, to tell
        // UpgradeVault whether the capacity stands in the way.
        double wanted = unlock ? unlock->price : 0.0;
        const Candidate* best = nullptr;
        for (const Candidate& c : all) {
            if (c.kind == Candidate::Kind::Unlock) continue;
            if (c.price > money) {
                wanted = std::max(wanted, c.price);
                continue;
            }
            // Saving only makes sense for a price the vault can hold. With an unlock at 1000 and a
            // capacity of 800, items are bought freely and the vault has to grow first.
            if (unlock && unlock->price <= capacity && !KeepsSaving(c.price, money, unlock->price)) continue;
            // Ranks by gain per unit of money: 40 for 200 (0.2) beats 60 for 400 (0.15). A tie
            // keeps the earlier candidate.
            if (!best || c.gain / c.price > best->gain / best->price) best = &c;
        }
        // Tried before the best item, so that the item does not use up the money for a vault
        // upgrade that is due.
        if (UpgradeVault(wanted)) {
            bought = true;
            continue;
        }
        if (!best) break;
        const bool done = best->kind == Candidate::Kind::Rank ? Construct(*best->building)
                                                              : BuyItem(*best->building, best->item);
        if (!done) break;
        bought = true;
    }
    return bought;
}

// Returns true only when an upgrade was started, which BuyBest takes as a sign to look at
// everything again.
bool BalancePlayer::UpgradeVault(double wantedPrice) {
    DataManager* data = GameEntry::Data();
    MapManager* map = GameEntry::Map();
    BuildingBase* vault = map ? map->GetBuilding(BuildingID::金库) : nullptr;
    if (!data || !vault || !vault->Data || vault->Data->IsMaxLevel() || !BuilderFree(*data)) return false;
    if (!NextLevelAllowed(*vault->Data)) return false;
    const double price = vault->Data->CurPrice();
    const double capacity = data->CurCapacity();
    if (data->Money() < price) return false;
    // Either reason is enough, a wallet nearly full or a wanted price above the capacity. With a
    // capacity of 1000, holding 850 allows the upgrade in any case, while holding 500 allows it
    // only for a wanted price over 1000.
    if (data->Money() < kVaultNearlyFull * capacity && wantedPrice <= capacity) return false;
    return Construct(*vault);
}

// The construction slot as the unlock, upgrade and vault panels use it: take the builder, pay.
bool BalancePlayer::Construct(BuildingBase& building) {
    DataManager* data = GameEntry::Data();
    const double price = building.Data->CurPrice();
    // DoBuild stands last because it starts the work: a player short of money must be turned away
    // before it runs.
    if (!data || data->Money() < price || !building.DoBuild(false)) return false;
    data->UseMoney(price);
    // The mark the unlock and upgrade panels leave for a countdown they started.
    Progress::SetBool(building.gameObject()->name + "BuildingState", true);
    ++log->actions;
    return true;
}

// Items are bought on the building's upgrade panel, whose milestones pay as they do in play.
bool BalancePlayer::BuyItem(BuildingBase& building, const std::string& itemID) {
    UIManager* ui = GameEntry::UI();
    if (!ui) return false;
    auto request = std::make_shared<Page_LevelUpData>();
    request->BuildingBase = &building;
    Page_LevelUp* panel = ui->OpenUI<Page_LevelUp>(UILevel::PopUp, request);
    bool bought = false;
    if (panel)
        for (Page_LevelUp_Item* row : panel->ItemList)
            if (row && row->BuildingItemData && row->BuildingItemData->ID == itemID) {
                // Success is read from the level before and after the call, so a refused purchase
                // shows as an unchanged level.
                const int before = row->BuildingItemData->Level();
                row->LevelUp();
                bought = row->BuildingItemData->Level() > before;
                break;
            }
    // Runs whether or not the row was found, and only after the last use of a row, since the rows
    // belong to the panel.
    ui->CloseUI<Page_LevelUp>();
    if (bought) ++log->actions;
    return bought;
}

void BalancePlayer::NoteCompletions() {
    DataManager* data = GameEntry::Data();
    if (!data) return;
    for (const BuildingData& record : data->GetAllBuildingData()) {
        // A record met for the first time is entered at its current level and so makes no event.
        // The reference points into the log, so setting it below updates what the next call
        // compares with.
        int& seen = log->levels.try_emplace(record.ID, record.Level()).first->second;
        if (record.Level() > seen) {
            // Several levels gained between two calls give one event with the newest level.
            // Leaving level 0 is an unlock, except for the vault, which has its own kind.
            Note(record.IsVault() ? "vault" : seen == 0 ? "unlock" : "rank", record.ID, record.Level());
            seen = record.Level();
        }
    }
    for (const StudyItemData& item : data->GetAllStudyItemData()) {
        bool& seen = log->studied.try_emplace(item.ID, item.IsStudied()).first->second;
        if (item.IsStudied() && !seen) {
            Note("research", item.ID, 1);
            seen = true;
        }
    }
}

// Adds the gap still open at this moment, which longestIdle_ misses until the next action closes
// it.
double BalancePlayer::LongestIdle() const {
    return std::max(longestIdle_, sessionSeconds - std::max(lastActed_, 0.0));
}

// Stamps the event on both time lines; the two differ only in the offset added to the session's
// seconds.
void BalancePlayer::Note(const std::string& kind, const std::string& id, int level) {
    log->events.push_back(
        {log->wallOffset + sessionSeconds, log->playOffset + sessionSeconds, kind, id, level});
}

void BalancePlayer::Sample() {
    DataManager* data = GameEntry::Data();
    if (!data) return;
    BalanceLog::Sample s;
    s.wall = log->wallOffset + sessionSeconds;
    s.play = log->playOffset + sessionSeconds;
    s.money = data->Money();
    s.capacity = data->CurCapacity();
    s.income = data->AllBuildIncomeSpeed();
    s.diamonds = data->Diamond();
    // Set from recent activity, not from a comparison of prices: true when the last action lies
    // less than one sample interval back.
    s.affordable = sessionSeconds - lastActed_ < kSampleSeconds;
    if (const DoggyManager* doggies = DoggyManager::Existing())
        s.angry = static_cast<double>(doggies->AngryCount());
    log->samples.push_back(s);
}

// Nothing bought, started or claimed: a dead end when no timer runs either and nothing is
// left that money could ever buy (every price past what the vault can hold, every next step
// behind a prerequisite).
void BalancePlayer::CheckDeadEnd() {
    DataManager* data = GameEntry::Data();
    MapManager* map = GameEntry::Map();
    StudyManager* study = GameEntry::Study();
    if (!data || !map || !study || !BuilderFree(*data) || !study->StudyingItemList().empty()) return;
    // Compares with the capacity and not the wallet, because money still to be earned can pay any
    // price the vault can hold.
    for (const Candidate& c : Candidates(*map, *data))
        if (c.price <= data->CurCapacity()) return;
    // Research that could start counts as a way forward whatever its price.
    for (StudyItemData& item : data->GetAllStudyItemData())
        if (study->GetStudyItemState(item) == StudyItemState::CanStudy) return;
    BuildingBase* vault = map->GetBuilding(BuildingID::金库);
    if (vault && vault->Data && !vault->Data->IsMaxLevel() && NextLevelAllowed(*vault->Data)) return;
    // What holds the next step back: the first unmet prerequisite of a building not at its top.
    std::string blocker = "everything is complete";
    // Stops at the first unmet prerequisite. Until one is found, each unfinished building
    // overwrites the text, so without any the last of them is reported as waiting for its items.
    for (const BuildingData& record : data->GetAllBuildingData()) {
        if (record.IsMaxLevel()) continue;
        const auto& deps = record.BuildDependy.dependyDatas;
        const auto level = static_cast<size_t>(record.Level());
        if (level < deps.size() && !deps[level].IsAchieved()) {
            blocker = record.ID + " level " + std::to_string(level + 1) + " needs " + deps[level].ID;
            break;
        }
        blocker = record.ID + " level " + std::to_string(level + 1) + " waits for its items";
    }
    // A finished game is not a dead end, and the flag limits the report to one per player object.
    if (blocker == "everything is complete" || deadEndNoted_) return;
    deadEndNoted_ = true;
    const double wall = log->wallOffset + sessionSeconds;
    // Days count from 1 and minutes are cut to whole ones: 90000 seconds of wall time is day 2,
    // and 5430 seconds of play is 90 min.
    log->deadEnds.push_back("day " + std::to_string(static_cast<int>(wall / 86400) + 1) + ", " +
                            std::to_string(static_cast<int>((log->playOffset + sessionSeconds) / 60)) +
                            " min of play: nothing to buy, build or research (" + blocker + ")");
}

} // namespace Quillon
