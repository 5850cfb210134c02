#pragma once
// Settings of the build that the small panels read: the store page the rating prompt opens and
// the number of music-switch taps that unlocks the debug panel. CMake passes them as
// QUILLON_STORE_PAGE_URL and QUILLON_DEBUG_TAP_COUNT (cache variables of the same names).
namespace Quillon::BuildSettings {

#ifdef QUILLON_STORE_PAGE_URL
inline constexpr const char* kStorePageUrl = QUILLON_STORE_PAGE_URL;
#else
inline constexpr const char* kStorePageUrl = "";
#endif

#ifdef QUILLON_DEBUG_TAP_COUNT
inline constexpr int kDebugTapCount = QUILLON_DEBUG_TAP_COUNT;
#else
inline constexpr int kDebugTapCount = 10;
#endif

} // namespace Quillon::BuildSettings
