#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/render/RenderLog.h"
#include "platform/ui/Utf8.h"

namespace Quillon::Platform {

namespace {

bool ReadFile(const std::string& path, std::vector<char>& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !out.empty();
}

// Characters any text may use even when the corpus does not show them yet.
constexpr char32_t kDefaultRanges[][2] = {
    {0x0020, 0x007E}, // ASCII
    {0x00A0, 0x00FF}, // Latin-1 (×, ·, accented letters)
    {0x2010, 0x2027}, // dashes, quotes, bullet, ellipsis
    {0x2030, 0x203A}, // per mille, primes, angle quotes
    {0x2190, 0x2193}, // arrows
    {0x3000, 0x3011}, // CJK space and punctuation 、。〈〉《》「」【】
    {0xFF01, 0xFF1F}, // full-width punctuation and digits ！（），：；？
};

constexpr float kCjkScale = 1.1f;
constexpr float kCjkBoldScale = 1.2f;

} // namespace

bool FontLibrary::LoadFiles() {
    if (!regularData_.empty()) return true;
    bool ok = true;
    if (!ReadFile(options_.regularPath, regularData_)) {
        RenderLog::Error("render: font {} cannot be read", options_.regularPath);
        ok = false;
    }
    if (!ReadFile(options_.boldPath, boldData_)) {
        RenderLog::Warning("render: bold font {} cannot be read; bold text uses the regular font",
                           options_.boldPath);
    }
    if (!ReadFile(options_.cjkPath, cjkData_)) {
        RenderLog::Error("render: font {} cannot be read; Chinese text will not show", options_.cjkPath);
    }
    return ok;
}

void FontLibrary::MarkDefaultCharacters() {
    for (const auto& range : kDefaultRanges) {
        for (char32_t c = range[0]; c <= range[1]; ++c)
            wanted_.set(c);
    }
}

bool FontLibrary::Build(const FontOptions& options) {
    options_ = options;
    options_.scale = options.scale > 0.0f ? options.scale : 1.0f;
    regularData_.clear();
    wanted_.reset();
    unavailable_.reset();
    MarkDefaultCharacters();
    AddCorpus(options_.corpus);
    const bool filesOk = LoadFiles();
    return Bake() && filesOk;
}

void FontLibrary::AddCorpus(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Utf8::Next(utf8, i);
        if (c >= 0x20 && c < 0x10000 && !wanted_.test(c)) {
            wanted_.set(c);
            if (!unavailable_.test(c)) dirty_ = true;
        }
    }
}

void FontLibrary::NoteMissing(char32_t c) {
    // ImGui keys glyphs by 16-bit characters in this build, so nothing beyond U+FFFF can show.
    if (c < 0x20 || c >= 0x10000 || unavailable_.test(c) || wanted_.test(c)) return;
    wanted_.set(c);
    dirty_ = true;
}

void FontLibrary::SetScale(float scale) {
    if (scale <= 0.0f || std::abs(scale - options_.scale) < 1e-3f) return;
    options_.scale = scale;
    dirty_ = true;
}

bool FontLibrary::Rebuild() {
    return Bake();
}

bool FontLibrary::Bake() {
    const auto started = std::chrono::steady_clock::now();
    dirty_ = false;
    ranges_.clear();
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (!wanted_.test(c) || unavailable_.test(c)) continue;
        if (!ranges_.empty() && ranges_.back() + 1u == c) {
            ranges_.back() = static_cast<unsigned short>(c);
        } else {
            ranges_.push_back(static_cast<unsigned short>(c));
            ranges_.push_back(static_cast<unsigned short>(c));
        }
    }
    ranges_.push_back(0);

    std::vector<float> regular = options_.regularSizes;
    std::vector<float> bold = options_.boldSizes;
    // The bold CJK collection is large (20 MB); it is read for the bake only and let go when
    // the atlas is built, so only the glyphs in use stay in memory.
    std::vector<char> cjkBold;
    if (!bold.empty() && !options_.cjkBoldPath.empty() && !ReadFile(options_.cjkBoldPath, cjkBold))
        RenderLog::Warning("render: bold CJK font {} cannot be read; bold Chinese is emboldened", options_.cjkBoldPath);
    if (regular.empty()) regular.push_back(20.0f);
    bool built = false;
    while (!built) {
        atlas_->Clear();
        baked_.clear();
        atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors;
        atlas_->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
        atlas_->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
        atlas_->TexGlyphPadding = 1;
        if (regularData_.empty()) {
            debugFont_ = atlas_->AddFontDefault();
            atlas_->Build();
            return false;
        }
        const auto add = [&](float size, bool isBold) {
            const float px = std::max(6.0f, std::round(size * options_.scale));
            std::vector<char>& latin = isBold && !boldData_.empty() ? boldData_ : regularData_;
            ImFontConfig cfg;
            cfg.FontDataOwnedByAtlas = false;
            cfg.OversampleH = cfg.OversampleV = 1;
            cfg.PixelSnapH = true;
            ImFont* font = atlas_->AddFontFromMemoryTTF(latin.data(), static_cast<int>(latin.size()), px,
                                                        &cfg, ranges_.data());
            if (isBold && !cjkBold.empty()) {
                ImFontConfig merge = cfg;
                merge.MergeMode = true;
                merge.FontNo = options_.cjkBoldFaceIndex;
                // Noto's ideographs sit smaller still in their em square than Droid's.
                merge.SizePixels = std::round(px * kCjkBoldScale);
                atlas_->AddFontFromMemoryTTF(cjkBold.data(), static_cast<int>(cjkBold.size()), merge.SizePixels,
                                             &merge, ranges_.data());
            } else if (!cjkData_.empty()) {
                ImFontConfig merge = cfg;
                merge.MergeMode = true;
                // Droid's ideographs are drawn small in their em square; at DejaVu's size they
                // would look a size smaller than the Latin text beside them.
                merge.SizePixels = std::round(px * kCjkScale);
                // Without the bold face, FreeType emboldens Droid's outlines instead.
                merge.FontBuilderFlags = isBold ? ImGuiFreeTypeBuilderFlags_Bold : 0;
                atlas_->AddFontFromMemoryTTF(cjkData_.data(), static_cast<int>(cjkData_.size()),
                                             merge.SizePixels, &merge, ranges_.data());
            }
            baked_.push_back({px, isBold, font});
            return font;
        };
        debugFont_ = nullptr;
        const float debugPx = std::round(options_.debugSize * options_.scale);
        for (float size : regular) {
            ImFont* font = add(size, false);
            if (std::abs(baked_.back().size - debugPx) < 0.5f) debugFont_ = font;
        }
        for (float size : bold)
            add(size, true);
        if (!debugFont_) debugFont_ = add(options_.debugSize, false);
        if (!atlas_->Build()) {
            RenderLog::Error("render: the font atlas could not be built");
            atlas_->Clear();
            baked_.clear();
            debugFont_ = atlas_->AddFontDefault();
            atlas_->Build();
            return false;
        }
        built = atlas_->TexHeight <= options_.maxTextureSize && atlas_->TexWidth <= options_.maxTextureSize;
        if (!built) {
            // Too big for the GPU: give up the largest size and try again.
            std::vector<float>& biggest =
                !bold.empty() && (regular.size() <= 1 || bold.back() >= regular.back()) ? bold : regular;
            RenderLog::Warning("render: font atlas {}x{} is over {}; dropping the {} px size",
                               atlas_->TexWidth, atlas_->TexHeight, options_.maxTextureSize, biggest.back());
            biggest.pop_back();
            if (regular.empty()) regular.push_back(16.0f);
        }
    }

    // What neither font has stays missing; it is not asked for again.
    ImFont* probe = baked_.front().font;
    for (char32_t c = 0x21; c < 0x10000; ++c) {
        if (wanted_.test(c) && !probe->FindGlyphNoFallback(static_cast<ImWchar>(c))) unavailable_.set(c);
    }
    lastBuildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RenderLog::Info("render: font atlas {}x{}, {} glyphs in {} fonts, built in {:.0f} ms", atlas_->TexWidth,
                    atlas_->TexHeight, GlyphCount(), baked_.size(), lastBuildSeconds_ * 1000.0);
    return true;
}

FontLibrary::Choice FontLibrary::Pick(float pixelSize, bool bold) const {
    Choice best;
    const Baked* larger = nullptr;
    const Baked* largest = nullptr;
    for (int pass = 0; pass < 2 && !larger && !largest; ++pass) {
        const bool wantBold = pass == 0 ? bold : !bold;
        for (const Baked& b : baked_) {
            if (b.bold != wantBold) continue;
            // A hair smaller still counts as "this size": it avoids a blurry downscale.
            if (b.size >= pixelSize * 0.97f && (!larger || b.size < larger->size)) larger = &b;
            if (!largest || b.size > largest->size) largest = &b;
        }
    }
    const Baked* chosen = larger ? larger : largest;
    best.font = chosen ? chosen->font : debugFont_;
    best.size = pixelSize;
    if (chosen && std::abs(chosen->size - pixelSize) <= pixelSize * 0.03f) best.size = chosen->size;
    return best;
}

int FontLibrary::GlyphCount() const {
    int count = 0;
    for (const Baked& b : baked_)
        count += b.font ? b.font->Glyphs.Size : 0;
    return count;
}

int FontLibrary::TextureWidth() const {
    return atlas_->TexWidth;
}
int FontLibrary::TextureHeight() const {
    return atlas_->TexHeight;
}

} // namespace Quillon::Platform
