#pragma once
// The game's tween library: value, position, rotation, scale and property tweens, sequences,
// easing curves, loops, callbacks, real-time tweens and kill by target.
//
//   DOScale(panel->transform(), 1.1f, 0.25)->SetEase(Ease::OutQuad).SetUpdate(true);
//   auto seq = NewSequence();
//   seq->AppendInterval(0.01).Append(DOScale(t, 1.1f, 0.25)).Append(DOScale(t, 1.0f, 0.2));
//   seq->OnComplete([] { ... });
//   DOValue(delay, 0, delay, nullptr)->OnComplete(callback);        // a delayed call
//   DOFloat(camera, [](Cam& c) { return c.size; }, [](Cam& c, float v) { c.size = v; }, 15, 2);
//
// Timing: every tween of a world advances once per frame in the frame's tween phase (after
// routines, before LateUpdate) by the frame's scaled delta, or by its real delta when
// SetUpdate(true). A tween created during a frame advances in that frame's tween phase if it
// was created before it, and from the next frame on if it was created by a tween callback.
// Start values are read when a tween first advances past its delay. Completion callbacks run
// after the final value is set. The default ease is OutQuad.
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenBase.h"
#include "platform/tween/TweenCapacity.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
