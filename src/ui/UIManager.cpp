/*
 * Builds panels from templates, keeps one per type, and decides which pop-up is visible. Open
 * prunes dead entries, reuses or builds the panel, runs its hooks and, for a covering pop-up,
 * hides the other shown pop-ups. open_ finds a panel by type, order_ keeps the opening sequence,
 * and covers_ records who hid whom. Closing takes the panel out of the tables, runs OnClose,
 * brings back or hands over what it covered, and only then destroys the object. Hooks can call
 * back into the manager, so the tables are updated before hooks run wherever a nested call could
 * read them.
 */
#include "ui/UIManager.h"

#include "ui/GraphicsQuality.h"
#include "ui/InterfaceScale.h"
#include "ui/bonus/Page_Collection.h"
#include "ui/bonus/Page_DailyBonus.h"
#include "ui/bonus/Page_LuckySpin.h"
#include "ui/debug/UIGM.h"
#include "ui/hud/HudTemplates.h"
#include "ui/kit/PanelFlow.h"
#include "ui/panels/Page_Advertisement.h"
#include "ui/reward/Page_ADReward.h"
#include "ui/reward/Page_DoubleIcome.h"
#include "ui/reward/Page_LiXian.h"
#include "ui/study/StudyPanels.h"
#include "ui/task/Page_Task.h"

#include "core/GameEntry.h"
#include "platform/assets/ResLoader.h"
#include "platform/assets/Templates.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Quillon {

namespace {
// GetLevelRoot reads the number back from behind the six-character prefix, so both must change
// together.
std::string LevelName(UILevel level) {
    return "Level_" + std::to_string(static_cast<int>(level));
}
} // namespace

void UIManager::OnSingletonInit() {
    loader_ = Platform::ResLoader::Allocate();
    Platform::EventSystem::Of(game());
    InterfaceScale::ApplyStored();
    GraphicsQuality::ApplyStored();
    GetUIRoot();
    // The HUD and the small panels register their templates and openers; the desktop shows
    // its advertisements on the in-game ad screen.
    RegisterHudTemplates();
    InstallAdScreen(game());
    PanelFlow::RegisterPanelTemplates();
    PanelFlow::InstallPanelRouting();
    Page_Task::Install();
    Page_LiXian::Install();
    StudyPanels::Install();
    Page_ADReward::Install();
    Page_DoubleIcome::Install();
    Page_DailyBonus::Install();
    Page_LuckySpin::Install();
    Page_Collection::Install();
    // An existing child of that name is kept, so the root does not get a second one.
    if (!GetUIRoot()->FindChild(UIGM::kObjectName)) UIGM::Create(GetUIRoot());
}

void UIManager::OnDestroy() {
    if (loader_) Platform::ResLoader::Recycle(std::move(loader_));
    loader_.reset();
}

Platform::GameObject* UIManager::GetUIRoot() {
    // The cached root serves until it is destroyed. After that it is looked up by name under the
    // entry object and built only when absent.
    if (Platform::GameObject* root = root_.Get(); root && !root->IsDestroyed()) return root;
    Platform::Scene& scene = game().scene();
    Platform::GameObject* entry = scene.FindRoot(GameEntry::kObjectName);
    if (!entry) entry = scene.CreateGameObject(GameEntry::kObjectName);
    Platform::GameObject* root = entry->FindChild(kRootName);
    if (!root) {
        root = Platform::NewUiObject(scene, kRootName, entry);
        root->AddComponent<Platform::Canvas>();
        scene.CreateGameObject(kCameraName, root);
        for (UILevel level : {UILevel::Common, UILevel::PopUp}) {
            Platform::GameObject* layer = Platform::NewUiObject(scene, LevelName(level), root);
            layer->GetComponent<Platform::RectTransform>()->Stretch();
        }
    }
    root_.Reset(root);
    return root;
}

Platform::GameObject* UIManager::GetUICamera() {
    Platform::GameObject* root = GetUIRoot();
    return root ? root->FindChild(kCameraName) : nullptr;
}

Platform::GameObject* UIManager::GetLevelRoot(UILevel level) {
    Platform::GameObject* root = GetUIRoot();
    Platform::GameObject* layer = root->FindChild(LevelName(level));
    if (!layer) {
        layer = Platform::NewUiObject(game().scene(), LevelName(level), root);
        layer->GetComponent<Platform::RectTransform>()->Stretch();
        // Layers stay in level order: a higher level is drawn over a lower one.
        int index = 0;
        // With UICamera, Level_0 and Level_2 at indices 0, 1 and 2, a new layer numbered 1 goes to
        // index 2 and pushes Level_2 to 3. With no lower layer it goes first. A child whose name
        // starts with "Level_" must have a number after it, since std::stoi throws otherwise.
        for (Platform::GameObject* child : root->children())
            if (child != layer && child->name.rfind("Level_", 0) == 0 &&
                std::stoi(child->name.substr(6)) < static_cast<int>(level))
                index = child->GetSiblingIndex() + 1;
        layer->SetSiblingIndex(index);
    }
    return layer;
}

void UIManager::Prune() {
    for (auto it = open_.begin(); it != open_.end();) {
        UIBase* ui = it->second.panel.Get();
        if (!ui || ui->gameObject()->IsDestroyed()) {
            // order_ and open_ must lose the type together, because OpenPanels walks one and looks
            // up in the other.
            std::erase(order_, it->first);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
    // A covering panel destroyed behind the manager's back gives the hidden ones back.
    std::vector<Cover> orphans;
    // The orphans are copied out before their records are erased, and shown only afterwards:
    // CoveredBy then sees live covers alone, and the hooks may change covers_ without disturbing a
    // loop over it.
    for (const Cover& c : covers_)
        if (!c.by.Get() && c.hidden.Get()) orphans.push_back(c);
    std::erase_if(covers_, [](const Cover& c) { return !c.by.Get() || !c.hidden.Get(); });
    for (const Cover& c : orphans)
        if (UIBase* hidden = c.hidden.Get(); hidden && !hidden->closed_ && !CoveredBy(hidden)) {
            Show(hidden);
            hidden->OnUncovered();
        }
}

UIBase* UIManager::Get(std::type_index type) const {
    auto it = open_.find(type);
    if (it == open_.end()) return nullptr;
    UIBase* ui = it->second.panel.Get();
    // An entry can outlast its panel until the next Prune, so a destroyed one counts as not open.
    return ui && !ui->gameObject()->IsDestroyed() ? ui : nullptr;
}

UIBase* UIManager::Open(std::type_index type, const char* name, PanelMaker make, UILevel level,
                        const UIDataPtr& data) {
    Prune();
    UIBase* ui = Get(type);
    if (ui) {
        // An open panel is reused: it moves to the requested layer and to the front there, without
        // a second OnInit, and keeps its place in order_.
        if (ui->level_ != level) {
            ui->gameObject()->SetParent(GetLevelRoot(level), false);
            ui->level_ = level;
            open_[type].level = level;
        }
        ui->gameObject()->SetAsLastSibling();
    } else {
        if (!Platform::Templates::Find(name)) {
            Platform::Log::Error(std::string("没有找到界面模板 ") + name);
            return nullptr;
        }
        Platform::GameObject* root = loader_->Instantiate(name, game().scene(), GetLevelRoot(level));
        if (!root) return nullptr;
        root->name = name;
        // A template root that brings its own RectTransform keeps its layout; one without is
        // stretched.
        if (!root->GetComponent<Platform::RectTransform>()) Platform::RectOf(root)->Stretch();
        ui = make(root);
        ui->panelName_ = name;
        ui->level_ = level;
        // Registered before OnInit, so a lookup by type from inside that hook already finds the
        // panel.
        open_[type] = {Platform::ObjectRef<UIBase>(ui), level};
        order_.push_back(type);
        ui->OnInit(data);
    }
    const Platform::ObjectRef<UIBase> ref(ui);
    ui->OnOpen(data);
    // OnOpen runs the panel's own code, after which the raw pointer may no longer be valid.
    if (!ref.Get()) return nullptr;
    ui->gameObject()->SetActive(true);
    ui->OnShow();
    if (level == UILevel::PopUp) {
        AllPopUI.push_back(ref);
        // The panel is visible again, so a record that calls it hidden must go. If B covered A and
        // A is opened again, the record of A under B is dropped and CoverOthers then adds B under
        // A, so closing A brings B back.
        std::erase_if(covers_, [ui](const Cover& c) { return c.hidden.Is(ui); });
        if (ui->CoversPanelsBelow()) CoverOthers(ui);
    }
    return ui;
}

UIBase* UIManager::CoveredBy(const UIBase* ui) const {
    for (const Cover& c : covers_)
        if (c.hidden.Is(ui)) return c.by.Get();
    return nullptr;
}

// Hides and records only pop-ups that are showing now. If B covers A and C then opens over B, A
// stays recorded under B, and closing C brings back B alone. A panel hidden earlier through Hide
// gets no record and is not brought back by this pop-up's closing.
void UIManager::CoverOthers(UIBase* top) {
    for (UIBase* other : OpenPanels()) {
        // A panel on its way out (its exit animation runs) is left to finish.
        if (other == top || other->level() != UILevel::PopUp || !other->gameObject()->activeSelf() ||
            !other->m_HandleAble)
            continue;
        Hide(other);
        covers_.push_back({Platform::ObjectRef<UIBase>(other), Platform::ObjectRef<UIBase>(top)});
    }
}

void UIManager::UncoverBelow(UIBase* closing) {
    std::erase_if(covers_, [closing](const Cover& c) { return c.hidden.Is(closing); });
    // Another covering pop-up still on screen (one the closing panel opened before it left)
    // keeps them hidden; otherwise they come back.
    UIBase* heir = nullptr;
    // The last match wins, which among pop-ups is the one latest in opening order.
    for (UIBase* other : OpenPanels())
        if (other != closing && other->level() == UILevel::PopUp && other->gameObject()->activeSelf() &&
            other->CoversPanelsBelow() && !other->closed_)
            heir = other;
    std::vector<UIBase*> back;
    // Suppose A hid X, B hid A, and A closes first: B is the heir, X is now recorded under B, and
    // it returns when B closes.
    for (Cover& c : covers_) {
        if (!c.by.Is(closing)) continue;
        if (heir)
            c.by.Reset(heir);
        else if (UIBase* hidden = c.hidden.Get())
            back.push_back(hidden);
    }
    if (heir) return;
    // The records go before the panels are shown, because Show and OnUncovered run panel code that
    // may open or close others.
    std::erase_if(covers_, [closing](const Cover& c) { return c.by.Is(closing); });
    for (UIBase* hidden : back) {
        // The hook of a panel shown earlier in this loop may have closed this one.
        if (hidden->closed_ || hidden->gameObject()->IsDestroyed()) continue;
        Show(hidden);
        hidden->OnUncovered();
    }
}

// The type leaves the tables even when `ui` is null. Setting closed_ before OnClose makes a nested
// close of the same panel do nothing, so the hook runs once.
void UIManager::CloseNow(std::type_index type, UIBase* ui) {
    open_.erase(type);
    std::erase(order_, type);
    if (!ui || ui->closed_) return;
    ui->closed_ = true;
    ui->OnClose();
    UncoverBelow(ui);
    game().scene().Destroy(ui->gameObject());
}

void UIManager::ClosePanel(std::type_index type, bool) {
    auto entry = std::find_if(AllPopUI.begin(), AllPopUI.end(), [&](const Platform::ObjectRef<UIBase>& r) {
        const UIBase* p = r.Get();
        return p && std::type_index(typeid(*p)) == type;
    });
    if (entry != AllPopUI.end()) AllPopUI.erase(entry);
    CloseNow(type, Get(type));
}

void UIManager::CloseUI(UIBase* ui) {
    if (!ui) return;
    auto entry = std::find_if(AllPopUI.begin(), AllPopUI.end(),
                              [&](const Platform::ObjectRef<UIBase>& r) { return r.Is(ui) && r.Get(); });
    if (entry != AllPopUI.end()) AllPopUI.erase(entry);
    // UIBase is polymorphic, so this gives the panel's real class, the kind of key that OpenUI
    // registers under.
    const std::type_index type(typeid(*ui));
    // Only the registered panel of that type leaves the table; a stray one still closes.
    if (Get(type) == ui)
        CloseNow(type, ui);
    else if (!ui->closed_) {
        ui->closed_ = true;
        ui->OnClose();
        UncoverBelow(ui);
        game().scene().Destroy(ui->gameObject());
    }
}

// Counts live references, not the size of the list, since a panel destroyed without the manager
// leaves its entry behind.
int UIManager::GetAllTopUICount() const {
    int count = 0;
    // A closed panel's object lives to the end of the frame, and counts until then.
    for (const auto& ref : AllPopUI)
        if (ref.Get()) ++count;
    return count;
}

std::vector<UIBase*> UIManager::OpenPanels() const {
    std::vector<UIBase*> panels;
    for (const auto& type : order_)
        if (UIBase* ui = Get(type)) panels.push_back(ui);
    // Stable, so panels of one level keep their opening order: pop-up P, common C, pop-up Q come
    // out as C, P, Q.
    std::stable_sort(panels.begin(), panels.end(),
                     [](const UIBase* a, const UIBase* b) { return a->level() < b->level(); });
    return panels;
}

void UIManager::Hide(UIBase* ui) {
    if (!ui) return;
    // The object is inactive before OnHide runs, so bus events sent from the hook no longer reach
    // this panel.
    ui->gameObject()->SetActive(false);
    ui->OnHide();
}

void UIManager::Show(UIBase* ui) {
    if (!ui) return;
    ui->gameObject()->SetActive(true);
    ui->OnShow();
}

void UIManager::HideAllUI() {
    Prune();
    // Panels already hidden are included, so OnHide can run twice without an OnShow between.
    for (UIBase* ui : OpenPanels())
        Hide(ui);
}

void UIManager::CloseAllUI() {
    Prune();
    covers_.clear(); // everything goes: nothing is shown again on the way
    // A copy, because CloseNow erases from order_; reversed, so the latest opened closes first.
    // Each type is looked up again in the loop, as an earlier OnClose may have closed it already.
    const std::vector<std::type_index> types(order_.rbegin(), order_.rend());
    for (const auto& type : types)
        CloseNow(type, Get(type));
    AllPopUI.clear();
}

} // namespace Quillon
