#pragma once
// The collection album's record: how many dogs of each coat the centre has served (a visit that
// ended), stored under "CollectionItem" + the coat's name, and how many of the coat's milestones
// have been claimed ("CollectionItemClaimed" + name). Each milestone pays a few diamonds once.
#include <array>
#include <string>

namespace Quillon::DogCollection {

struct Milestone {
    int served = 0;
    double diamonds = 0;
};
// Keep content/BALANCE.md and tools/content/simulate.py true.
inline constexpr std::array<Milestone, 3> kMilestones{{{25, 2}, {100, 3}, {500, 5}}};

int Served(const std::string& coat);
void AddServed(const std::string& coat);
int ClaimedMilestones(const std::string& coat);
// The next milestone not yet claimed, or nothing when all are claimed.
const Milestone* NextMilestone(const std::string& coat);
// Whether the next milestone's count has been reached.
bool CanClaim(const std::string& coat);
// Marks the next milestone claimed and returns its diamonds (0 when none was ready).
double Claim(const std::string& coat);

} // namespace Quillon::DogCollection
