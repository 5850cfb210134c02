/*
 * Turns two milestones, a first building rank-up and enough buildings of the player's own, into
 * one pending rating request, and opens the rating panel later from Update. Milestones are checked
 * on the building event and latched, so reaching one again asks nothing more. Update then waits
 * for the screen to stay calm and clears the request before it opens the panel.
 */
#include "ui/panels/RatingPrompt.h"

#include "core/GameEntry.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/engine/Game.h"
#include "tutorial/GuideManager.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelFlow.h"

namespace Quillon {

bool RatingPrompt::HasRankedUp() {
    DataManager* data = GameEntry::Data();
    if (!data) return false;
    for (const BuildingData& building : data->GetAllBuildingData())
        if (building.ID != "金库" && building.Level() >= 2) return true;
    return false;
}

int RatingPrompt::OwnBuildings() {
    DataManager* data = GameEntry::Data();
    if (!data) return 0;
    int unlocked = 0;
    for (const BuildingData& building : data->GetAllBuildingData())
        if (building.IsUnlocked()) ++unlocked;
    // Six unlocked buildings give 6 - 3 = 3, which just meets kOwnBuildingsToAsk; fewer than three
    // unlocked give a negative number.
    return unlocked - kStartingBuildings;
}

void RatingPrompt::DoEvent(EventID eventID, const EventParams&) {
    // A construction ends (a building opens or ranks up) with this event.
    if (eventID == EventID::RefreshBuildingUI) NoteHighPoints();
}

void RatingPrompt::NoteHighPoints() {
    const bool ranked = HasRankedUp();
    const bool built = OwnBuildings() >= kOwnBuildingsToAsk;
    if (!primed_) {
        // What was reached before this run (a loaded save) is not a new high point.
        primed_ = true;
        askedForRank_ = askedForRank_ || ranked;
        askedForBuildings_ = askedForBuildings_ || built;
        return;
    }
    // The flag is set along with the request, and both milestones in one call still make a single
    // request.
    if (ranked && !askedForRank_) askedForRank_ = pending_ = true;
    if (built && !askedForBuildings_) askedForBuildings_ = pending_ = true;
}

bool RatingPrompt::ScreenIsCalm() {
    if (const UIManager* ui = UIManager::Existing(); ui && ui->GetAllTopUICount() > 0) return false;
    if (const GuideManager* guide = GuideManager::Existing(); guide && guide->IsInGuide()) return false;
    return true;
}

void RatingPrompt::Update() {
    if (!primed_) NoteHighPoints();
    if (!pending_) return;
    if (Progress::GetBool(UserData::BoolIsHaoPing, false)) {
        pending_ = false;
        return;
    }
    // One busy frame throws the whole wait away: 1.4 calm seconds and then a pop-up start again
    // from 0.
    calm_ = ScreenIsCalm() ? calm_ + game().time().unscaledDeltaTime : 0.0;
    if (calm_ < kCalmSeconds) return;
    pending_ = false;
    calm_ = 0.0;
    PanelFlow::OpenHaoping();
}

} // namespace Quillon
