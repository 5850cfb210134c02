#ifdef QUILLON_HAS_WINDOW
#include "app/HeadlessRunner.h"
#include "platform/engine/Log.h"

namespace Quillon {

int RunGame(const AppOptions& options) {
    if (options.headless) return RunHeadless(options);
    Platform::Log::Warning("the window front end is not wired yet; running headless");
    return RunHeadless(options);
}

} // namespace Quillon
#endif
