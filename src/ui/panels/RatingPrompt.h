#pragma once
// When the game asks for a rating: after a high point of play — the first rank-up of a
// building, or the player's third building of their own — and only once the screen is calm:
// no pop-up open and no guide step running, then a short breath more. Asked at most once per
// high point; a player who rated is never asked again.
#include "core/Component_Ex.h"

namespace Quillon {

class RatingPrompt : public Component_Ex {
public:
    // Buildings the centre starts with (front hall, rest area, vault): the player's own come after.
    static constexpr int kStartingBuildings = 3;
    static constexpr int kOwnBuildingsToAsk = 3;
    static constexpr double kCalmSeconds = 1.5;

    void DoEvent(EventID eventID, const EventParams& param) override;
    void Update() override;

    bool Pending() const { return pending_; }
    // The high points of the centre as it stands now.
    static bool HasRankedUp();
    static int OwnBuildings();

private:
    void NoteHighPoints();
    static bool ScreenIsCalm();

    bool pending_ = false;
    bool askedForRank_ = false;
    bool askedForBuildings_ = false;
    bool primed_ = false; // the high points reached before this run do not count
    double calm_ = 0.0;
};

} // namespace Quillon
