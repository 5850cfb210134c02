/*
 * Decodes byte strings with Utf8::Next, both valid and broken, and then checks that the bytes
 * written by Utf8::Append read back as the same code points. Both tests go through one helper that
 * decodes a whole string.
 */
#include "platform/ui/Utf8.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon::Platform {
namespace {

std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    // The loop has no step of its own: Next takes i and moves it past what it read. It has to move
    // even on a broken byte, or the loop would not end.
    for (size_t i = 0; i < text.size();)
        out.push_back(Utf8::Next(text, i));
    return out;
}

TEST(Utf8, DecodesEveryLengthAndReplacesWhatIsBroken) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> points;
    };
    const Case cases[] = {
        {"ascii", "Ab1", {'A', 'b', '1'}},
        {"two bytes", "é", {0xE9}},
        {"three bytes", "金库", {0x91D1, 0x5E93}},
        {"four bytes", "\xF0\x9F\x90\xB6", {0x1F436}},
        {"a stray continuation byte",
         "a\x80"
         "b",
         {'a', 0xFFFD, 'b'}},
        {"a cut-off sequence at the end", "a\xE9\x87", {'a', 0xFFFD, 0xFFFD}},
        {"a lead byte without its continuation",
         "\xE9"
         "a",
         {0xFFFD, 'a'}},
        {"an overlong slash", "\xC0\xAF", {0xFFFD, 0xFFFD}},
        {"a surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},
        {"an invalid lead byte",
         "\xFF"
         "z",
         {0xFFFD, 'z'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.text), c.points) << c.name;
}

TEST(Utf8, AppendWritesWhatNextReads) {
    std::string text;
    const std::vector<char32_t> points = {'x', 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF, 0x5E93};
    for (char32_t c : points)
        Utf8::Append(text, c);
    EXPECT_EQ(Decode(text), points);
    // The points lie on both sides of each length boundary, so a wrong limit changes the sum, here
    // 23 bytes.
    EXPECT_EQ(text.size(), 1u + 1 + 2 + 2 + 3 + 3 + 4 + 4 + 3);
}

} // namespace
} // namespace Quillon::Platform
