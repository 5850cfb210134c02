#include "progression/GameManager.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"

namespace Quillon {

void GameManager::OnSingletonInit() {
    EventLength = EnumCount<EventID>();
    GMCount = 0;
}

void GameManager::Launcher() {
    if (AudioManager* audio = GameEntry::Audio()) audio->PlayMusic("TX_Sn_bgm", true);
}

} // namespace Quillon
