#pragma once
// Where the 3D world is drawn before the UI goes over it: straight into the window, or into a
// multisampled off-screen picture that is resolved into the window, which smooths the world's
// edges. The window itself never multisamples: the UI draws its own soft edges, and on a
// software renderer multisampling the UI as well cost more than the whole world.
#include <glm/vec2.hpp>

namespace Quillon::Platform {

class WorldTarget {
public:
    WorldTarget() = default;
    ~WorldTarget();
    WorldTarget(const WorldTarget&) = delete;
    WorldTarget& operator=(const WorldTarget&) = delete;

    // Samples a pixel for the world's edges from the next frame on; 0 (or 1) draws straight into
    // the window. More than the driver offers gives its most.
    void SetSamples(int samples) { wanted_ = samples > 1 ? samples : 0; }
    int WantedSamples() const { return wanted_; }
    // What the last frame really used: a target the driver refused falls back to none.
    int ActiveSamples() const { return active_; }

    // Binds the framebuffer the world is drawn into, at the window's drawable size (pixels).
    void Begin(const glm::ivec2& size);
    // Brings the drawn world into the window's back buffer and leaves the window's framebuffer
    // bound for the UI.
    void Finish();

private:
    void Rebuild(const glm::ivec2& size);
    int Build(const glm::ivec2& size, int samples);
    void Release();

    int wanted_ = 0;
    int builtFor_ = 0; // the wanted samples the target was last built for
    int active_ = 0;
    glm::ivec2 builtSize_{0, 0};
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

} // namespace Quillon::Platform
