/*
 * Shows the text for a key and refreshes it on a language change: Start, ChangeKey and the
 * LanguageChanged event all end in OnLocalize, which asks the manager for the language anew
 * instead of reading the event's arguments.
 */
#include "core/LocalizationText.h"

#include "core/EventManager.h"
#include "core/LocalizationManager.h"

namespace Quillon {

void LocalizationText::Start() {
    if (!LocalizationManager::Existing()) return;
    OnLocalize();
    if (EventManager* bus = EventManager::Existing()) {
        bus->Register(EventID::LanguageChanged, EventHandler{this, 0, [this](int id, const EventParams& p) {
                                                                 OnLanguageChanged(id, p);
                                                             }});
        m_isRegister = true;
    }
}

// The registered handler captures this, so it has to leave the bus before the component goes;
// m_isRegister turns a call without a live subscription into a no-op.
void LocalizationText::OnDestroy() {
    if (!m_isRegister) return;
    m_isRegister = false;
    if (EventManager* bus = EventManager::Existing()) bus->UnRegister(EventID::LanguageChanged, this, 0);
}

void LocalizationText::OnLocalize() {
    const LocalizationManager* manager = LocalizationManager::Existing();
    if (!manager) return;
    Language = manager->StoredOrDeviceLanguage();
    SetText(manager->GetValue(Key, Language));
}

void LocalizationText::ChangeKey(const std::string& key) {
    Key = key;
    OnLocalize();
}

void LocalizationText::OnLanguageChanged(int, const EventParams&) {
    OnLocalize();
}

} // namespace Quillon
