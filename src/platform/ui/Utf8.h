#pragma once

#include <string>
#include <string_view>

namespace Quillon::Platform::Utf8 {

// Decodes the code point at s[i] and moves i past it. Broken sequences give U+FFFD and skip
// one byte, so damaged text still shows instead of stopping the draw.
char32_t Next(std::string_view s, size_t& i);
void Append(std::string& out, char32_t c);

} // namespace Quillon::Platform::Utf8
