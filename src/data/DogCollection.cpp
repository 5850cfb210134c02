/*
 * Keeps two stored counts for each coat, dogs served and milestones claimed; the claimed count is
 * also the index of the next entry in kMilestones, so milestones are claimed in table order.
 */
#include "data/DogCollection.h"

#include "data/Progress.h"
#include "data/UserData.h"

#include <algorithm>

namespace Quillon::DogCollection {

namespace {
std::string ServedKey(const std::string& coat) {
    return UserData::CollectionItem + coat;
}
std::string ClaimedKey(const std::string& coat) {
    return std::string(UserData::CollectionItem) + "Claimed" + coat;
}
} // namespace

int Served(const std::string& coat) {
    return std::max(0, Progress::GetInt(ServedKey(coat), 0));
}

void AddServed(const std::string& coat) {
    const int served = Served(coat);
    // The cap keeps the increment within int range; a tally write leaves FiguresRevision unmoved.
    if (served < 2000000000) Progress::SetTallyInt(ServedKey(coat), served + 1);
}

int ClaimedMilestones(const std::string& coat) {
    // The clamp keeps a stored count outside 0 to 3 from indexing past the table.
    return std::clamp(Progress::GetInt(ClaimedKey(coat), 0), 0, static_cast<int>(kMilestones.size()));
}

const Milestone* NextMilestone(const std::string& coat) {
    const int claimed = ClaimedMilestones(coat);
    return claimed < static_cast<int>(kMilestones.size()) ? &kMilestones[static_cast<size_t>(claimed)]
                                                          : nullptr;
}

bool CanClaim(const std::string& coat) {
    const Milestone* next = NextMilestone(coat);
    return next && Served(coat) >= next->served;
}

double Claim(const std::string& coat) {
    if (!CanClaim(coat)) return 0.0;
    // Fetched before the count rises: with 0 claimed and 25 served this pays 2, while afterwards
    // NextMilestone would give the 100 entry.
    const Milestone* next = NextMilestone(coat);
    Progress::SetInt(ClaimedKey(coat), ClaimedMilestones(coat) + 1);
    return next->diamonds;
}

} // namespace Quillon::DogCollection
