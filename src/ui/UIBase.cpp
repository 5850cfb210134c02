/*
 * Carries a panel from set-up to release: OnInit takes a resource loader, subscribes to the bus
 * and locks camera touch, and OnClose gives all three back. ReleaseInit undoes the first two and
 * is also reached from OnDestroy. m_HandleAble is the shared gate for closing, raised by OnInit
 * and OnShow and lowered by OnHide, OnClose and CloseUI.
 */
#include "ui/UIBase.h"

#include "camera/CameraTouchControl.h"
#include "core/EnumNames.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "platform/assets/ResLoader.h"
#include "platform/engine/GameObject.h"
#include "ui/GrayOut.h"
#include "ui/UIManager.h"

namespace Quillon {

UIBase::UIBase() = default;
UIBase::~UIBase() = default;

void UIBase::RegisterEvent() {
    // ReleaseInit unsubscribes by this same list, so it must not change while the panel is
    // registered.
    _events = EnumValues<EventID>();
}

void UIBase::OnInit(UIDataPtr data) {
    panelData = std::move(data);
    m_HandleAble = true;
    m_ResLoader = Platform::ResLoader::Allocate();
    RegisterEvent();
    if (EventManager* bus = EventManager::Existing()) {
        for (EventID id : _events)
            bus->Register(id,
                          EventHandler{this, 0, [this](int key, const EventParams& p) { DoEvent(key, p); }});
        registered_ = true;
    }
    m_IsInit = true;
    CameraTouchControl& camera = CameraTouchControl::Of(game());
    // A panel that finds camera touch already off does not set the flag, and unless it was preset
    // will not turn touch on when it closes.
    if (camera.IsEnabled()) _needLockCameraTouch = true;
    if (_needLockCameraTouch) camera.SetEnabled(false);
}

void UIBase::OnOpen(UIDataPtr data) {
    // Opening again without data keeps the earlier object.
    if (data) panelData = std::move(data);
}

void UIBase::OnShow() {
    m_HandleAble = true;
}

void UIBase::OnHide() {
    m_HandleAble = false;
}

// Safe to run twice, as happens when OnDestroy follows OnClose: the empty loader and the cleared
// registered_ skip the work.
void UIBase::ReleaseInit() {
    if (m_ResLoader) {
        Platform::ResLoader::Recycle(std::move(m_ResLoader));
        m_ResLoader.reset();
    }
    if (registered_) {
        registered_ = false;
        if (EventManager* bus = EventManager::Existing())
            for (EventID id : _events)
                bus->UnRegister(id, this, 0);
    }
}

void UIBase::OnClose() {
    m_HandleAble = false;
    if (m_IsInit) ReleaseInit();
    if (_needLockCameraTouch) CameraTouchControl::Of(game()).SetEnabled(true);
}

void UIBase::ClearUIComponents() {
    panelData.reset();
}

void UIBase::DoEvent(EventID, const EventParams&) {}

void UIBase::OnUncovered() {
    DoEvent(EventID::RefreshDataUI, EventParams{});
    DoEvent(EventID::RefreshBuildingUI, EventParams{});
}

void UIBase::DoEvent(int key, const EventParams& params) {
    // A hidden panel hears nothing and does not catch up later.
    if (gameObject() && gameObject()->activeSelf()) DoEvent(static_cast<EventID>(key), params);
}

void UIBase::CloseUI(const std::function<void()>& action) {
    if (!m_HandleAble) return;
    // Lowered before the action runs, so a second tap during the animation stops at the check
    // above.
    m_HandleAble = false;
    if (action) action();
}

void UIBase::HideThenClose(Platform::GameObject* body) {
    // The animation may end after the panel is gone, so the callback holds a reference that can
    // turn null instead of `this`.
    const Platform::ObjectRef<UIBase> self(this);
    auto close = [self] {
        if (UIBase* page = self.Get())
            if (UIManager* ui = GameEntry::UI()) ui->CloseUI(page);
    };
    if (body)
        Util::Instance()->DoHide(&body->transform(), close);
    else
        close();
}

void UIBase::SetButtonGray(Platform::GameObject* button, bool gray, bool text, bool interactable) {
    Quillon::SetButtonGray(button, gray, text, interactable);
}

void UIBase::OnDestroy() {
    // Destroyed without a close (the world ends, or someone destroyed the object): the bus
    // must not keep calling into it.
    ReleaseInit();
}

} // namespace Quillon
