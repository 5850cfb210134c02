/*
 * Shows how many dogs of each coat have been served and lets the player claim diamonds for
 * milestones. The page keeps no progress of its own: Refresh reads it from DogCollection by coat
 * name and rewrites the cards on opening, on a refresh event and after a claim. Listeners are
 * added in OnInit and removed in OnClose, so the two must stay paired.
 */
#include "ui/bonus/Page_Collection.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/DogCollection.h"
#include "platform/engine/Object.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Rewards.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelInstall.h"
#include "ui/kit/PanelKit.h"
#include "visitors/DoggyModel.h"

namespace Quillon {

using namespace PanelKit;

void Page_Collection::Install() {
    PanelInstall::Install<Page_Collection>();
}

void Page_Collection::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    if (Button_Close) Button_Close->AddListener([this] { OnclickClose(); });
    // Each listener captures its own copy of the index, so a button keeps claiming for its own
    // coat after the loop has ended.
    for (int coat = 0; coat < kCoats; ++coat)
        if (MyButton* claim = Cards[static_cast<size_t>(coat)].Button_Claim)
            claim->AddListener([this, coat] { OnclickClaim(coat); });
}

void Page_Collection::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    Refresh();
    if (Main) {
        // Tweens still running on the card are stopped first, or they would compete with the
        // opening animation over the same transform.
        Platform::DOKill(*Main);
        Util::Instance()->DoScale(&Main->transform());
    }
}

void Page_Collection::OnClose() {
    if (Button_Close) Button_Close->RemoveAllListeners();
    for (CoatCard& card : Cards)
        if (card.Button_Claim) card.Button_Claim->RemoveAllListeners();
    if (Main) Platform::DOKill(*Main);
    UIPage::OnClose();
}

void Page_Collection::ClearUIComponents() {
    UIPage::ClearUIComponents();
    Main = nullptr;
    Button_Close = nullptr;
    Cards.fill({});
}

// Dogs keep leaving while the album is open; the counts follow with the HUD's refreshes.
void Page_Collection::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::RefreshDataUI) Refresh();
}

void Page_Collection::Refresh() {
    // Both limits matter: one protects Cards, the other the coat lookups. If the model has fewer
    // coats than the album, the remaining cards keep their template look.
    for (int coat = 0; coat < kCoats && coat < DoggyModel::CoatCount(); ++coat) {
        CoatCard& card = Cards[static_cast<size_t>(coat)];
        const std::string name = DoggyModel::CoatName(coat);
        const int served = DogCollection::Served(name);
        const bool met = served > 0;
        if (card.Image_Swatch)
            card.Image_Swatch->color =
                met ? DoggyModel::CoatColour(coat) : glm::vec4{0.80f, 0.78f, 0.74f, 1.0f};
        if (card.Image_Dog)
            card.Image_Dog->color = met ? Palette::White : glm::vec4{0.12f, 0.10f, 0.10f, 0.9f};
        if (card.Text_Name) card.Text_Name->SetText(met ? Loc("毛色" + name) : std::string("???"));
        // A null milestone means none is left: the count loses its target and the button
        // disappears. With 7 served and the next milestone at 10 the text reads "7 / 10".
        const DogCollection::Milestone* next = DogCollection::NextMilestone(name);
        std::string count = std::to_string(served);
        if (next) count.append(" / ").append(std::to_string(next->served));
        if (card.Text_Count) card.Text_Count->SetText(count);
        const bool ready = DogCollection::CanClaim(name);
        if (card.Button_Claim) {
            SetActive(card.Button_Claim->gameObject(), next != nullptr);
            SetButtonGray(card.Button_Claim->gameObject(), !ready, true, true);
        }
        if (card.Text_Claim && next)
            card.Text_Claim->SetText(
                std::string(1, '+').append(UtilExtension::double2String(next->diamonds)));
    }
}

void Page_Collection::OnclickClaim(int coat) {
    if (coat < 0 || coat >= DoggyModel::CoatCount()) return;
    // The claim comes before the grant, and a result of zero or less pays nothing. The refresh
    // then moves the card on to its next milestone.
    const double diamonds = DogCollection::Claim(DoggyModel::CoatName(coat));
    if (diamonds <= 0) return;
    Rewards::GrantDiamonds(diamonds);
    Refresh();
}

void Page_Collection::OnclickClose() {
    CloseUI([this] { HideThenClose(Main); });
}

} // namespace Quillon
