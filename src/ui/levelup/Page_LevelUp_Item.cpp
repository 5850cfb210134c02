/*
 * Shows one upgradable item of a building as a list row and carries out its level-ups. Init binds
 * the row to the item's data and gives LevelUp to the row's Page_LevelUpBtn as its action, so a
 * held button repeats the same purchase. LevelUp pays, raises the level and sends events; DoEvent
 * does the repainting, with updateInfo for texts and bar and IsBtnGrey_Item for the button's gray
 * state. Levels and prices are read from BuildingItemData each time, so the row holds no copy that
 * could go stale.
 */
#include "ui/levelup/Page_LevelUp_Item.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/GuideCode.h"
#include "core/LocalizationManager.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/BuildingItemData.h"
#include "data/DataManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/GrayOut.h"
#include "ui/MyButton.h"
#include "ui/UIManager.h"
#include "ui/kit/IncomeBadge.h"
#include "ui/kit/PanelFlow.h"
#include "ui/kit/PanelKit.h"
#include "ui/levelup/Page_LevelUp.h"
#include "ui/levelup/Page_LevelUpBtn.h"
#include "world/BuildingBase.h"
#include "world/MapManager.h"

namespace Quillon {

using namespace PanelKit;
using namespace UtilExtension;

// Can run again on a row that showed another item, so it replaces the data, the callback and the
// button's action. If no item is found it stops early, and updateInfo, ShowIncomeGain,
// IsBtnGrey_Item and LevelUp do nothing while BuildingItemData is null. onClick is called after
// each paid level.
void Page_LevelUp_Item::Init(const std::string& id, std::function<void()> onClick, BuildingData* building) {
    DataManager* tables = GameEntry::Data();
    BuildingItemData = tables ? tables->GetBuildingItemData(id) : nullptr;
    _buildingData = building;
    _onClick = std::move(onClick);
    if (!BuildingItemData) return;
    if (building) BuildingItemData->BuildingID = building->ID;
    SetIcon(Image_ItemIcon, BuildingItemData->IconName);
    if (Text_ItemName) Text_ItemName->SetText(Loc(BuildingItemData->Name));
    Page_LevelUpBtn* hold = Button_LevelUp ? Button_LevelUp->GetComponent<Page_LevelUpBtn>() : nullptr;
    if (hold)
        Btn_ItemLevelUp = hold;
    else
        Platform::Log::Error("没有找到这个按钮");
    // The button keeps the action after Init returns, and LevelUp can close the page in the middle
    // of a hold, so the row is looked up again on each call.
    const Platform::ObjectRef<Page_LevelUp_Item> self(this);
    if (Btn_ItemLevelUp)
        Btn_ItemLevelUp->Init(
            [self] {
                if (Page_LevelUp_Item* row = self.Get()) row->LevelUp();
            },
            BuildingItemData);
    updateInfo();
    IsBtnGrey_Item();
}

// Repaints what depends on the item and its building. The gray state is left to IsBtnGrey_Item,
// because it also changes with the player's money, when none of these texts do.
void Page_LevelUp_Item::updateInfo() {
    if (!BuildingItemData) return;
    const int level = BuildingItemData->Level();
    const int max = BuildingItemData->MaxLevel();
    const bool full = BuildingItemData->IsMaxLevel();
    SetActive(Obj_ItemIsUp, full);
    SetActive(Button_LevelUp, !full);
    if (full) {
        if (!IsTutorialDone()) SendGuideCode(GuideCode::ItemAtMaxLevel);
    } else if (Text_ItemCostMoney) {
        Text_ItemCostMoney->SetText(int2String(BuildingItemData->CurPrice()));
    }
    ShowIncomeGain();
    std::string des = Loc(BuildingItemData->Des);
    // A ** in the translated text marks the place of a number. Types 1 and 2 fill in the
    // building's revenue or work-speed bonus, and LocWith gets the untranslated key, not des;
    // other types and rows without a building show the text as it is.
    if (_buildingData && des.find("**") != std::string::npos) {
        if (BuildingItemData->Type == 1)
            des = LocWith(BuildingItemData->Des, std::to_string(_buildingData->RevenueBuffByBuildingItem()));
        else if (BuildingItemData->Type == 2)
            des =
                LocWith(BuildingItemData->Des, std::to_string(_buildingData->WorkSpeedBuffByBuildingItem()));
    }
    if (Text_ItemDes) Text_ItemDes->SetText(des);
    if (Text_ItemLevel) Text_ItemLevel->SetText(std::to_string(level));
    // A maximum of 0 gives an empty bar instead of a division by zero. Level 3 of 12 gives 0.25,
    // and with a 500-wide bar the front sits at 125 - 500 = -375, so a quarter of it shows.
    const float ratio = max > 0 ? static_cast<float>(level) / static_cast<float>(max) : 0.0f;
    if (Image_ItemJindutiao)
        Platform::RectOf(Image_ItemJindutiao->gameObject())
            ->SetAnchoredPositionX(ratio * kBarWidth - kBarWidth);
    if (TxControllerSlider) TxControllerSlider->SetValue(ratio, false);
    if (Text_ItemJindutiao) Text_ItemJindutiao->SetText(std::to_string(level) + "/" + std::to_string(max));
}

void Page_LevelUp_Item::ShowIncomeGain() {
    if (!BuildingItemData || !_buildingData) return;
    MapManager* map = GameEntry::Map();
    BuildingBase* building = map ? map->GetBuilding(_buildingData->ID) : nullptr;
    const int stations = building ? building->UnlockEquipsNum() : 1;
    IncomeBadge::Show(Text_IncomeGain, _buildingData->IncomeGainOfItem(*BuildingItemData, stations),
                      Caption_LevelUp);
}

void Page_LevelUp_Item::IsBtnGrey_Item() {
    if (!BuildingItemData || !Button_LevelUp) return;
    DataManager* data = GameEntry::Data();
    // The comparison matches the one in LevelUp, so the two have to change together: with exactly
    // the price in hand the button is not gray and the purchase goes through. A missing
    // DataManager does not gray it either.
    const bool gray = !BuildingItemData->IsMaxLevel() && data && data->Money() < BuildingItemData->CurPrice();
    SetButtonGray(Button_LevelUp, gray, false, false);
}

void Page_LevelUp_Item::LevelUp() {
    if (!BuildingItemData || BuildingItemData->IsMaxLevel()) return;
    DataManager* data = GameEntry::Data();
    if (!data) return;
    // Read once before DoLevelUp, since the price can change with the level, and the sum checked
    // has to be the sum paid.
    const double price = BuildingItemData->CurPrice();
    if (data->Money() < price) {
        // Two kinds of shortage: at a price of 500, a capacity of 300 could not hold enough, so
        // the page closes and the player is sent to the vault; with a capacity of 800 saving up is
        // possible, and a tip is shown.
        if (data->CurCapacity() < price) {
            if (UIManager* ui = GameEntry::UI()) ui->CloseUI<Page_LevelUp>();
            cameraMoveGuid = PanelFlow::GoToVault();
        } else {
            ShowTips("金钱不足");
        }
        return;
    }
    data->UseMoney(price);
    PlayAtFullVolume("TX_Sn_upgradeS");
    BuildingItemData->DoLevelUp();
    // Money and level are both updated before _onClick and the events, so their receivers read the
    // new state.
    if (_onClick) _onClick();
    if (EventManager* bus = GameEntry::Event()) {
        bus->Send(EventID::RefreshDataUI);
        bus->Send(EventID::FinishOneGuide, {ToInt(GuideCode::ItemLevelledUp)});
    }
}

void Page_LevelUp_Item::ButtonTipShow(bool show) {
    SetActive(ButtonTip, show);
}

// Cancels a hold in progress, so no booked repeat buys a level after the row is put away, and
// hides the hand so it does not turn up on the next item.
void Page_LevelUp_Item::OnRecycle() {
    if (Btn_ItemLevelUp) Btn_ItemLevelUp->OnReset();
    ButtonTipShow(false);
}

void Page_LevelUp_Item::DoEvent(EventID eventID, const EventParams&) {
    switch (eventID) {
    case EventID::RefreshBuildingItemUI:
    case EventID::RefreshStaffUI:
        updateInfo();
        IsBtnGrey_Item();
        break;
    case EventID::RefreshDataUI:
        IsBtnGrey_Item();
        break;
    // Page_LevelUpBtn sends this on each press, so pressing one row's button hides the hand on the
    // other listening rows as well.
    case EventID::HideButtonTip:
        ButtonTipShow(false);
        break;
    default:
        break;
    }
}

// Builds a bare row and stores the parts in its component; Init supplies the item later. Icon,
// texts and bar are anchored to the left edge, the button and the badge for a full level to the
// right edge.
Platform::GameObject* Page_LevelUp_Item::BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent) {
    Platform::GameObject* root = Platform::NewUiObject(scene, kTemplateName, parent);
    Platform::RectOf(root)->Place({0.5f, 1.0f}, {980, 200});
    auto* bg = root->AddComponent<Platform::Image>();
    bg->SetSprite("UIAtlas", "Row_Bg");
    // Touches pass through the background to the list's scroll view, so a drag can also begin on
    // the row outside its own touch targets.
    bg->raycastTarget = false;
    auto* row = root->AddComponent<Page_LevelUp_Item>();

    Picture(root, {.name = "IconBg",
                   .sprite = "Circle_White",
                   .anchor = {0.0f, 0.5f},
                   .size = {150, 150},
                   .pos = {100, 0},
                   .color = {0.98f, 0.90f, 0.74f, 1}});
    row->Image_ItemIcon = Picture(root, {.name = "Image_ItemIcon",
                                         .sprite = "",
                                         .atlas = "IconAtlas",
                                         .anchor = {0.0f, 0.5f},
                                         .size = {130, 130},
                                         .pos = {100, 0}});
    Platform::Image* badge = Picture(root, {.name = "LevelBadge",
                                            .sprite = "Circle_White",
                                            .anchor = {0.0f, 0.5f},
                                            .size = {66, 66},
                                            .pos = {164, -52},
                                            .color = {0.95f, 0.55f, 0.20f, 1}});
    row->Text_ItemLevel = Label(badge->gameObject(), {.name = "Text_ItemLevel",
                                                      .text = "0",
                                                      .fontSize = 36,
                                                      .size = {62, 62},
                                                      .pos = {0, 2},
                                                      .color = kWhite,
                                                      .bold = true});
    // Name, description and bar share a left edge at x = 200: 410 - 210, 445 - 245 and 450 - 250.
    // The bar ends at 700, and the button, centred 150 from the right of the 980-wide row, begins
    // at 705, so there is hardly room to widen either.
    row->Text_ItemName = Label(root, {.name = "Text_ItemName",
                                      .fontSize = 42,
                                      .anchor = {0.0f, 0.5f},
                                      .size = {420, 56},
                                      .pos = {410, 64},
                                      .align = Platform::TextAnchor::MiddleLeft,
                                      .bold = true});
    row->Text_ItemDes = Label(root, {.name = "Text_ItemDes",
                                     .fontSize = 36,
                                     .anchor = {0.0f, 0.5f},
                                     .size = {490, 76},
                                     .pos = {445, 0},
                                     .color = kInkSoft,
                                     .align = Platform::TextAnchor::MiddleLeft});

    // Level bar: the front slides from -500 (empty) to 0 (full) inside a clipping frame.
    Platform::Image* barBg = Picture(root, {.name = "Bar",
                                            .sprite = "Bar_Bg",
                                            .anchor = {0.0f, 0.5f},
                                            .size = {kBarWidth, 42},
                                            .pos = {450, -62}});
    barBg->gameObject()->AddComponent<Platform::Mask>();
    row->TxControllerSlider = barBg->gameObject()->AddComponent<Platform::Slider>();
    row->TxControllerSlider->interactable = false;
    row->TxControllerSlider->SetValue(0.0f, false);
    row->Image_ItemJindutiao = Picture(barBg->gameObject(), {.name = "Image_ItemJindutiao",
                                                             .sprite = "Bar_Fill",
                                                             .size = {kBarWidth, 42},
                                                             .pos = {-kBarWidth, 0}});
    row->Text_ItemJindutiao = Label(barBg->gameObject(), {.name = "Text_ItemJindutiao",
                                                          .text = "0/0",
                                                          .fontSize = 36,
                                                          .size = {kBarWidth, 42},
                                                          .pos = {0, 1},
                                                          .color = kWhite,
                                                          .bold = true});
    row->Text_ItemJindutiao->outlineColor = {0, 0, 0, 0.5f};
    row->Text_ItemJindutiao->outlineWidth = 2.0f;

    MyButton* buy =
        PanelKit::Button(root, "Button_LevelUp", "Btn_Orange", {1.0f, 0.5f}, {250, 130}, {-150, 0});
    row->Button_LevelUp = buy->gameObject();
    // Init looks for this component on the button; without it the row would show but its button
    // would buy nothing.
    row->Button_LevelUp->AddComponent<Page_LevelUpBtn>();
    row->Caption_LevelUp = Label(row->Button_LevelUp, {.name = "Caption",
                                                       .text = Loc("升级"),
                                                       .fontSize = 36,
                                                       .size = {230, 46},
                                                       .pos = {0, 32},
                                                       .color = kWhite,
                                                       .bold = true})
                               ->gameObject();
    row->Text_ItemCostMoney =
        PanelKit::Price(row->Button_LevelUp, "Text_ItemCostMoney", false, {0.5f, 0.5f}, {10, -22}, 36);
    // Inside the button: the list's mask would clip a pill over the first row's edge.
    row->Text_IncomeGain = IncomeBadge::BuildInCaption(row->Button_LevelUp, row->Caption_LevelUp);
    // Takes the button's place at the same offset and width; updateInfo shows one or the other,
    // never both.
    Platform::Image* done = Picture(root, {.name = "Obj_ItemIsUp",
                                           .sprite = "RoundRect_White",
                                           .anchor = {1.0f, 0.5f},
                                           .size = {250, 110},
                                           .pos = {-150, 0},
                                           .color = {0.55f, 0.78f, 0.40f, 1}});
    row->Obj_ItemIsUp = done->gameObject();
    Picture(row->Obj_ItemIsUp,
            {.name = "Check", .sprite = "Check", .anchor = {0.0f, 0.5f}, .size = {56, 56}, .pos = {44, 0}});
    Label(row->Obj_ItemIsUp, {.name = "Text",
                              .text = Loc("已满级"),
                              .fontSize = 34,
                              .size = {170, 60},
                              .pos = {28, 0},
                              .color = kWhite,
                              .bold = true});
    row->Obj_ItemIsUp->SetActive(false);
    Platform::Image* tip = Picture(root, {.name = "ButtonTip",
                                          .sprite = "Hand_Point",
                                          .anchor = {1.0f, 0.5f},
                                          .size = {90, 90},
                                          .pos = {-90, -60}});
    row->ButtonTip = tip->gameObject();
    row->ButtonTip->SetActive(false);
    return root;
}

} // namespace Quillon
