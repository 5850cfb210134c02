/*
 * Both functions report tutorial moments through the hub's bus and quietly do nothing when the hub
 * holds none.
 */
#include "core/GuideCode.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"

namespace Quillon {

void SendGuideCode(GuideCode code) {
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::FinishOneGuide, {ToInt(code)});
}

void SendGuideArrival() {
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::FinishOneGuide);
}

} // namespace Quillon
