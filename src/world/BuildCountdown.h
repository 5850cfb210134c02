#pragma once
// The state of a building's construction countdown: which record is under construction, how far
// it has come and what to run when it is done. It checks the wall clock every physics step, so a
// construction whose time ran out while the game was closed completes on its first check. The
// marker drawn over the building derives from this component and only adds the display.
#include "core/Component_Ex.h"

#include <functional>
#include <string>

namespace Quillon {

class BuildingData;

class BuildCountdown : public Component_Ex {
public:
    // Starts showing the countdown of `data`; `onComplete` runs when it completes.
    virtual void Init(BuildingData* data, std::function<void()> onComplete);
    // Runs the completion now, hides the countdown and forgets the record; the callback stays
    // set. Without a record (the countdown already completed) it does nothing.
    virtual void Complete();

    void FixedUpdate() override;

    BuildingData* Record() const { return _data; }
    bool Running() const { return _data != nullptr; }
    // Progress 0..1 = (T - R) / T with T the construction time and R the seconds left.
    float Fill() const { return _fill; }
    // Seconds left, as last checked.
    int RemainingSeconds() const { return _remaining; }
    // The remaining time as the marker writes it ("1m 5s").
    std::string RemainingText() const;

protected:
    // Hooks for the display: the countdown was shown, updated or hidden.
    virtual void OnShown() {}
    virtual void OnProgress() {}
    virtual void OnHidden() {}

private:
    void Refresh();

    BuildingData* _data = nullptr;
    std::function<void()> _onComplete;
    float _fill = 0.0f;
    int _remaining = 0;
};

} // namespace Quillon
