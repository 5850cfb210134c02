#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The tests' own switches (advertisements answered at once); the shipped game plays them.
    setenv("QUILLON_CONFIG_DIR", QUILLON_FIXTURES_DIR "/configs", 0);
    // Tests provoke errors on purpose; keep the console to what matters.
    Quillon::Platform::Log::SetConsoleLevel(Quillon::Platform::LogLevel::Error);
    return RUN_ALL_TESTS();
}
