#pragma once
// The mood icon over a dog's head: one small model per mood, shown for a couple of seconds with
// a little bob, the newest mood replacing the one before.
#include "platform/engine/Component.h"
#include "platform/engine/Routines.h"
#include "visitors/EmojiType.h"

#include <optional>

#include <vector>

namespace Quillon {
namespace Platform {
class Scene;
}

class MoodIcon : public Platform::Component {
public:
    static constexpr double kShowSeconds = 2.0;

    // Builds the icons under `parent` and returns the component that shows them.
    static MoodIcon* Build(Platform::Scene& scene, Platform::GameObject* parent);

    void Show(EmojiType emoji);
    void HideAll();
    // The mood on show, or nothing.
    std::optional<EmojiType> Shown() const;
    void Update() override;

private:
    std::vector<Platform::GameObject*> icons_;
    Platform::RoutineId hide_ = 0;
    float time_ = 0.0f;
};

} // namespace Quillon
