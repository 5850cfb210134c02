#pragma once
// A UI text that shows the localised text of its key and follows language changes. Created
// before the localisation manager exists it keeps its template text and does not subscribe.
#include "core/EventParams.h"
#include "core/SystemLanguage.h"
#include "platform/ui/Text.h"

#include <string>

namespace Quillon {

class LocalizationText : public Platform::Text {
public:
    bool m_isRegister = false;
    std::string Key;
    SystemLanguage Language = SystemLanguage::English;

    void Start() override;
    void OnDestroy() override;
    void OnLocalize();
    void ChangeKey(const std::string& key);
    void OnLanguageChanged(int eventId, const EventParams& param);
};

} // namespace Quillon
