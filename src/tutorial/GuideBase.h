#pragma once
// Settings shared by the tutorial's guide steps, all set on the tree asset.
#include "tutorial/Action_Ex.h"

namespace Quillon {

class GuideBase : public Action_Ex {
public:
    bool Auto = false;        // read by no step
    bool Event = false;       // completes on a FinishOneGuide carrying EventIndex
    int EventIndex = 0;       // the step code that completes it
    bool IsComplete = false;  // run-time completion flag
    bool NoTimeScale = false; // the step does not pause the game while it waits

    void DeclareFields(Platform::FieldBinder& fields) override;

protected:
    // True when a FinishOneGuide payload completes this step: any code unless Event is set,
    // then only EventIndex.
    bool Completes(const EventParams& param) const;
};

} // namespace Quillon
