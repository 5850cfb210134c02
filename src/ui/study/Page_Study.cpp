/*
 * Fills the research panel with pooled rows and keeps them in two lists, one for unlocked
 * buildings and one for the rest. BuildRows takes rows from the pool and files them by the state
 * of their building; RebuildLayout then derives heights and positions from the list sizes alone. A
 * row changes list when the RefreshStudyUI event arrives, which the row itself sends once its
 * research or construction ends. OnClose gives the rows back, so the next OnOpen finds both lists
 * empty and builds them again.
 */
#include "ui/study/Page_Study.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/Util.h"
#include "data/BuildingData.h"
#include "data/DataManager.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/study/Page_StudyBuildItem.h"

#include <algorithm>

namespace Quillon {

namespace {
// Missing tables or a missing building count as locked, so such a page lands in the lower list.
bool BuildingUnlocked(const StudyUIData& page) {
    DataManager* tables = GameEntry::Data();
    BuildingData* building = tables ? tables->GetBuildingData(page.ID) : nullptr;
    return building && building->IsUnlocked();
}

// Rows sit kRowHeight apart with a half-row offset: two rows give a container height of 248 and y
// positions of -62 and -186.
void Stack(Platform::GameObject* container, const std::vector<Page_StudyBuildItem*>& rows) {
    if (!container) return;
    const float height = Page_Study::kRowHeight * static_cast<float>(rows.size());
    Platform::RectOf(container)->sizeDelta.y = height;
    for (size_t i = 0; i < rows.size(); ++i)
        Platform::RectOf(rows[i]->gameObject())
            ->SetAnchoredPosition({0, -Page_Study::kRowHeight * (static_cast<float>(i) + 0.5f)});
}
} // namespace

void Page_Study::OnInit(UIDataPtr data) {
    UIPage::OnInit(std::move(data));
    BuildRows();
}

void Page_Study::OnOpen(UIDataPtr data) {
    UIPage::OnOpen(std::move(data));
    if (page_StudyItemsUnLockList.empty() && page_StudyItemsLockList.empty()) BuildRows();
    RebuildLayout();
    if (Main) sequence = Util::Instance()->DoAnimInstudyCome(Platform::RectOf(Main));
}

void Page_Study::BuildRows() {
    RecycleRows();
    PoolManager* pools = GameEntry::Pool();
    DataManager* tables = GameEntry::Data();
    if (!pools || !tables) return;
    for (StudyUIData& page : tables->GetAllStudyUIData()) {
        const bool unlocked = BuildingUnlocked(page);
        Platform::GameObject* parent = unlocked ? Transform_UnLockedAreaVertical : Transform_LockAreaVertical;
        if (!parent) continue;
        auto* row =
            pools->CreateObj<Page_StudyBuildItem>(Page_StudyBuildItem::kTemplateName, &parent->transform());
        if (!row) {
            Platform::Log::Error("研究行模板缺失");
            return;
        }
        (unlocked ? page_StudyItemsUnLockList : page_StudyItemsLockList).push_back(row);
        // Init returns early without StudyUIData, so it is set first. The row keeps the address of
        // the table entry, which must stay valid while the row is in use.
        row->StudyUIData = &page;
        row->Init([] {});
    }
    RebuildLayout();
}

void Page_Study::RecycleRows() {
    PoolManager* pools = GameEntry::Pool();
    for (auto* list : {&page_StudyItemsUnLockList, &page_StudyItemsLockList}) {
        for (Page_StudyBuildItem* row : *list)
            if (pools && row) pools->Recycle(Page_StudyBuildItem::kTemplateName, row);
        list->clear();
    }
}

void Page_Study::RebuildLayout() {
    Stack(Transform_UnLockedAreaVertical, page_StudyItemsUnLockList);
    Stack(Transform_LockAreaVertical, page_StudyItemsLockList);
    // The locked area follows the unlocked rows and disappears when every building is built.
    SetLockedAreaPlace();
}

// With three unlocked rows the upper area is 64 + 3 * 124 = 436 high, and the locked area is
// placed at y -448, leaving a gap of 12.
void Page_Study::SetLockedAreaPlace() {
    if (!Transform_LockedArea || !Transform_UnLockedArea) return;
    const float unlockedHeight =
        kAreaTitleHeight + kRowHeight * static_cast<float>(page_StudyItemsUnLockList.size());
    Platform::RectOf(Transform_UnLockedArea)->sizeDelta.y = unlockedHeight;
    Platform::RectOf(Transform_LockedArea)->SetAnchoredPosition({0, -unlockedHeight - 12});
    Transform_UnLockedArea->SetActive(!page_StudyItemsUnLockList.empty());
    Transform_LockedArea->SetActive(!page_StudyItemsLockList.empty());
}

void Page_Study::RefreshStudyUI() {
    for (Page_StudyBuildItem* row : page_StudyItemsUnLockList)
        row->UpdateUIInfo();
    // Rows that stay locked are gathered apart so the list is not changed while it is walked. Rows
    // move only from locked to unlocked, and a moved row goes to the end of the list, not to its
    // table position.
    std::vector<Page_StudyBuildItem*> stillLocked;
    for (Page_StudyBuildItem* row : page_StudyItemsLockList) {
        row->UpdateUIInfo();
        if (row->StudyUIData && BuildingUnlocked(*row->StudyUIData) && Transform_UnLockedAreaVertical) {
            row->gameObject()->SetParent(Transform_UnLockedAreaVertical, false);
            page_StudyItemsUnLockList.push_back(row);
            row->UpdateUIInfo();
        } else {
            stillLocked.push_back(row);
        }
    }
    page_StudyItemsLockList = std::move(stillLocked);
    RebuildLayout();
}

void Page_Study::Update() {
    RebuildLayout();
}

void Page_Study::DoEvent(EventID eventID, const EventParams&) {
    if (eventID == EventID::RefreshStudyUI) RefreshStudyUI();
}

void Page_Study::CloseUi() {
    CloseUI([this] {
        // The hide animation may finish after the page is gone, so the callback holds a reference
        // it can test instead of a raw pointer.
        const Platform::ObjectRef<Page_Study> self(this);
        auto close = [self] {
            if (Page_Study* page = self.Get())
                if (UIManager* ui = GameEntry::UI()) ui->CloseUI(page);
        };
        if (Main)
            sequence = Util::Instance()->DoAnimInstudyHide(Platform::RectOf(Main), close);
        else
            close();
    });
}

void Page_Study::OnClose() {
    RecycleRows();
    UIPage::OnClose();
}

} // namespace Quillon
