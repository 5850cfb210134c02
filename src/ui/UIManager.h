#pragma once
// The game's door to its panels: all game code opens, closes, hides, shows and finds panels
// through it, and it keeps the open pop-ups (AllPopUI) that the tutorial waits on.
//
// Panels are built on open from the template registered under the panel's Name (the class
// name), placed under the UI root on their level's layer (common 0 under pop-up 2) and destroyed
// on close. The UI root is "GameEntry/UIRoot": a screen canvas with the child "UICamera" and
// one layer object per level, so that a panel's grandparent is the root and the tutorial finds
// the camera as the child "UICamera" of it.
#include "core/ManagerSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/UIBase.h"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Quillon {

class UIManager : public ManagerSingleton<UIManager> {
public:
    static constexpr const char* kSingletonName = "UIManager";
    static constexpr const char* kRootName = "UIRoot";
    static constexpr const char* kCameraName = "UICamera";

    // Every panel opened on the pop-up level and not yet closed through the manager, in
    // opening order (a panel opened twice is in it twice).
    std::vector<Platform::ObjectRef<UIBase>> AllPopUI;

    void OnSingletonInit() override;

    template <class T> T* OpenUI(UILevel level, const UIDataPtr& data = nullptr) {
        return static_cast<T*>(Open(typeid(T), T::Name, &MakePanel<T>, level, std::move(data)));
    }
    template <class T> void CloseUI() { ClosePanel(typeid(T), true); }
    void CloseUI(UIBase* ui);
    template <class T> void HideUI() { Hide(Get(typeid(T))); }
    template <class T> void ShowUI() { Show(Get(typeid(T))); }
    template <class T> T* GetUI() { return static_cast<T*>(Get(typeid(T))); }

    // The pop-up that hides `ui` because it was opened over it, or null.
    UIBase* CoveredBy(const UIBase* ui) const;

    // Entries of AllPopUI whose panel still exists.
    int GetAllTopUICount() const;
    bool IsAnyPopUpOpen() const { return GetAllTopUICount() > 0; }
    void HideAllUI();
    void CloseAllUI();
    Platform::GameObject* GetUIRoot();
    Platform::GameObject* GetUICamera();
    // The layer object of a level (created with the root).
    Platform::GameObject* GetLevelRoot(UILevel level);
    // Open panels, bottom layer first.
    std::vector<UIBase*> OpenPanels() const;

    using PanelMaker = UIBase* (*)(Platform::GameObject*);
    UIBase* Open(std::type_index type, const char* name, PanelMaker make, UILevel level,
                 const UIDataPtr& data);
    UIBase* Get(std::type_index type) const;
    void Hide(UIBase* ui);
    void Show(UIBase* ui);

    void OnDestroy() override;

private:
    template <class T> static UIBase* MakePanel(Platform::GameObject* root) {
        if (T* own = root->GetComponent<T>()) return own;
        return root->AddComponent<T>();
    }
    struct OpenPanel {
        Platform::ObjectRef<UIBase> panel;
        UILevel level;
    };
    void ClosePanel(std::type_index type, bool fromManager);
    void CloseNow(std::type_index type, UIBase* ui);
    void Prune();
    // A pop-up opened over others hides the shown ones, and shows them again when it closes.
    void CoverOthers(UIBase* top);
    void UncoverBelow(UIBase* closing);

    std::map<std::type_index, OpenPanel> open_;
    std::vector<std::type_index> order_; // opening order, for HideAllUI and CloseAllUI
    struct Cover {
        Platform::ObjectRef<UIBase> hidden;
        Platform::ObjectRef<UIBase> by;
    };
    std::vector<Cover> covers_; // oldest first
    Platform::ObjectRef<Platform::GameObject> root_;
    std::shared_ptr<Platform::ResLoader> loader_;
};

} // namespace Quillon
