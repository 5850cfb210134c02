// Cache files are read back only when intact and made from the same key; everything else is
// refused with a reason, and a missing file is no refusal at all.
#include "platform/store/CheckedFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace Quillon::Platform {
namespace {

// Before each test one small file is written with a known kind, key and payload, and the tests
// then ask CheckedFile::Read for it. The first reads the untouched file back and tries a path that
// was never written. The second runs a table of cases over the same path, changing either the
// bytes on disk or the kind or key asked for, and compares the exact refusal text.
const CheckedFile::Kind kKind{{'T', 'E', 'S', 'T', 'F', 'I', 'L', 'E'}, 3};

class CheckedFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(CheckedFile::Write(path, kKind, "the key", data, error)) << error;
    }
    Testing::TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order.
    const std::string path = dir.File("entry.bin");
    const std::vector<unsigned char> data{1, 2, 3, 0, 255, 7};
};

TEST_F(CheckedFileTest, WhatWasWrittenIsReadBackAndNoTemporaryIsLeft) {
    std::string refusal;
    const auto read = CheckedFile::Read(path, kKind, "the key", refusal);
    ASSERT_TRUE(read) << refusal;
    EXPECT_EQ(*read, data);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "entry.bin");
    }
    EXPECT_EQ(files, 1);

    // The string from the successful read above is reused, so the check below also fails if that
    // read left a reason in it.
    EXPECT_FALSE(CheckedFile::Read(dir.File("none.bin"), kKind, "the key", refusal));
    EXPECT_EQ(refusal, "") << "a missing file is a miss, not a refusal";
}

TEST_F(CheckedFileTest, DamagedForeignOrStaleFilesAreRefusedWithTheReason) {
    // Taken before any case overwrites the path. Each case changes a copy of these bytes, so
    // damage never adds up.
    const std::string good = Testing::ReadBytes(path);
    struct Case {
        const char* what;
        std::function<std::string(std::string)> change;
        CheckedFile::Kind kind;
        const char* key;
        const char* refusal;
    };
    const auto same = [](std::string bytes) { return bytes; };
    // The last four cases keep the bytes and change only the question: the file was written as
    // format 3, so asking for 4 must be refused.
    const std::vector<Case> cases = {
        {"empty", [](std::string) { return std::string(); }, kKind, "the key", "not a file of this kind"},
        {"cut short", [](std::string b) { return b.substr(0, b.size() - 5); }, kKind, "the key",
         "damaged: checksum mismatch"},
        {"a flipped byte", [](std::string b) { return b[b.size() / 2] ^= 0x20, b; }, kKind, "the key",
         "damaged: checksum mismatch"},
        {"another kind",
         same,
         {{'O', 'T', 'H', 'E', 'R', 'F', 'I', 'L'}, 3},
         "the key",
         "not a file of this kind"},
        {"another format", same, {kKind.magic, 4}, "the key", "written by another version"},
        {"another key", same, kKind, "the other key", "stale: made from other inputs"},
        {"a longer key", same, kKind, "the key and more", "stale: made from other inputs"},
    };
    for (const Case& c : cases) {
        Testing::WriteBytes(path, c.change(good));
        std::string refusal;
        EXPECT_FALSE(CheckedFile::Read(path, c.kind, c.key, refusal)) << c.what;
        EXPECT_EQ(refusal, c.refusal) << c.what;
    }
}

} // namespace
} // namespace Quillon::Platform
