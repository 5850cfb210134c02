/*
 * Declares the panel's two row lists, the scene objects they are laid out in and the constants
 * that drive the layout. Opening, closing and the refresh event all work on these lists, and the
 * area heights follow from their sizes.
 */
#pragma once
// The research panel: one row per research page, the pages of built buildings above, those of
// buildings still to build below.
#include "platform/tween/Sequence.h"
#include "ui/UIBase.h"

#include <memory>
#include <vector>

namespace Quillon::Platform {
class GameObject;
class Scene;
} // namespace Quillon::Platform

namespace Quillon {

class Page_StudyBuildItem;

struct Page_StudyData : UIPanelData {};

class Page_Study : public UIPage<Page_StudyData> {
public:
    static constexpr const char* Name = "Page_Study";
    static constexpr float kRowHeight = 124.0f;
    static constexpr float kAreaTitleHeight = 64.0f;

    // The rows belong to the pool: RecycleRows hands them back and clears both lists, so pointers
    // taken from here must not be kept past a close or rebuild.
    std::vector<Page_StudyBuildItem*> page_StudyItemsUnLockList;
    std::vector<Page_StudyBuildItem*> page_StudyItemsLockList;
    // Holds the latest show or hide animation; starting the other one replaces it.
    std::shared_ptr<Platform::Sequence> sequence;

    Platform::GameObject *Main = nullptr, *Content = nullptr, *Transform_UnLockedArea = nullptr,
                         *Transform_UnLockedAreaVertical = nullptr, *Transform_LockedArea = nullptr,
                         *Transform_LockAreaVertical = nullptr;

    void OnInit(UIDataPtr data) override;
    void OnOpen(UIDataPtr data) override;
    void OnClose() override;
    void Update() override;
    void DoEvent(EventID eventID, const EventParams& params) override;
    void CloseUi();
    void RefreshStudyUI();

    static Platform::GameObject* BuildTemplate(Platform::Scene& scene, Platform::GameObject* parent);

private:
    void BuildRows();
    void RecycleRows();
    void RebuildLayout();
    void SetLockedAreaPlace();
};

} // namespace Quillon
