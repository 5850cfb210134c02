#pragma once
// A tree variable holding a panel, so that a step can leave the panel it worked on for later
// steps of the tutorial. It holds a weak handle: a closed panel reads as none.
#include "platform/bt/SharedVariable.h"
#include "platform/engine/Object.h"
#include "ui/UIBase.h"

namespace Quillon {

class SharedUI : public Platform::SharedValue<Platform::ObjectRef<UIBase>, SharedUI> {
public:
    static constexpr const char* kTypeName = "SharedUI";

    UIBase* Get() const { return Value.Get(); }
    void Set(UIBase* ui) { Value.Reset(ui); }
    static std::shared_ptr<SharedUI> From(UIBase* ui) {
        auto made = std::make_shared<SharedUI>();
        made->Set(ui);
        return made;
    }
};

} // namespace Quillon
