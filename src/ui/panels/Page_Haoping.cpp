/*
 * Handles the two answers to the rating prompt. Both run their follow-up as a callback of the base
 * class's CloseUI, and only "yes" stores the flag.
 */
#include "ui/panels/Page_Haoping.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/engine/GameObject.h"
#include "ui/UIManager.h"
#include "ui/panels/BuildSettings.h"
#include "ui/panels/StorePage.h"

namespace Quillon {

void Page_Haoping::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    if (Main) Util::Instance()->DoScale(&Main->transform());
}

void Page_Haoping::OnClickYes() {
    UIBase::CloseUI([this] {
        Progress::SetBool(UserData::BoolIsHaoPing, true);
        if (UIManager* ui = GameEntry::UI()) ui->CloseUI(this);
        OpenStorePage(BuildSettings::kStorePageUrl);
    });
}

void Page_Haoping::CloseUI() {
    // The qualifier is needed: this class's own CloseUI hides the base one that takes a callback.
    UIBase::CloseUI([this] { HideThenClose(Main); });
}

void Page_Haoping::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Main = nullptr;
}

} // namespace Quillon
