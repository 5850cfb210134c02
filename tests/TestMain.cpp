#include "platform/engine/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests provoke errors on purpose; keep the console to what matters.
    Quillon::Platform::Log::SetConsoleLevel(Quillon::Platform::LogLevel::Error);
    return RUN_ALL_TESTS();
}
