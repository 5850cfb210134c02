#pragma once
// A model group of a building whose children are its looks for levels 1, 2, 3 … in child order:
// hidden while the building is locked, otherwise exactly the child of the current level shown.
#include "platform/engine/Component.h"

namespace Quillon {

class BuildingBase;

class ChangeByLevel : public Platform::Component {
public:
    virtual void Init(BuildingBase* building);
};

// The same rule for staff models; the building neither collects nor calls it.
class ChangeByLevel_Staff : public ChangeByLevel {};

} // namespace Quillon
