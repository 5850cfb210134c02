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

// Characters from here up are taken from the CJK faces (DejaVu has none of them).
constexpr char32_t kFirstCjk = 0x2E80;

void AppendRange(std::vector<unsigned short>& ranges, char32_t c) {
    if (!ranges.empty() && ranges.back() + 1u == c) {
        ranges.back() = static_cast<unsigned short>(c);
    } else {
        ranges.push_back(static_cast<unsigned short>(c));
        ranges.push_back(static_cast<unsigned short>(c));
    }
}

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
    boldCjkWanted_.reset();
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

void FontLibrary::NoteBold(char32_t c) {
    if (!boldCjk_ || c < kFirstCjk || c >= 0x10000 || boldCjkWanted_.test(c)) return;
    boldCjkWanted_.set(c);
    dirty_ = true;
}

void FontLibrary::SetBoldCjk(bool on) {
    if (on == boldCjk_) return;
    boldCjk_ = on;
    if (!on && boldCjkWanted_.any()) {
        boldCjkWanted_.reset();
        dirty_ = true;
    }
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
    boldCjkRanges_.clear();
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (!wanted_.test(c) || unavailable_.test(c)) continue;
        AppendRange(ranges_, c);
    }
    ranges_.push_back(0);
    // The bold CJK face gives only the characters bold text was seen to draw (NoteBold); the
    // rest of the bold fonts' CJK characters come from Droid, emboldened.
    for (char32_t c = kFirstCjk; c < 0x10000; ++c) {
        if (boldCjkWanted_.test(c)) AppendRange(boldCjkRanges_, c);
    }
    boldCjkRanges_.push_back(0);

    std::vector<float> regular = options_.regularSizes;
    std::vector<float> bold = options_.boldSizes;
    // The bold CJK collection is large (20 MB) and its faces cost much more while loaded; it is
    // read only when some bold CJK character is wanted, for this bake only.
    std::vector<char>& cjkBold = cjkBoldData_;
    cjkBold.clear();
    boldCjkBaked_ = 0;
    if (!bold.empty() && boldCjkRanges_.size() > 1 && !options_.cjkBoldPath.empty() &&
        !ReadFile(options_.cjkBoldPath, cjkBold))
        RenderLog::Warning("render: bold CJK font {} cannot be read; bold Chinese is emboldened",
                           options_.cjkBoldPath);
    // The atlas would copy every font file once per size (ImGui clones data it does not own):
    // nine copies of Droid and four of the 20 MB collection for a moment. Every size is handed
    // the same bytes as "owned by the atlas" instead, and ReleaseSourceData takes them back
    // before anything can clear the atlas, so the atlas never frees them.
    struct ReleaseOwnBytes {
        std::vector<char>& data;
        ~ReleaseOwnBytes() { std::vector<char>().swap(data); }
    } releaseOwnBytes{cjkBold};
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
            cfg.FontDataOwnedByAtlas = true; // not really: see ReleaseSourceData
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
                atlas_->AddFontFromMemoryTTF(cjkBold.data(), static_cast<int>(cjkBold.size()),
                                             merge.SizePixels, &merge, boldCjkRanges_.data());
            }
            // Merged sources never overwrite a glyph an earlier one gave, so Droid fills in only
            // what the bold CJK face did not.
            if (!cjkData_.empty()) {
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
            ReleaseSourceData();
            atlas_->Clear();
            baked_.clear();
            debugFont_ = atlas_->AddFontDefault();
            atlas_->Build();
            return false;
        }
        ReleaseSourceData();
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
    if (!cjkBold.empty()) {
        for (char32_t c = kFirstCjk; c < 0x10000; ++c) {
            if (boldCjkWanted_.test(c)) ++boldCjkBaked_;
        }
    }
    lastBuildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RenderLog::Info("render: font atlas {}x{}, {} glyphs in {} fonts ({} bold CJK), built in {:.0f} ms",
                    atlas_->TexWidth, atlas_->TexHeight, GlyphCount(), baked_.size(), boldCjkBaked_,
                    lastBuildSeconds_ * 1000.0);
    return true;
}

// Takes the font files back from the atlas once it is built: the configs point into this
// library's own buffers, which the atlas must never free, so every pointer is cleared before
// the atlas can be cleared or destroyed. Data the atlas really owns (ImGui's built-in font) is
// freed. The configs stay (fonts keep their names) but lose the pointer, so no rebuild can read
// freed bytes: one that does not come through Bake fails to load those faces instead, and Bake
// always starts from a cleared atlas.
void FontLibrary::ReleaseSourceData() {
    const auto ours = [this](const void* data) {
        for (const std::vector<char>* buffer : {&regularData_, &boldData_, &cjkData_, &cjkBoldData_}) {
            if (!buffer->empty() && data == buffer->data()) return true;
        }
        return false;
    };
    for (ImFontConfig& cfg : atlas_->ConfigData) {
        if (cfg.FontData && cfg.FontDataOwnedByAtlas && !ours(cfg.FontData)) ImGui::MemFree(cfg.FontData);
        cfg.FontData = nullptr;
        cfg.FontDataSize = 0;
    }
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
