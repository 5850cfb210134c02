#include "world/BuildCountdown.h"

#include "core/Format.h"
#include "data/BuildingData.h"
#include "platform/engine/GameObject.h"

namespace Quillon {

void BuildCountdown::Init(BuildingData* data, std::function<void()> onComplete) {
    _data = data;
    _onComplete = std::move(onComplete);
    Refresh();
    gameObject()->SetActive(true);
    OnShown();
}

void BuildCountdown::Refresh() {
    if (!_data) return;
    const int total = _data->CurBuildTime();
    _remaining = _data->RemainingTime();
    _fill = total > 0 ? static_cast<float>(total - _remaining) / static_cast<float>(total) : 1.0f;
    if (_fill < 0.0f) _fill = 0.0f;
    if (_fill > 1.0f) _fill = 1.0f;
}

void BuildCountdown::FixedUpdate() {
    if (!_data) return;
    Refresh();
    if (_remaining <= 0) {
        Complete();
        return;
    }
    OnProgress();
}

void BuildCountdown::Complete() {
    // A countdown that has already completed runs nothing again.
    if (!_data) return;
    // Forget the record before the callback: the completion may start the next construction.
    _data = nullptr;
    gameObject()->SetActive(false);
    OnHidden();
    if (_onComplete) _onComplete();
}

std::string BuildCountdown::RemainingText() const {
    return Second2Times(_remaining > 0 ? _remaining : 0);
}

} // namespace Quillon
