/*
 * Offers the income earned during an absence, plain or doubled. OnInit computes money once;
 * ShowAmounts caps it afresh for display on opening and on each data refresh, without changing it.
 * Both buttons lead to Collect, the second through an advertisement, and Collect caps the amount
 * again, announces it on the event bus, stores the time and closes the page.
 */
#include "ui/reward/Page_LiXian.h"

#include "ads/SDKManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PanelRequests.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/Progress.h"
#include "data/UserData.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelInstall.h"
#include "ui/kit/PanelKit.h"
#include "ui/kit/VaultFullNote.h"

namespace Quillon {

using namespace PanelKit;

void Page_LiXian::Install() {
    PanelInstall::Install<Page_LiXian>();
}

double Page_LiXian::OfflineEarnings() {
    DataManager* data = GameEntry::Data();
    if (!data) return 0.0;
    // A speed of 100 over a time of 60 pays 100 * 60 * 0.55 = 3300.
    return data->AllBuildIncomeSpeed() * data->GetLixianTime() * kOfflineShare;
}

void Page_LiXian::OnInit(UIDataPtr data) {
    UIPage::OnInit(data);
    money = OfflineEarnings();
}

void Page_LiXian::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(data);
    ShowAmounts();
    if (Text_Des) Text_Des->SetText(Loc("离线收益描述"));
    if (Main) {
        Platform::DOKill(*Main);
        sequence = Util::Instance()->DoScale(&Main->transform());
    }
}

// The income ticks on while the dialog is up and fills the vault: the figures follow.
void Page_LiXian::ShowAmounts() {
    DataManager* data = GameEntry::Data();
    const double single = data ? data->CollectableMoney(money) : money;
    // Doubling comes before the cap: with money at 1000 and room for 1500, the figures are 1000
    // and 1500, not 1000 and 2000.
    const double doubled = data ? data->CollectableMoney(money * 2) : money * 2;
    if (Text_NormalMoney) Text_NormalMoney->SetText(UtilExtension::double2String(single));
    if (Text_DoubleMoney) Text_DoubleMoney->SetText(UtilExtension::double2String(doubled));
    // Testing the doubled sum is enough, since a vault that caps the plain amount caps twice as
    // much too.
    if (Note_VaultFull) Note_VaultFull->Show(data && data->VaultCaps(money * 2));
}

void Page_LiXian::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::RefreshDataUI) ShowAmounts();
}

void Page_LiXian::OnClose() {
    UIPage::OnClose();
    if (sequence) sequence->Kill();
    if (Main) Platform::DOKill(*Main);
}

// The vault caps what can be collected; the HUD credits the amount when its coins land.
void Page_LiXian::Collect(double amount) {
    DataManager* data = GameEntry::Data();
    // The vault may have filled further since the figures were drawn, so the cap is taken at this
    // moment.
    if (data) amount = data->CollectableMoney(amount);
    if (EventManager* bus = GameEntry::Event()) {
        bus->Send(EventID::AddDiaOrMonVfx, {2, amount});
        bus->Send(EventID::RefreshDataUI);
    }
    Progress::SetDouble(UserData::LastTime, Progress::NowOle());
    if (UIManager* ui = GameEntry::UI()) ui->CloseUI<Page_LiXian>();
}

void Page_LiXian::OnbuttonClick() {
    UIBase::CloseUI([this] { Collect(money); });
}

// The amount travels with the request: the advertisement may end after the dialog is gone.
void Page_LiXian::OnButtonClickDouble() {
    SDKManager* sdk = GameEntry::SDK();
    // Without the advertisement service the dialog simply stays open, and the plain amount can
    // still be collected.
    if (!sdk) return;
    const double doubled = money * 2;
    const Platform::ObjectRef<Page_LiXian> self(this);
    sdk->ShowRewardAds(AdsType::ji_offline, [self, doubled](bool watched) {
        if (!watched) return;
        Page_LiXian* page = self.Get();
        if (page) page->UIBase::CloseUI([page, doubled] { page->Collect(doubled); });
    });
}

} // namespace Quillon
