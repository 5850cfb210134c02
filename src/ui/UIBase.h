#pragma once
// The base of every panel (`Page_<Name>`), and the data object a panel is opened with.
//
// The panel manager calls the hooks in this order: OnInit (once, right after the panel was built
// from its template), OnOpen (at every open), OnShow; OnHide and OnShow when it is hidden and
// shown again; OnClose (once) before the object is destroyed. OnInit makes the panel accept a
// close request, gives it a resource loader, subscribes it to every bus event (delivered to
// DoEvent only while the panel's object is active) and turns camera touch off while it is up.
#include "core/EventID.h"
#include "core/EventParams.h"
#include "core/UILevel.h"
#include "platform/engine/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillon::Platform {
class ResLoader;
class GameObject;
} // namespace Quillon::Platform

namespace Quillon {

// Base of the panels' data classes (`Page_<Name>Data`).
class UIPanelData {
public:
    virtual ~UIPanelData() = default;
};
using UIDataPtr = std::shared_ptr<UIPanelData>;

class UIBase : public Platform::Component {
public:
    UIBase();
    ~UIBase() override;

    bool m_HandleAble = false;
    std::shared_ptr<Platform::ResLoader> m_ResLoader;
    std::vector<EventID> _events;
    bool m_IsInit = false;
    // Preset on a template to force the lock even when camera touch was already off.
    bool _needLockCameraTouch = false;

    virtual void OnInit(UIDataPtr data);
    virtual void OnOpen(UIDataPtr data);
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnClose();
    // Drops the references to child controls and both data references.
    virtual void ClearUIComponents();
    // Bus events, while the panel's object is active. Does nothing here.
    virtual void DoEvent(EventID eventID, const EventParams& params);
    // A pop-up opened over this one hides it (one header and one close button on screen at a
    // time) unless it is an overlay that points into the panels below (the guide's hand).
    virtual bool CoversPanelsBelow() const { return true; }
    // Shown again after the pop-up that covered it closed: it heard no events while hidden, so
    // it refreshes its figures as on a data or building change.
    virtual void OnUncovered();

    void RegisterEvent();
    // The bus callback.
    void DoEvent(int key, const EventParams& params);
    // Runs the action once, unless a close is under way (or the panel is hidden): the guard of
    // close buttons against a second tap during the exit animation.
    void CloseUI(const std::function<void()>& action);
    // A dialog's close: the exit animation on its body (none without one), then the manager
    // closes the panel. Callers run it inside the CloseUI guard.
    void HideThenClose(Platform::GameObject* body);

    // The framework's panel data (the panel's own class keeps a typed copy).
    UIDataPtr panelData;
    UILevel level() const { return level_; }
    const std::string& panelName() const { return panelName_; }

    // The gray-out rule: every image under the button (its own included) gets "gray_mat" when
    // gray and the default material when not; texts too when `text` is set; the button is made
    // interactable exactly when not gray when `interactable` is set.
    void SetButtonGray(Platform::GameObject* button, bool gray, bool text = false, bool interactable = false);

    void OnDestroy() override;

private:
    friend class UIManager;
    void ReleaseInit();
    UILevel level_ = UILevel::PopUp;
    std::string panelName_;
    bool registered_ = false;
    bool closed_ = false;
};

// A panel with its data class: `class Page_Treasury : public UIPage<Page_TreasuryData>`.
// OnInit keeps the data object when it is a TData and makes an empty one otherwise, storing it
// both as the framework's panel data and as mPrivateData.
template <class TData> class UIPage : public UIBase {
public:
    std::shared_ptr<TData> mPrivateData;

    TData* mData() {
        if (!mPrivateData) mPrivateData = std::make_shared<TData>();
        return mPrivateData.get();
    }
    TData* Data() { return mData(); }

    void OnInit(UIDataPtr data) override {
        UIBase::OnInit(data);
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (!typed) typed = std::make_shared<TData>();
        mPrivateData = typed;
        panelData = typed;
    }
    // Opened again while open with a new data object of its class: the panel works on that one.
    void OnOpen(UIDataPtr data) override {
        UIBase::OnOpen(data);
        if (auto typed = std::dynamic_pointer_cast<TData>(data)) mPrivateData = typed;
    }
    void ClearUIComponents() override {
        UIBase::ClearUIComponents();
        mPrivateData.reset();
    }
};

} // namespace Quillon
