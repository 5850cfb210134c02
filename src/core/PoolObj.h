#pragma once
// Base of every pooled scene object: remembers its pool and can send itself back.
#include "core/Component_Ex.h"

#include <string>

namespace Quillon {

class IPoolObj {
public:
    virtual ~IPoolObj() = default;
    virtual void OnCreate(const std::string& poolName) = 0;
    virtual void OnRecycle() = 0;
};

class PoolObj : public Component_Ex, public IPoolObj {
public:
    std::string PoolName;

    // Parks the object: deactivates it.
    virtual void OnPreload();
    void OnCreate(const std::string& poolName) override { PoolName = poolName; }
    void OnRecycle() override {}
    // Back to its pool; with includeChild the pooled objects below it go back to theirs too.
    virtual void RecycleSelf(bool includeChild = false);
};

} // namespace Quillon
