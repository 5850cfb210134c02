/*
 * Turns a string with optional tags into positioned runs of text. Layout has Parse flatten the
 * tags into a list of styled characters, then LayoutAt picks line ranges by summing advances and
 * BuildLine groups each range into runs on a shared baseline. Best fit repeats only the second
 * half, on the same characters with their sizes scaled down. Measuring also reports missing and
 * bold glyphs to the FontLibrary, so even a layout that is thrown away has that effect.
 */
#include "platform/render/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <imgui.h>

#include "platform/ui/Utf8.h"

namespace Quillon::Platform {

namespace {

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Punctuation that must not begin a line, and that must not end one.
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view chars = U"，。、；：？！）》」』】〉〕…·ー～,.;:!?)]}%'\"”’";
    return chars.find(c) != std::u32string_view::npos;
}

bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view chars = U"（《「『【〈〔([{“‘";
    return chars.find(c) != std::u32string_view::npos;
}

// The order of the tests matters: the punctuation bans override the rest, and spaces come before
// the CJK test because U+3000 belongs to both sets. After a space only a non-space may start a
// line, so in "a  b" the one break is before b. A hyphen allows a break after it, as in "well-"
// and "known".
bool CanBreakBefore(char32_t prev, char32_t cur) {
    if (NoLineStart(cur) || NoLineEnd(prev)) return false;
    if (IsSpace(prev)) return !IsSpace(cur);
    if (IsCjk(prev) || IsCjk(cur)) return true;
    return prev == U'-' && !IsSpace(cur);
}

struct NamedColour {
    std::string_view name;
    unsigned rgb;
};

constexpr NamedColour kColourNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

struct Measure {
    FontLibrary& fonts;
    FontLibrary::Choice Font(const TextLayout::StyledChar& sc) const { return fonts.Pick(sc.size, sc.bold); }
    float Advance(const TextLayout::StyledChar& sc) const {
        const FontLibrary::Choice choice = Font(sc);
        if (!choice.font) return 0.0f;
        // Code points above U+FFFF are measured as U+FFFD, since ImWchar may hold only 16 bits,
        // but the font library is told the real character.
        const auto glyph = static_cast<ImWchar>(sc.c < 0x10000 ? sc.c : 0xFFFD);
        if (!choice.font->FindGlyphNoFallback(glyph)) fonts.NoteMissing(sc.c);
        if (sc.bold) fonts.NoteBold(sc.c);
        // The font's advance is for its own FontSize: 10 at FontSize 20 becomes 15 when drawn at
        // size 30.
        return choice.font->GetCharAdvance(glyph) * choice.size / choice.font->FontSize;
    }
};

bool SameStyle(const TextLayout::StyledChar& a, const TextLayout::StyledChar& b) {
    // Exact float comparison is enough: characters under one size tag copy the same value, and
    // best fit multiplies every size by the same factor.
    return a.colour == b.colour && a.bold == b.bold && a.size == b.size;
}

TextLine BuildLine(const Measure& measure, const std::vector<TextLayout::StyledChar>& chars, size_t begin,
                   size_t end, float baseSize, float lineSpacing) {
    TextLine line;
    // Trailing spaces hang past the edge instead of pushing centred text off centre.
    size_t last = end;
    while (last > begin && IsSpace(chars[last - 1].c))
        --last;
    float x = 0.0f;
    float ascent = 0.0f, descent = 0.0f;
    for (size_t i = begin; i < last;) {
        const FontLibrary::Choice choice = measure.Font(chars[i]);
        TextRun run;
        run.colour = chars[i].colour;
        run.font = choice.font;
        run.size = choice.size;
        run.x = x;
        size_t j = i;
        while (j < last && SameStyle(chars[j], chars[i])) {
            Utf8::Append(run.text, chars[j].c);
            run.width += measure.Advance(chars[j]);
            ++j;
        }
        if (run.font) {
            const float scale = run.size / run.font->FontSize;
            ascent = std::max(ascent, run.font->Ascent * scale);
            // ImGui's Descent is negative, so the deepest run has the minimum: ascent 20 and
            // descent -5 give a height of 25 before line spacing.
            descent = std::min(descent, run.font->Descent * scale);
            run.y = run.font->Ascent * scale; // fixed up below once the line's ascent is known
        }
        x += run.width;
        line.runs.push_back(std::move(run));
        i = j;
    }
    // A line of nothing but spaces also ends up here, because the trimming above leaves it no
    // characters.
    if (line.runs.empty()) {
        // An empty line still takes the height of a line at the text's own size.
        const FontLibrary::Choice choice = measure.fonts.Pick(baseSize, false);
        if (choice.font) {
            ascent = choice.font->Ascent * choice.size / choice.font->FontSize;
            descent = choice.font->Descent * choice.size / choice.font->FontSize;
        }
    }
    // Until here run.y holds the run's own ascent. With ascents 20 and 12 the runs end up at 0 and
    // 8, so both baselines lie 20 below the top.
    for (TextRun& run : line.runs)
        run.y = ascent - run.y;
    line.width = x;
    line.height = (ascent - descent) * lineSpacing;
    return line;
}

// Fills lines greedily and goes back to the last allowed break on overflow. With advances of 10
// and maxWidth 40, "ab cd" overflows at d: the range "ab " is closed, c is measured again as the
// new line's start, and d brings its width to 20.
TextBlock LayoutAt(FontLibrary& fonts, const std::vector<TextLayout::StyledChar>& chars,
                   const TextStyle& style, float maxWidth) {
    const Measure measure{fonts};
    std::vector<std::pair<size_t, size_t>> ranges;
    const bool wrapping = style.wrap && maxWidth > 0.0f;
    size_t lineStart = 0;
    size_t lastBreak = 0; // 0: none in this line yet
    float width = 0.0f;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i].c;
        if (c == U'\n') {
            ranges.emplace_back(lineStart, i);
            lineStart = i + 1;
            lastBreak = 0;
            width = 0.0f;
            continue;
        }
        if (i > lineStart && CanBreakBefore(chars[i - 1].c, c)) lastBreak = i;
        const float advance = measure.Advance(chars[i]);
        // A space never triggers a wrap, it hangs past the edge. Requiring i > lineStart leaves at
        // least one character on each wrapped line, even when a single one is wider than the box.
        if (wrapping && i > lineStart && !IsSpace(c) && width + advance > maxWidth) {
            // With no break in the line, a long word is cut right before the character that
            // overflows.
            const size_t breakAt = lastBreak > lineStart ? lastBreak : i;
            ranges.emplace_back(lineStart, breakAt);
            lineStart = breakAt;
            // A break can fall before a space that follows a CJK character; skipping it keeps the
            // new line from starting indented.
            while (lineStart < i && IsSpace(chars[lineStart].c))
                ++lineStart;
            lastBreak = 0;
            width = 0.0f;
            for (size_t k = lineStart; k < i; ++k)
                width += measure.Advance(chars[k]);
        }
        width += advance;
    }
    // The rest always becomes a line, so empty text gives one blank line and "a\n" gives two.
    ranges.emplace_back(lineStart, chars.size());

    TextBlock block;
    block.fontSize = style.size;
    for (const auto& [begin, end] : ranges) {
        TextLine line = BuildLine(measure, chars, begin, end, style.size, style.lineSpacing);
        line.top = block.size.y;
        block.size.x = std::max(block.size.x, line.width);
        block.size.y += line.height;
        block.lines.push_back(std::move(line));
    }
    return block;
}

} // namespace

bool TextLayout::ParseColour(std::string_view value, glm::vec4& out) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        std::string expanded;
        if (hex.size() == 3 || hex.size() == 4) {
            // Each digit is doubled: "#f80" becomes ff8800, and the shift below adds FF as its
            // alpha. The string is declared outside this block because hex goes on viewing it.
            for (char ch : hex)
                expanded += std::string(2, ch);
            hex = expanded;
        }
        if (hex.size() != 6 && hex.size() != 8) return false;
        unsigned v = 0;
        const auto [ptr, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        // from_chars stops at the first character that is no hex digit, so the end must be checked
        // as well; out is left untouched on failure.
        if (ec != std::errc() || ptr != hex.data() + hex.size()) return false;
        if (hex.size() == 6) v = (v << 8) | 0xFF;
        out = glm::vec4((v >> 24) & 0xFF, (v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) / 255.0f;
        return true;
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });
    for (const NamedColour& named : kColourNames) {
        if (named.name == lower) {
            out =
                glm::vec4((named.rgb >> 16) & 0xFF, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF, 255) / 255.0f;
            return true;
        }
    }
    return false;
}

std::vector<TextLayout::StyledChar> TextLayout::Parse(std::string_view text, const TextStyle& style) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    // The style's own colour and size stay at the bottom of these stacks: closing tags pop only
    // above one entry, so back() is valid throughout. Bold needs only a depth, which keeps y bold
    // in "<b><b>x</b>y</b>".
    std::vector<glm::vec4> colours{style.colour};
    std::vector<float> sizes{style.size};
    int bold = style.bold ? 1 : 0;
    for (size_t i = 0; i < text.size();) {
        if (style.richText && text[i] == '<') {
            const size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                bool known = true;
                glm::vec4 colour;
                if (tag.rfind("color=", 0) == 0 && ParseColour(tag.substr(6), colour)) {
                    colours.push_back(colour);
                } else if (tag == "/color" && colours.size() > 1) {
                    colours.pop_back();
                } else if (tag == "b") {
                    ++bold;
                } else if (tag == "/b" && bold > 0) {
                    --bold;
                } else if (tag == "i" || tag == "/i") {
                    // Italics: no italic face is shipped; the tag is taken out, the text stays upright.
                } else if (tag.rfind("size=", 0) == 0) {
                    float value = 0.0f;
                    const std::string_view number = tag.substr(5);
                    const auto [ptr, ec] =
                        std::from_chars(number.data(), number.data() + number.size(), value);
                    known = ec == std::errc() && ptr == number.data() + number.size() && value > 0.0f;
                    // The tag sets an absolute size, not one relative to the enclosing text:
                    // <size=20> with a sizeTagScale of 1.5 gives 30.
                    if (known) sizes.push_back(value * style.sizeTagScale);
                } else if (tag == "/size" && sizes.size() > 1) {
                    sizes.pop_back();
                } else {
                    // An unknown, malformed or unmatched tag stays visible. Only its '<' is taken
                    // as text before scanning resumes, so in "a < b <b>c" the real <b> is still
                    // found.
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        const char32_t c = Utf8::Next(text, i);
        // Dropping the carriage return makes "\r\n" a single line break.
        if (c == U'\r') continue;
        out.push_back({c, colours.back(), bold > 0, sizes.back()});
    }
    return out;
}

TextBlock TextLayout::Layout(FontLibrary& fonts, std::string_view text, const TextStyle& style,
                             float maxWidth, float maxHeight) {
    std::vector<StyledChar> chars = Parse(text, style);
    TextBlock block = LayoutAt(fonts, chars, style, maxWidth);
    if (!style.bestFit || style.size <= style.minSize) return block;
    const auto fits = [&](const TextBlock& b) {
        return (maxHeight <= 0.0f || b.size.y <= maxHeight + 0.5f) &&
               (maxWidth <= 0.0f || b.size.x <= maxWidth + 0.5f);
    };
    float size = style.size;
    while (!fits(block) && size > style.minSize) {
        // Each step takes 6% or one pixel, whichever is more: 24 goes to 22.56, while 12 goes to
        // 11. The clamp lands exactly on minSize, where the loop ends even if the text still does
        // not fit.
        const float next = std::max(style.minSize, size - std::max(1.0f, size * 0.06f));
        const float factor = next / size;
        // Tagged sizes shrink in proportion to the base, so minSize limits the base size only and
        // smaller tagged text can go below it.
        for (StyledChar& sc : chars)
            sc.size *= factor;
        size = next;
        TextStyle shrunk = style;
        // Blank lines take their height from the style rather than from characters, so the style
        // must shrink too.
        shrunk.size = size;
        block = LayoutAt(fonts, chars, shrunk, maxWidth);
    }
    block.fontSize = size;
    return block;
}

} // namespace Quillon::Platform
