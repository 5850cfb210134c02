/*
 * Plays one fixed state through an Animator that is looked up once and then kept.
 */
#include "visitors/AnimTool.h"

#include "platform/engine/GameObject.h"
#include "visitors/Animator.h"

namespace Quillon {

// A lookup that finds nothing leaves _anim null, so the next call tries again.
Animator* AnimTool::Anim() {
    if (!_anim) _anim = gameObject()->GetComponent<Animator>();
    return _anim;
}

void AnimTool::OnEnable() {
    if (AutoPlay)
        if (Animator* anim = Anim()) anim->Play(clipName);
}

void AnimTool::Play(float speed) {
    gameObject()->SetActive(true);
    if (Animator* anim = Anim()) {
        anim->Play(clipName);
        anim->speed = speed;
    }
}

void AnimTool::Hide() {
    gameObject()->SetActive(false);
}

} // namespace Quillon
