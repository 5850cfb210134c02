/*
 * Provides the framebuffer the world is drawn into, multisampled when smoothing is wanted and the
 * driver allows it, otherwise the window's own. Begin binds it, rebuilding first if the sample
 * choice or size changed; drawing follows, and Finish copies the result to the window. An active_
 * of 0 means there is no offscreen target, and both calls then use framebuffer 0.
 */
#include "platform/render/WorldTarget.h"

#include <algorithm>

#include "platform/render/GlHeaders.h"
#include "platform/render/RenderLog.h"

namespace Quillon::Platform {

WorldTarget::~WorldTarget() {
    Release();
}

void WorldTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names let Release run again without deleting anything twice, as when Build fails and
    // the next Build starts by releasing.
    framebuffer_ = colour_ = depth_ = 0;
}

int WorldTarget::Build(const glm::ivec2& size, int samples) {
    Release();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for 16 where the driver's limit is 8 builds 8. Rebuild keeps the 16 in builtFor_, so
    // Begin sees no change and does not rebuild every frame.
    samples = std::min(samples, static_cast<int>(most));
    if (samples < 2 || size.x <= 0 || size.y <= 0) return 0;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        RenderLog::Error("render: a {}-sample target of {}x{} is refused by the driver (status {:#x})",
                         samples, size.x, size.y, status);
        Release();
        return 0;
    }
    return samples;
}

void WorldTarget::Rebuild(const glm::ivec2& size) {
    // Must be worked out before builtFor_ and builtSize_ are overwritten below. A stored size of
    // 0x0 also counts as a new choice, so the outcome is logged then.
    const bool newChoice = wanted_ != builtFor_ || builtSize_ == glm::ivec2(0, 0);
    const int before = active_;
    builtFor_ = wanted_;
    builtSize_ = size;
    if (wanted_ > 1) {
        active_ = Build(size, wanted_);
    } else {
        Release();
        active_ = 0;
    }
    // A new size alone says nothing new in the log.
    if (!newChoice && active_ == before) return;
    if (wanted_ > 1 && active_ == 0)
        RenderLog::Warning("render: the world's edges are drawn without smoothing ({} samples unavailable)",
                           wanted_);
    else if (active_ > 0)
        RenderLog::Info("render: the world's edges are smoothed, {} samples a pixel", active_);
    else
        RenderLog::Info("render: the world's edges are not smoothed");
}

void WorldTarget::Begin(const glm::ivec2& size) {
    // A target the driver refused is not asked for again until the choice or the size changes.
    if (wanted_ != builtFor_ || size != builtSize_) Rebuild(size);
    glBindFramebuffer(GL_FRAMEBUFFER, active_ > 0 ? framebuffer_ : 0);
}

void WorldTarget::Finish() {
    if (active_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Source and destination rectangles match because a multisampled blit cannot scale; the
        // samples are resolved to one colour per pixel. Depth and stencil are not copied.
        glBlitFramebuffer(0, 0, builtSize_.x, builtSize_.y, 0, 0, builtSize_.x, builtSize_.y,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Quillon::Platform
