#include "ui/unlock/Page_UnLockBuilding_QueueIsFull.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "data/StudyItemData.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/StudyManager.h"
#include "ui/GrayOut.h"
#include "ui/UIManager.h"
#include "ui/kit/PanelKit.h"
#include "world/BuildingBase.h"

namespace Quillon {

using namespace PanelKit;

bool Page_UnLockBuilding_QueueIsFull::HasJob() const {
    return mPrivateData && (mPrivateData->buildingBase || mPrivateData->StudyItemData);
}

void Page_UnLockBuilding_QueueIsFull::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(data);
    if (auto typed = std::dynamic_pointer_cast<Page_UnLockBuilding_QueueIsFullData>(data);
        typed && typed != mPrivateData) {
        mPrivateData = typed;
        panelData = typed;
    }
    if (Main) Platform::DOKill(*Main);
    if (mPrivateData && mPrivateData->ReOpen) {
        if (Main) Main->transform().localScale = glm::vec3(1.0f);
    } else if (Main) {
        sequence = Util::Instance()->DoScale(&Main->transform());
    }
    SetActive(Text_BuildersBusy ? Text_BuildersBusy->gameObject() : nullptr, false);
    SetActive(Text_StudyerBusy ? Text_StudyerBusy->gameObject() : nullptr, false);
    if (!mPrivateData) return;
    if (StudyItemData* study = mPrivateData->StudyItemData) {
        if (Text_BuildingMsg) Text_BuildingMsg->SetText(Loc(study->Name));
        if (Text_Description) Text_Description->SetText(Loc("研究员忙碌描述"));
        SetActive(Text_StudyerBusy ? Text_StudyerBusy->gameObject() : nullptr, true);
    } else if (BuildingBase* building = mPrivateData->buildingBase; building && building->Data) {
        if (Text_BuildingMsg) Text_BuildingMsg->SetText(Loc(building->Data->Name));
        if (Text_Description) Text_Description->SetText(Loc("建筑工忙碌描述"));
        SetActive(Text_BuildersBusy ? Text_BuildersBusy->gameObject() : nullptr, true);
    }
}

void Page_UnLockBuilding_QueueIsFull::Update() {
    if (!mPrivateData) return;
    int remaining = 0;
    int total = 1;
    bool job = false;
    // A job that has ended counts as no time left, whatever its record's next figures say.
    if (BuildingBase* building = mPrivateData->buildingBase; building && building->Data) {
        remaining = building->Data->InBuilding() ? building->Data->RemainingTime() : 0;
        total = building->Data->CurBuildTime();
        job = true;
    } else if (StudyItemData* study = mPrivateData->StudyItemData) {
        remaining = study->InBuilding() && !study->IsStudied() ? study->RemainingTime() : 0;
        total = study->StudyTime();
        job = true;
    }
    if (job) {
        if (remaining <= 0) {
            CloseUI();
            return;
        }
        diamondAmount = Util::Instance()->Second2Diamond(remaining);
        if (Text_SkipDiamondAmount) Text_SkipDiamondAmount->SetText(std::to_string(diamondAmount));
        if (TimerText) TimerText->SetText(Util::Instance()->Second2Times(remaining));
        total = std::max(total, 1);
        if (Image_BuildingProgress)
            Platform::RectOf(Image_BuildingProgress)
                ->SetAnchoredPositionX(static_cast<float>(total - remaining) / total * kBarWidth - kBarWidth);
    }
    DataManager* data = GameEntry::Data();
    if (Button_BuildingSkip && data)
        if (auto* image = Button_BuildingSkip->GetComponent<Platform::Image>())
            image->SetMaterial(data->Diamond() < diamondAmount ? kGrayMaterial : "");
}

void Page_UnLockBuilding_QueueIsFull::BuildingSkip() {
    DataManager* data = GameEntry::Data();
    if (!HasJob() || !data) return;
    EventManager* bus = GameEntry::Event();
    if (data->Diamond() < diamondAmount) {
        ShowTips("钻石不足");
        return;
    }
    if (StudyItemData* study = mPrivateData->StudyItemData; study && !mPrivateData->buildingBase) {
        if (StudyManager* research = GameEntry::Study()) research->CompleteByDiamond(study, diamondAmount);
        if (bus) {
            bus->Send(EventID::RefreshStudyBuildItemUI);
            bus->Send(EventID::RefreshStudyItemUI);
        }
    } else if (BuildingBase* building = mPrivateData->buildingBase) {
        building->CompleteByDiamond(diamondAmount);
    }
    if (bus) bus->Send(EventID::RefreshStudyUI);
    CloseUI();
}

void Page_UnLockBuilding_QueueIsFull::AddBuilder() {
    if (HasJob()) CloseUI();
}

void Page_UnLockBuilding_QueueIsFull::CloseUI() {
    UIBase::CloseUI([this] {
        const Platform::ObjectRef<Page_UnLockBuilding_QueueIsFull> self(this);
        if (!Main) {
            if (UIManager* ui = GameEntry::UI()) ui->CloseUI<Page_UnLockBuilding_QueueIsFull>();
            return;
        }
        Util::Instance()->DoHide(&Main->transform(), [self] {
            if (self.Get())
                if (UIManager* ui = GameEntry::UI()) ui->CloseUI<Page_UnLockBuilding_QueueIsFull>();
        });
    });
}

void Page_UnLockBuilding_QueueIsFull::OnClose() {
    UIPage::OnClose();
    if (Main) Platform::DOKill(*Main);
    if (sequence) sequence->Kill();
    if (_tweener) _tweener->Kill();
}

} // namespace Quillon
