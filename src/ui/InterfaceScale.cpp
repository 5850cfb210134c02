/*
 * Turns the stored scale choice into a canvas factor and passes it to the running game, through
 * the same Apply for a new choice and at start-up.
 */
#include "ui/InterfaceScale.h"

#include "data/Progress.h"
#include "platform/engine/Game.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "ui/StoredChoice.h"

#include <string>

namespace Quillon::InterfaceScale {

InterfaceScaleChoice Stored() {
    return StoredChoice(kStoredKey, InterfaceScaleChoice::Normal, InterfaceScaleChoice::Small,
                        InterfaceScaleChoice::Large, "interface scale", "using the normal one");
}

float Factor(InterfaceScaleChoice choice) {
    // A width of 100 canvas units becomes 88 for Small and 112 for Large.
    switch (choice) {
    case InterfaceScaleChoice::Small:
        return 0.88f;
    case InterfaceScaleChoice::Large:
        return 1.12f;
    default:
        return 1.0f;
    }
}

namespace {
void Apply(InterfaceScaleChoice choice) {
    // With no running game nothing is scaled, but Choose has already stored the number.
    if (Platform::Game* game = Platform::Game::Current())
        Platform::Canvas::SetInterfaceScale(*game, Factor(choice));
}
} // namespace

void Choose(InterfaceScaleChoice choice) {
    Progress::SetInt(kStoredKey, static_cast<int>(choice));
    Apply(choice);
}

void ApplyStored() {
    Apply(Stored());
}

} // namespace Quillon::InterfaceScale
