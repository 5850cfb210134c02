#include "platform/render/FontLibrary.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <system_error>

#include <spdlog/fmt/fmt.h>

#include <ft2build.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include FT_FREETYPE_H

#include "platform/render/RenderLog.h"
#include "platform/ui/Utf8.h"

namespace Quillon::Platform {

namespace {

bool ReadFile(const std::string& path, FontFile& out) {
    return out.Open(path);
}

// Characters any text may use even when the corpus does not show them yet.
constexpr char32_t kDefaultRanges[][2] = {
    {0x0020, 0x007E}, // ASCII
    {0x00A0, 0x00FF}, // Latin-1 (×, ·, accented letters)
    {0x2010, 0x2027}, // dashes, quotes, bullet, ellipsis
    {0x2030, 0x203A}, // per mille, primes, angle quotes
    {0x2190, 0x2193}, // arrows
};
// CJK punctuation (、。《》「」【】！（），：；？) comes with the Chinese texts that use it, not by
// default: any of it would make every font's glyph index 64 K entries long and need the CJK file
// for English text too.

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

// How every bake rasterises: FreeType, light hinting, a texel between glyphs.
void SetUpBuilder(ImFontAtlas& atlas) {
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors;
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
    atlas.TexGlyphPadding = 1;
}

// Inclusive ranges of `chars` (ascending), zero-ended, as ImGui takes them; with `space`, the
// space first: every font of a small bake then has a glyph, as ImGui leaves a font that gets
// none without its lookup tables (a character no face has would leave one so).
std::vector<unsigned short> RangesOf(const std::vector<char32_t>& chars, bool space) {
    std::vector<unsigned short> ranges;
    if (space) AppendRange(ranges, U' ');
    for (char32_t c : chars) {
        if (c != U' ') AppendRange(ranges, c);
    }
    ranges.push_back(0);
    return ranges;
}

// Sets a glyph into a built font: over the character's old glyph, or added. ImGui's lookup build
// keeps a tab glyph (made from the space) last and reuses it when it is last, so added glyphs go
// in before it.
void PutGlyph(ImFont& font, const ImFontGlyph& glyph) {
    const auto c = static_cast<int>(glyph.Codepoint);
    if (c < font.IndexLookup.Size && font.IndexLookup[c] != static_cast<ImWchar>(-1)) {
        font.Glyphs[font.IndexLookup[c]] = glyph;
        return;
    }
    if (!font.Glyphs.empty() && font.Glyphs.back().Codepoint == '\t') {
        const ImFontGlyph tab = font.Glyphs.back();
        font.Glyphs.back() = glyph;
        font.Glyphs.push_back(tab);
    } else {
        font.Glyphs.push_back(glyph);
    }
}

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
    if (NeedsCjkFace() && !ReadFile(options_.cjkPath, cjkData_)) {
        RenderLog::Error("render: font {} cannot be read; Chinese text will not show", options_.cjkPath);
    }
    return ok;
}

// Droid (4 MB, and a large face while baking) is read only when the bake wants a character that
// DejaVu lacks: CJK, or one the last bake without it could not find.
bool FontLibrary::NeedsCjkFace() const {
    if (latinMissed_) return true;
    for (char32_t c = kFirstCjk; c < 0x10000; ++c) {
        if (wanted_.test(c) && !unavailable_.test(c)) return true;
    }
    return false;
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
    regularData_.Close();
    wanted_.reset();
    boldCjkWanted_.reset();
    unavailable_.reset();
    latinMissed_ = false;
    usedRegular_ = usedBold_ = 0;
    lastNoted_ = {};
    MarkDefaultCharacters();
    AddCorpus(options_.corpus);
    FinishSaving();
    cache_ = FontAtlasCache(options_.cacheDirectory);
    startKey_ = StartKey();
    recording_ = true;
    cacheEntry_.reset();
    unsaved_.clear();
    std::uint64_t checksum = 0;
    if (std::optional<BakedAtlas> cached = cache_.Load(startKey_, &checksum); cached && Restore(*cached)) {
        cacheEntry_ = checksum;
        return true;
    }
    return BakeFromFiles();
}

// The font files are read for a bake and let go after it (about 6 MB): the baked atlas holds
// every glyph the game draws, and the few later bakes of a session (new characters or sizes)
// read the files again, a few milliseconds from the page cache.
bool FontLibrary::BakeFromFiles() {
    const bool filesOk = LoadFiles();
    const bool baked = Bake();
    for (FontFile* file : {&regularData_, &boldData_, &cjkData_})
        file->Close();
    return baked && filesOk;
}

void FontLibrary::AddCorpus(std::string_view utf8) {
    bool added = false;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = Utf8::Next(utf8, i);
        if (c >= 0x20 && c < 0x10000 && !wanted_.test(c)) {
            wanted_.set(c);
            added = true;
            if (!unavailable_.test(c)) dirty_ = true;
        }
    }
    // New texts after the start (another language): later bakes no longer answer the start's key.
    if (added && !baked_.empty()) recording_ = false;
}

void FontLibrary::NoteMissing(char32_t c) {
    // ImGui keys glyphs by 16-bit characters in this build, so nothing beyond U+FFFF can show.
    if (c < 0x20 || c >= 0x10000 || unavailable_.test(c) || wanted_.test(c)) return;
    wanted_.set(c);
    pendingAll_.set(c);
    pending_ = true;
}

void FontLibrary::NoteBold(char32_t c) {
    if (!boldCjk_ || c < kFirstCjk || c >= 0x10000 || boldCjkWanted_.test(c)) return;
    boldCjkWanted_.set(c);
    pendingBold_.set(c);
    pending_ = true;
}

void FontLibrary::SetBoldCjk(bool on) {
    if (on == boldCjk_) return;
    boldCjk_ = on;
    if (!baked_.empty()) recording_ = false;
    if (!on && boldCjkWanted_.any()) {
        boldCjkWanted_.reset();
        dirty_ = true;
    }
}

void FontLibrary::SetScale(float scale) {
    if (scale <= 0.0f || std::abs(scale - options_.scale) < 1e-3f) return;
    options_.scale = scale;
    dirty_ = true;
    recording_ = false;
}

bool FontLibrary::Rebuild() {
    return BakeFromFiles();
}

float FontLibrary::Pixels(float size) const {
    return std::max(6.0f, std::round(size * options_.scale));
}

// The size of the options' ladder that text of `pixelSize` is drawn from, noted as in use.
void FontLibrary::NoteSize(float pixelSize, bool bold) {
    if (pixelSize == lastNoted_.size && bold == lastNoted_.bold) return; // the usual case: same as the last
    lastNoted_ = {pixelSize, bold};
    const bool ownBold = bold && !options_.boldSizes.empty();
    const std::vector<float>& ladder = ownBold ? options_.boldSizes : options_.regularSizes;
    int best = -1, largest = -1;
    for (int i = 0; i < static_cast<int>(std::min<size_t>(ladder.size(), 32)); ++i) {
        const float px = Pixels(ladder[i]);
        if (px >= pixelSize * 0.97f && (best < 0 || px < Pixels(ladder[best]))) best = i;
        if (largest < 0 || px > Pixels(ladder[largest])) largest = i;
    }
    const int index = best >= 0 ? best : largest;
    if (index < 0) return;
    std::uint32_t& used = ownBold ? usedBold_ : usedRegular_;
    if (used & (1u << index)) return;
    used |= 1u << index;
    const float px = Pixels(ladder[index]);
    const bool baked = std::any_of(baked_.begin(), baked_.end(), [&](const Baked& b) {
        return b.bold == ownBold && std::abs(b.size - px) < 0.5f;
    });
    if (baked) return;
    // A size of its own is added as a font of its own when there is room (see AddNewGlyphs).
    if (baked_.empty()) {
        dirty_ = true;
        return;
    }
    pendingSizes_.push_back({ladder[index], ownBold});
    pending_ = true;
}

bool FontLibrary::DropUnusedSizes() {
    const auto unused = [](const std::vector<float>& baked, const std::vector<float>& ladder,
                           std::uint32_t used) {
        for (float size : baked) {
            const auto at = std::find(ladder.begin(), ladder.end(), size);
            if (at == ladder.end() || at - ladder.begin() >= 32 || !(used & (1u << (at - ladder.begin()))))
                return true;
        }
        return false;
    };
    if (!unused(bakedRegular_, options_.regularSizes, usedRegular_) &&
        !unused(bakedBold_, options_.boldSizes, usedBold_))
        return false;
    dirty_ = true;
    return true;
}

// Every character wanted, and those the bold CJK face gives: only the characters bold text was
// seen to draw (NoteBold); the rest of the bold fonts' CJK characters come from Droid, emboldened.
void FontLibrary::FindWantedRanges() {
    ranges_.clear();
    boldCjkRanges_.clear();
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (!wanted_.test(c) || unavailable_.test(c)) continue;
        AppendRange(ranges_, c);
    }
    ranges_.push_back(0);
    for (char32_t c = kFirstCjk; c < 0x10000; ++c) {
        if (boldCjkWanted_.test(c)) AppendRange(boldCjkRanges_, c);
    }
    boldCjkRanges_.push_back(0);
}

// One font of the atlas: DejaVu (bold for bold text) with the CJK faces merged under it. A bake
// and an addition of glyphs build their fonts here, so an added glyph is the glyph a bake makes.
ImFont* FontLibrary::AddFontStack(ImFontAtlas& atlas, float px, bool isBold, const unsigned short* ranges,
                                  const unsigned short* boldCjkRanges) const {
    const FontFile& latin = isBold && !boldData_.empty() ? boldData_ : regularData_;
    ImFontConfig cfg;
    cfg.FontDataOwnedByAtlas = true; // not really: see ReleaseSourceData
    cfg.OversampleH = cfg.OversampleV = 1;
    cfg.PixelSnapH = true;
    ImFont* font = atlas.AddFontFromMemoryTTF(latin.data(), static_cast<int>(latin.size()), px, &cfg, ranges);
    if (isBold && !cjkBoldData_.empty() && boldCjkRanges && boldCjkRanges[0] != 0) {
        ImFontConfig merge = cfg;
        merge.MergeMode = true;
        merge.FontNo = options_.cjkBoldFaceIndex;
        // Noto's ideographs sit smaller still in their em square than Droid's.
        merge.SizePixels = std::round(px * kCjkBoldScale);
        atlas.AddFontFromMemoryTTF(cjkBoldData_.data(), static_cast<int>(cjkBoldData_.size()),
                                   merge.SizePixels, &merge, boldCjkRanges);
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
        atlas.AddFontFromMemoryTTF(cjkData_.data(), static_cast<int>(cjkData_.size()), merge.SizePixels,
                                   &merge, ranges);
    }
    return font;
}

bool FontLibrary::Bake() {
    const auto started = std::chrono::steady_clock::now();
    dirty_ = false;
    // Everything noted so far is wanted, so the bake makes it.
    pending_ = false;
    pendingAll_.reset();
    pendingBold_.reset();
    pendingSizes_.clear();
    FindWantedRanges();

    // The sizes text was drawn at; all of them while nothing is known yet (a first start).
    std::vector<float> regular, bold;
    const bool anyUsed = usedRegular_ != 0 || usedBold_ != 0;
    for (size_t i = 0; i < options_.regularSizes.size(); ++i) {
        if (!anyUsed || (i < 32 && (usedRegular_ & (1u << i)))) regular.push_back(options_.regularSizes[i]);
    }
    for (size_t i = 0; i < options_.boldSizes.size(); ++i) {
        if (!anyUsed || (i < 32 && (usedBold_ & (1u << i)))) bold.push_back(options_.boldSizes[i]);
    }
    // The bold CJK collection is large (20 MB) and its faces cost much more while loaded; it is
    // read only when some bold CJK character is wanted, for this bake only.
    FontFile& cjkBold = cjkBoldData_;
    cjkBold.Close();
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
        FontFile& file;
        ~ReleaseOwnBytes() { file.Close(); }
    } releaseOwnBytes{cjkBold};
    if (regular.empty()) regular.push_back(options_.debugSize);
    bool built = false;
    while (!built) {
        atlas_->Clear();
        baked_.clear();
        SetUpBuilder(*atlas_);
        if (regularData_.empty()) {
            debugFont_ = atlas_->AddFontDefault();
            atlas_->Build();
            return false;
        }
        const auto add = [&](float size, bool isBold) {
            const float px = Pixels(size);
            ImFont* font = AddFontStack(*atlas_, px, isBold, ranges_.data(), boldCjkRanges_.data());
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
            ReleaseSourceData(*atlas_);
            atlas_->Clear();
            baked_.clear();
            debugFont_ = atlas_->AddFontDefault();
            atlas_->Build();
            return false;
        }
        ReleaseSourceData(*atlas_);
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

    bakedRegular_ = regular;
    bakedBold_ = bold;
    FindUnavailable(!cjkData_.empty());
    if (!cjkBold.empty()) {
        for (char32_t c = kFirstCjk; c < 0x10000; ++c) {
            if (boldCjkWanted_.test(c)) ++boldCjkBaked_;
        }
    }
    fromCache_ = false;
    FindFreeRows();
    lastBuildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RenderLog::Info("render: font atlas {}x{}, {} glyphs in {} fonts ({} bold CJK), built in {:.0f} ms",
                    atlas_->TexWidth, atlas_->TexHeight, GlyphCount(), baked_.size(), boldCjkBaked_,
                    lastBuildSeconds_ * 1000.0);
    // The bake holds every glyph added so far: what was not saved yet needs no saving.
    FinishSaving();
    cacheEntry_.reset();
    unsaved_.clear();
    std::uint64_t checksum = 0;
    if (recording_ && cache_.Enabled() && atlas_->TexPixelsAlpha8) {
        const size_t texels = static_cast<size_t>(atlas_->TexWidth) * static_cast<size_t>(atlas_->TexHeight);
        if (cache_.Store(startKey_, Capture(), {atlas_->TexPixelsAlpha8, texels}, &checksum))
            cacheEntry_ = checksum;
    }
    return true;
}

// Glyphs added in play go into the cache entry the atlas came from (or was written to), once no
// glyph was added for a moment, on a worker: the entry is rewritten from the old file, the
// picture streamed through with the added glyphs laid over it. Only the start's key is written,
// as a bake does, and never an entry that changed since.
void FontLibrary::SaveAddedGlyphs(bool wait) {
    if (saving_.valid() && saving_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        FinishSaving();
    if (saving_.valid() || unsaved_.empty()) return;
    if (!recording_ || !cacheEntry_) {
        unsaved_.clear();
        return;
    }
    if (!wait && std::chrono::steady_clock::now() - lastAdded_ < kSaveAfterQuiet) return;
    savingCount_ = unsaved_.size();
    try {
        saving_ = std::async(std::launch::async,
                             [cache = cache_, key = startKey_, base = *cacheEntry_, tables = Capture(),
                              patches = unsaved_] { return cache.Amend(key, base, tables, patches); });
    } catch (const std::system_error& e) {
        RenderLog::Warning("render: added glyphs not kept in the font cache: no worker thread ({})",
                           e.what());
        unsaved_.clear();
        return;
    }
    if (wait) FinishSaving();
}

void FontLibrary::FinishSaving() {
    if (!saving_.valid()) return;
    const std::optional<std::uint64_t> saved = saving_.get();
    const size_t count = std::min(savingCount_, unsaved_.size());
    savingCount_ = 0;
    if (saved && cacheEntry_) {
        RenderLog::Info("render: {} added glyph pictures kept in the font cache", count);
        cacheEntry_ = *saved;
        unsaved_.erase(unsaved_.begin(), unsaved_.begin() + static_cast<std::ptrdiff_t>(count));
    } else {
        RenderLog::Warning("render: the font cache entry changed since the atlas was made; added glyphs "
                           "join the cache at the next bake");
        cacheEntry_.reset();
        unsaved_.clear();
    }
}

// The rows under everything baked (glyphs, the white texel, the line strips) take added glyphs.
void FontLibrary::FindFreeRows() {
    float bottom = std::max(atlas_->TexUvWhitePixel.y, 0.0f);
    for (const ImVec4& uv : atlas_->TexUvLines)
        bottom = std::max(bottom, uv.w);
    for (const Baked& b : baked_) {
        for (const ImFontGlyph& g : b.font->Glyphs) {
            if (g.Visible) bottom = std::max(bottom, g.V1);
        }
    }
    int rows = static_cast<int>(std::ceil(bottom * static_cast<float>(atlas_->TexHeight)));
    for (const ImFontAtlasCustomRect& r : atlas_->CustomRects) {
        if (r.IsPacked()) rows = std::max(rows, r.Y + r.Height);
    }
    // One more row: the line strips' last texel row sits a half texel above their UVs' end.
    shelf_ = {};
    shelf_.y = std::min(atlas_->TexHeight, rows + 1);
}

// A glyph to add: as a small bake of its own made it, and where it goes in the atlas.
struct FontLibrary::Placed {
    size_t font = 0; // in baked_
    ImFontGlyph glyph{};
    int sx = 0, sy = 0, w = 0, h = 0; // its pixels in the small bake's picture
    int x = 0, y = 0;                 // in the atlas
};

// Shelves in the free rows, tallest glyphs first; all or nothing.
bool FontLibrary::Place(std::vector<Placed>& glyphs) {
    std::sort(glyphs.begin(), glyphs.end(), [](const Placed& a, const Placed& b) { return a.h > b.h; });
    auto shelf = shelf_;
    const int pad = std::max(atlas_->TexGlyphPadding, 0);
    for (Placed& p : glyphs) {
        if (!p.glyph.Visible) continue;
        const int w = p.w + pad, h = p.h + pad;
        if (shelf.x + w > atlas_->TexWidth) {
            shelf.y += shelf.height;
            shelf.x = shelf.height = 0;
        }
        if (shelf.x + w > atlas_->TexWidth || shelf.y + h > atlas_->TexHeight) return false;
        p.x = shelf.x + pad;
        p.y = shelf.y + pad;
        shelf.x += w;
        shelf.height = std::max(shelf.height, h);
    }
    shelf_ = shelf;
    return true;
}

// The characters noted since the last build, split by the fonts that take them.
FontLibrary::NewCharacters FontLibrary::TakeNoted() {
    NewCharacters noted;
    std::vector<char32_t> boldOnly;
    for (char32_t c = 0x20; c < 0x10000; ++c) {
        if (pendingAll_.test(c) && !unavailable_.test(c))
            noted.fresh.push_back(c);
        else if (pendingBold_.test(c))
            boldOnly.push_back(c);
    }
    pending_ = false;
    pendingAll_.reset();
    pendingBold_.reset();
    const bool anyBold = std::any_of(baked_.begin(), baked_.end(), [](const Baked& b) { return b.bold; });
    if (!anyBold || !boldCjk_) boldOnly.clear();
    noted.forBold = noted.fresh;
    noted.forBold.insert(noted.forBold.end(), boldOnly.begin(), boldOnly.end());
    std::sort(noted.forBold.begin(), noted.forBold.end());
    for (char32_t c : noted.forBold) {
        if (c >= kFirstCjk && boldCjkWanted_.test(c)) noted.boldCjk.push_back(c);
    }
    return noted;
}

// Bakes the noted characters alone, for every font that takes some, into `scratch`; the fonts
// made, by their place in baked_. Empty when the bake failed.
std::vector<std::pair<size_t, ImFont*>> FontLibrary::BakeAlone(ImFontAtlas& scratch,
                                                               const NewCharacters& noted,
                                                               const std::vector<NewSize>& sizes,
                                                               bool& withCjk, bool& withBoldCjk) {
    const std::vector<unsigned short> freshRanges = RangesOf(noted.fresh, true);
    const std::vector<unsigned short> boldRanges = RangesOf(noted.forBold, true);
    const std::vector<unsigned short> boldCjkRanges = RangesOf(noted.boldCjk, false);
    if (!sizes.empty()) FindWantedRanges();
    const bool boldSize = std::any_of(sizes.begin(), sizes.end(), [](const NewSize& n) { return n.bold; });
    LoadFiles();
    if ((!noted.boldCjk.empty() || (boldSize && boldCjkRanges_.size() > 1)) &&
        !options_.cjkBoldPath.empty() && !ReadFile(options_.cjkBoldPath, cjkBoldData_))
        RenderLog::Warning("render: bold CJK font {} cannot be read; bold Chinese is emboldened",
                           options_.cjkBoldPath);
    withCjk = !cjkData_.empty();
    withBoldCjk = !cjkBoldData_.empty();
    SetUpBuilder(scratch);
    scratch.Flags |= ImFontAtlasFlags_NoBakedLines;
    std::vector<std::pair<size_t, ImFont*>> made;
    for (size_t i = 0; i < baked_.size(); ++i) {
        const Baked& b = baked_[i];
        if (b.bold && !noted.forBold.empty())
            made.emplace_back(i,
                              AddFontStack(scratch, b.size, true, boldRanges.data(), boldCjkRanges.data()));
        else if (!noted.fresh.empty())
            made.emplace_back(i, AddFontStack(scratch, b.size, b.bold, freshRanges.data(), nullptr));
    }
    // A new size: a whole font, every character wanted; it goes after baked_'s fonts.
    for (size_t j = 0; j < sizes.size(); ++j) {
        made.emplace_back(baked_.size() + j, AddFontStack(scratch, Pixels(sizes[j].size), sizes[j].bold,
                                                          ranges_.data(), boldCjkRanges_.data()));
    }
    const bool built = !made.empty() && scratch.Build();
    ReleaseSourceData(scratch);
    for (FontFile* file : {&regularData_, &boldData_, &cjkData_, &cjkBoldData_})
        file->Close();
    if (!built) made.clear();
    return made;
}

// The scratch bake's glyphs for each font, and where their pixels are in its picture.
std::vector<FontLibrary::Placed> FontLibrary::GlyphsOf(const ImFontAtlas& scratch,
                                                       const std::vector<std::pair<size_t, ImFont*>>& made,
                                                       const NewCharacters& noted) const {
    std::vector<Placed> glyphs;
    const auto texels = [](float uv, int side) {
        return static_cast<int>(std::lround(uv * static_cast<float>(side)));
    };
    for (const auto& [index, font] : made) {
        std::vector<const ImFontGlyph*> found;
        if (index >= baked_.size()) {
            for (const ImFontGlyph& g : font->Glyphs)
                found.push_back(&g);
        } else {
            for (char32_t c : baked_[index].bold ? noted.forBold : noted.fresh)
                found.push_back(font->FindGlyphNoFallback(static_cast<ImWchar>(c)));
        }
        for (const ImFontGlyph* g : found) {
            if (!g) continue;
            Placed p;
            p.font = index;
            p.glyph = *g;
            p.sx = texels(g->U0, scratch.TexWidth);
            p.sy = texels(g->V0, scratch.TexHeight);
            p.w = texels(g->U1, scratch.TexWidth) - p.sx;
            p.h = texels(g->V1, scratch.TexHeight) - p.sy;
            glyphs.push_back(p);
        }
    }
    return glyphs;
}

// Sets the placed glyphs into their fonts and cuts their pictures out of the scratch bake.
void FontLibrary::PutPlaced(const std::vector<Placed>& placed, const ImFontAtlas& scratch,
                            std::vector<AtlasPatch>& patches) {
    std::vector<bool> touched(baked_.size(), false);
    for (const Placed& p : placed) {
        ImFontGlyph glyph = p.glyph;
        if (glyph.Visible) {
            AtlasPatch patch;
            patch.x = p.x;
            patch.y = p.y;
            patch.width = p.w;
            patch.height = p.h;
            patch.pixels.resize(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
            for (int row = 0; row < p.h; ++row) {
                const unsigned char* from =
                    scratch.TexPixelsAlpha8 + static_cast<size_t>(p.sy + row) * scratch.TexWidth + p.sx;
                std::memcpy(patch.pixels.data() + static_cast<size_t>(row) * p.w, from,
                            static_cast<size_t>(p.w));
            }
            if (recording_ && cacheEntry_) unsaved_.push_back(patch);
            patches.push_back(std::move(patch));
            glyph.U0 = static_cast<float>(p.x) * atlas_->TexUvScale.x;
            glyph.V0 = static_cast<float>(p.y) * atlas_->TexUvScale.y;
            glyph.U1 = static_cast<float>(p.x + p.w) * atlas_->TexUvScale.x;
            glyph.V1 = static_cast<float>(p.y + p.h) * atlas_->TexUvScale.y;
        }
        PutGlyph(*baked_[p.font].font, glyph);
        touched[p.font] = true;
    }
    for (size_t i = 0; i < baked_.size(); ++i) {
        if (touched[i]) baked_[i].font->BuildLookupTable();
    }
}

// A rough upper bound of the texels new sizes take (a CJK character a square of the bold CJK
// size, any other three quarters of the size wide, with the padding), against the free rows: a
// size that plainly cannot fit is rebaked at once.
bool FontLibrary::RoomForSizes(const std::vector<NewSize>& sizes) const {
    std::bitset<0x10000> baking = wanted_ & ~unavailable_;
    const double all = static_cast<double>(baking.count());
    for (char32_t c = 0; c < kFirstCjk; ++c)
        baking.reset(c);
    const double cjk = static_cast<double>(baking.count());
    double texels = 0.0;
    for (const NewSize& n : sizes) {
        const double px = Pixels(n.size), pad = atlas_->TexGlyphPadding;
        const double square = std::ceil(px * kCjkBoldScale) + pad;
        texels += cjk * square * square + (all - cjk) * (std::ceil(px * 0.75) + pad) * (px + pad);
    }
    return texels <= static_cast<double>(FreeRows()) * atlas_->TexWidth;
}

// Adds a config to the atlas: every font points at its first config, so after the configs move
// (the vector grows) each font is pointed at its own again.
void FontLibrary::AddConfig(const ImFontConfig& cfg) {
    const ImFontConfig* old = atlas_->ConfigData.Data;
    std::vector<std::ptrdiff_t> at;
    for (const ImFont* font : atlas_->Fonts)
        at.push_back(font->ConfigData && old ? font->ConfigData - old : -1);
    atlas_->ConfigData.push_back(cfg);
    for (int i = 0; i < atlas_->Fonts.Size; ++i) {
        if (at[static_cast<size_t>(i)] >= 0 && at[static_cast<size_t>(i)] < atlas_->ConfigData.Size)
            atlas_->Fonts[i]->ConfigData = atlas_->ConfigData.Data + at[static_cast<size_t>(i)];
    }
}

// The new sizes' fonts in the atlas, set up as the small bake made them (their glyphs follow).
void FontLibrary::AddSizes(const std::vector<NewSize>& sizes,
                           const std::vector<std::pair<size_t, ImFont*>>& made) {
    const size_t first = baked_.size();
    for (size_t j = 0; j < sizes.size(); ++j) {
        const auto at =
            std::find_if(made.begin(), made.end(), [&](const auto& m) { return m.first == first + j; });
        const ImFont* from = at->second;
        ImFont* font = IM_NEW(ImFont);
        ImFontConfig cfg;
        cfg.FontData = nullptr; // nothing to rebuild from, as after a bake
        cfg.SizePixels = from->FontSize;
        cfg.DstFont = font;
        std::snprintf(cfg.Name, sizeof(cfg.Name), "added %.0f px%s", Pixels(sizes[j].size),
                      sizes[j].bold ? " bold" : "");
        atlas_->Fonts.push_back(font);
        AddConfig(cfg);
        font->ContainerAtlas = atlas_;
        font->ConfigData = &atlas_->ConfigData.back();
        font->ConfigDataCount = 1;
        font->FontSize = from->FontSize;
        font->Ascent = from->Ascent;
        font->Descent = from->Descent;
        font->FallbackChar = from->FallbackChar;
        font->EllipsisChar = from->EllipsisChar;
        font->DotChar = from->DotChar;
        baked_.push_back({Pixels(sizes[j].size), sizes[j].bold, font});
        (sizes[j].bold ? bakedBold_ : bakedRegular_).push_back(sizes[j].size);
    }
}

bool FontLibrary::AddNewGlyphs(std::vector<AtlasPatch>& patches) {
    if (!pending_) return false;
    const NewCharacters noted = TakeNoted();
    std::vector<NewSize> sizes;
    sizes.swap(pendingSizes_);
    // A rebake on its way makes them anyway; ImGui's built-in font (no font file read) takes none.
    if (dirty_ || baked_.empty() || (noted.forBold.empty() && sizes.empty())) return false;
    if (!RoomForSizes(sizes)) {
        dirty_ = true; // plainly too big for the free rows: not baked twice
        return false;
    }
    const auto started = std::chrono::steady_clock::now();
    ImFontAtlas scratch;
    bool withCjk = false, withBoldCjk = false;
    const std::vector<std::pair<size_t, ImFont*>> made =
        BakeAlone(scratch, noted, sizes, withCjk, withBoldCjk);
    if (made.empty()) {
        RenderLog::Warning("render: {} new characters could not be rasterised; rebaking the fonts",
                           noted.forBold.size());
        dirty_ = true;
        return false;
    }
    std::vector<Placed> placed = GlyphsOf(scratch, made, noted);
    // What no face has is given up on, as a bake does; without Droid it is looked for there next.
    const ImFont* probe = made.front().second;
    for (char32_t c : noted.fresh) {
        if (!probe->FindGlyphNoFallback(static_cast<ImWchar>(c))) NotFound(c, withCjk);
    }
    if (!Place(placed)) {
        RenderLog::Info("render: no room for {} new glyphs in the font atlas; rebaking it", placed.size());
        dirty_ = true;
        return false;
    }
    AddSizes(sizes, made);
    PutPlaced(placed, scratch, patches);
    if (withBoldCjk) boldCjkBaked_ += static_cast<int>(noted.boldCjk.size());
    lastAdded_ = std::chrono::steady_clock::now();
    lastAddSeconds_ = std::chrono::duration<double>(lastAdded_ - started).count();
    RenderLog::Info("render: {} glyphs added to the font atlas ({} new characters, {} bold CJK, {} new "
                    "sizes) in {:.1f} ms; "
                    "{} rows left",
                    placed.size(), noted.fresh.size(), withBoldCjk ? noted.boldCjk.size() : 0, sizes.size(),
                    lastAddSeconds_ * 1000.0, FreeRows());
    return true;
}

// What neither font has stays missing; it is not asked for again. After a bake without the CJK
// face (`withCjk` false) nothing is marked: what DejaVu lacks is looked for in Droid at the next
// bake first. An atlas from the cache was made by a bake that already decided.
void FontLibrary::FindUnavailable(bool withCjk) {
    const ImFont* probe = baked_.front().font;
    latinMissed_ = false;
    for (char32_t c = 0x21; c < 0x10000; ++c) {
        if (!wanted_.test(c) || unavailable_.test(c) || probe->FindGlyphNoFallback(static_cast<ImWchar>(c)))
            continue;
        NotFound(c, withCjk);
    }
}

// A wanted character the fonts just made lack: with Droid among them, no face has it; without,
// it is looked for in Droid when glyphs are next added (and in every later bake).
void FontLibrary::NotFound(char32_t c, bool withCjk) {
    if (withCjk) {
        unavailable_.set(c);
        return;
    }
    latinMissed_ = true;
    pendingAll_.set(c);
    pending_ = true;
}

// Takes the font files back from the atlas once it is built: the configs point into this
// library's own buffers, which the atlas must never free, so every pointer is cleared before
// the atlas can be cleared or destroyed. Data the atlas really owns (ImGui's built-in font) is
// freed. The configs stay (fonts keep their names) but lose the pointer, so no rebuild can read
// freed bytes: one that does not come through Bake fails to load those faces instead, and Bake
// always starts from a cleared atlas.
void FontLibrary::ReleaseSourceData(ImFontAtlas& atlas) const {
    const auto ours = [this](const void* data) {
        for (const FontFile* buffer : {&regularData_, &boldData_, &cjkData_, &cjkBoldData_}) {
            if (!buffer->empty() && data == buffer->data()) return true;
        }
        return false;
    };
    for (ImFontConfig& cfg : atlas.ConfigData) {
        if (cfg.FontData && cfg.FontDataOwnedByAtlas && !ours(cfg.FontData)) ImGui::MemFree(cfg.FontData);
        cfg.FontData = nullptr;
        cfg.FontDataSize = 0;
    }
}

namespace {

std::vector<std::uint16_t> Ranges(const std::bitset<0x10000>& set) {
    std::vector<std::uint16_t> ranges;
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (!set.test(c)) continue;
        if (!ranges.empty() && ranges.back() + 1u == c)
            ranges.back() = static_cast<std::uint16_t>(c);
        else
            ranges.insert(ranges.end(), {static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(c)});
    }
    return ranges;
}

void AddRanges(const std::vector<std::uint16_t>& ranges, std::bitset<0x10000>& set) {
    for (size_t i = 0; i + 1 < ranges.size(); i += 2) {
        for (char32_t c = ranges[i]; c <= ranges[i + 1]; ++c)
            set.set(c);
    }
}

std::string SizeList(const std::vector<float>& sizes) {
    std::string out;
    for (float size : sizes)
        out += fmt::format("{} ", size);
    return out;
}

} // namespace

// Everything a bake depends on at the start: the code's own build settings, the font files
// (path, size, time), the sizes and the characters. The bold CJK face counts only when it can
// be used.
std::string FontLibrary::StartKey() const {
    std::string key =
        fmt::format("quillon fonts 1; imgui {}; freetype {}.{}.{}; cjk scale {} {}; padding 1\n",
                    IMGUI_VERSION, FREETYPE_MAJOR, FREETYPE_MINOR, FREETYPE_PATCH, kCjkScale, kCjkBoldScale);
    key += "regular " + FontFileIdentity(options_.regularPath) + "\n";
    key += "bold " + FontFileIdentity(options_.boldPath) + "\n";
    key += "cjk " + FontFileIdentity(options_.cjkPath) + "\n";
    key += boldCjk_ && !options_.cjkBoldPath.empty()
               ? fmt::format("cjk bold {} face {}\n", FontFileIdentity(options_.cjkBoldPath),
                             options_.cjkBoldFaceIndex)
               : std::string("cjk bold off\n");
    key += fmt::format("sizes {}/ bold {}/ debug {}; scale {}; max texture {}\n",
                       SizeList(options_.regularSizes), SizeList(options_.boldSizes), options_.debugSize,
                       options_.scale, options_.maxTextureSize);
    key += "characters";
    for (std::uint16_t c : Ranges(wanted_))
        key += fmt::format(" {:x}", c);
    return key;
}

BakedAtlas FontLibrary::Capture() const {
    BakedAtlas out;
    out.regularSizes = bakedRegular_;
    out.boldSizes = bakedBold_;
    out.characters = Ranges(wanted_);
    out.boldCjkCharacters = Ranges(boldCjkWanted_);
    out.width = atlas_->TexWidth;
    out.height = atlas_->TexHeight;
    out.whitePixel[0] = atlas_->TexUvWhitePixel.x;
    out.whitePixel[1] = atlas_->TexUvWhitePixel.y;
    for (const ImVec4& uv : atlas_->TexUvLines)
        out.lineUvs.insert(out.lineUvs.end(), {uv.x, uv.y, uv.z, uv.w});
    for (const Baked& b : baked_) {
        BakedAtlas::Font font;
        font.pixelSize = b.size;
        font.bold = b.bold;
        font.debug = b.font == debugFont_;
        font.fontSize = b.font->FontSize;
        font.ascent = b.font->Ascent;
        font.descent = b.font->Descent;
        font.fallbackChar = b.font->FallbackChar;
        font.ellipsisChar = b.font->EllipsisChar;
        font.dotChar = b.font->DotChar;
        font.glyphs.reserve(static_cast<size_t>(b.font->Glyphs.Size));
        for (const ImFontGlyph& g : b.font->Glyphs) {
            font.glyphs.push_back({g.Codepoint, g.AdvanceX, g.X0, g.Y0, g.X1, g.Y1, g.U0, g.V0, g.U1, g.V1});
        }
        out.fonts.push_back(std::move(font));
    }
    return out;
}

// Sets the atlas up from a cached bake. False (nothing changed) when the entry does not fit
// these options; the caller then bakes.
bool FontLibrary::Restore(const BakedAtlas& cached) {
    const auto started = std::chrono::steady_clock::now();
    const auto usedBits = [](const std::vector<float>& sizes, const std::vector<float>& ladder,
                             std::uint32_t& bits) {
        bits = 0;
        for (float size : sizes) {
            const auto at = std::find(ladder.begin(), ladder.end(), size);
            if (at == ladder.end() || at - ladder.begin() >= 32) return false;
            bits |= 1u << (at - ladder.begin());
        }
        return true;
    };
    std::uint32_t regularBits = 0, boldBits = 0;
    const bool fits =
        usedBits(cached.regularSizes, options_.regularSizes, regularBits) &&
        usedBits(cached.boldSizes, options_.boldSizes, boldBits) &&
        cached.lineUvs.size() == 4 * static_cast<size_t>(IM_DRAWLIST_TEX_LINES_WIDTH_MAX + 1) &&
        std::count_if(cached.fonts.begin(), cached.fonts.end(), [](const auto& f) { return f.debug; }) == 1 &&
        std::all_of(cached.fonts.begin(), cached.fonts.end(), [](const BakedAtlas::Font& f) {
            return std::all_of(f.glyphs.begin(), f.glyphs.end(),
                               [](const BakedAtlas::Glyph& g) { return g.codepoint < 0x10000; });
        });
    if (!fits) {
        RenderLog::Warning(
            "render: font cache entry does not fit the font options; baking the fonts instead");
        return false;
    }
    atlas_->Clear();
    baked_.clear();
    atlas_->Flags |= ImFontAtlasFlags_NoMouseCursors;
    atlas_->TexGlyphPadding = 1;
    // One config a font, without font data: the fonts keep a name, and a rebuild that does not
    // come through Bake fails instead of reading anything.
    for (size_t i = 0; i < cached.fonts.size(); ++i) {
        ImFontConfig cfg;
        cfg.FontData = nullptr;
        cfg.SizePixels = cached.fonts[i].fontSize;
        std::snprintf(cfg.Name, sizeof(cfg.Name), "cached %.0f px%s", cached.fonts[i].pixelSize,
                      cached.fonts[i].bold ? " bold" : "");
        atlas_->ConfigData.push_back(cfg);
    }
    debugFont_ = nullptr;
    for (size_t i = 0; i < cached.fonts.size(); ++i) {
        const BakedAtlas::Font& f = cached.fonts[i];
        ImFont* font = IM_NEW(ImFont);
        atlas_->Fonts.push_back(font);
        atlas_->ConfigData[static_cast<int>(i)].DstFont = font;
        font->ContainerAtlas = atlas_;
        font->ConfigData = &atlas_->ConfigData[static_cast<int>(i)];
        font->ConfigDataCount = 1;
        font->FontSize = f.fontSize;
        font->Ascent = f.ascent;
        font->Descent = f.descent;
        font->FallbackChar = f.fallbackChar;
        font->EllipsisChar = f.ellipsisChar;
        font->DotChar = f.dotChar;
        for (const BakedAtlas::Glyph& g : f.glyphs) {
            font->AddGlyph(nullptr, static_cast<ImWchar>(g.codepoint), g.x0, g.y0, g.x1, g.y1, g.u0, g.v0,
                           g.u1, g.v1, g.advance);
        }
        font->BuildLookupTable();
        baked_.push_back({f.pixelSize, f.bold, font});
        if (f.debug) debugFont_ = font;
    }
    atlas_->TexWidth = cached.width;
    atlas_->TexHeight = cached.height;
    atlas_->TexUvScale =
        ImVec2(1.0f / static_cast<float>(cached.width), 1.0f / static_cast<float>(cached.height));
    atlas_->TexUvWhitePixel = ImVec2(cached.whitePixel[0], cached.whitePixel[1]);
    for (int i = 0; i <= IM_DRAWLIST_TEX_LINES_WIDTH_MAX; ++i) {
        const float* uv = &cached.lineUvs[static_cast<size_t>(i) * 4];
        atlas_->TexUvLines[i] = ImVec4(uv[0], uv[1], uv[2], uv[3]);
    }
    atlas_->TexPixelsAlpha8 = static_cast<unsigned char*>(ImGui::MemAlloc(cached.pixels.size()));
    std::memcpy(atlas_->TexPixelsAlpha8, cached.pixels.data(), cached.pixels.size());
    atlas_->TexReady = true;

    bakedRegular_ = cached.regularSizes;
    bakedBold_ = cached.boldSizes;
    usedRegular_ = regularBits;
    usedBold_ = boldBits;
    lastNoted_ = {};
    AddRanges(cached.characters, wanted_);
    if (boldCjk_) AddRanges(cached.boldCjkCharacters, boldCjkWanted_);
    boldCjkBaked_ = static_cast<int>(boldCjkWanted_.count());
    pending_ = false;
    pendingAll_.reset();
    pendingBold_.reset();
    pendingSizes_.clear();
    FindUnavailable(true);
    dirty_ = false;
    fromCache_ = true;
    FindFreeRows();
    lastBuildSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RenderLog::Info(
        "render: font atlas {}x{}, {} glyphs in {} fonts ({} bold CJK), from the cache in {:.0f} ms",
        atlas_->TexWidth, atlas_->TexHeight, GlyphCount(), baked_.size(), boldCjkBaked_,
        lastBuildSeconds_ * 1000.0);
    return true;
}

FontLibrary::Choice FontLibrary::Pick(float pixelSize, bool bold) {
    NoteSize(pixelSize, bold);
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

int FontLibrary::FreeRows() const {
    return atlas_->TexHeight - std::min(atlas_->TexHeight, shelf_.y + shelf_.height);
}

int FontLibrary::TextureWidth() const {
    return atlas_->TexWidth;
}
int FontLibrary::TextureHeight() const {
    return atlas_->TexHeight;
}

} // namespace Quillon::Platform
