/*
 * Turns the animation events named ShadowOFF and ShadowON into hiding and showing the shadow
 * object of the parent's Doggy, and ignores other names.
 */
#include "visitors/DoggyShadowController.h"

#include "platform/engine/GameObject.h"
#include "visitors/Doggy.h"

namespace Quillon {

// The lookup repeats on each call until it succeeds, so an event arriving before Start still finds
// the dog.
Doggy* DoggyShadowController::Dog() {
    if (!doggy)
        if (Platform::GameObject* parent = gameObject()->parent()) doggy = parent->GetComponent<Doggy>();
    return doggy;
}

void DoggyShadowController::Start() {
    Dog();
}

void DoggyShadowController::ShadowOFF() {
    if (Doggy* d = Dog(); d && d->Shadow) d->Shadow->SetActive(false);
}

void DoggyShadowController::ShadowON() {
    if (Doggy* d = Dog(); d && d->Shadow) d->Shadow->SetActive(true);
}

void DoggyShadowController::OnAnimEvent(const std::string& name) {
    if (name == "ShadowOFF")
        ShadowOFF();
    else if (name == "ShadowON")
        ShadowON();
}

} // namespace Quillon
