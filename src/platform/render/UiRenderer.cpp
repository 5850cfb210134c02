#include "platform/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <glm/common.hpp>

#include "platform/render/GlHeaders.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Window.h"

namespace Quillon::Platform {

namespace {

#ifdef QUILLON_GLES
constexpr const char* kImGuiGlsl = "#version 300 es";
#else
constexpr const char* kImGuiGlsl = "#version 330 core";
#endif

// Fonts are rebaked at most this often, so dragging the window edge does not rebake every frame.
constexpr double kFontRebuildInterval = 0.25;
// A first start bakes every size; this long after it, the sizes no text was drawn at are dropped.
constexpr double kUnusedSizesAfter = 5.0;

double Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ImU32 Col(const glm::vec4& c, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, std::clamp(c.a * alpha, 0.0f, 1.0f)));
}

ImVec2 V(const glm::vec2& v) {
    return ImVec2(v.x, v.y);
}

ImTextureID Tex(unsigned id) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(id));
}

} // namespace

UiRenderer::UiRenderer() = default;

UiRenderer::~UiRenderer() {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    prefetched_.clear(); // waits for a decode still running
    atlases_.clear();
    textures_.clear();
    if (fontTexture_) {
        glDeleteTextures(1, &fontTexture_);
        ImGui::GetIO().Fonts->SetTexID(nullptr);
    }
    if (glBackend_) ImGui_ImplOpenGL3_Shutdown();
    if (sdlBackend_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

bool UiRenderer::Init(Window& window, const UiOptions& options) {
    window_ = &window;
    options_ = options;
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // the debug windows keep no layout file in the working directory
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();

    sdlBackend_ = ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.GlContext());
    glBackend_ = sdlBackend_ && ImGui_ImplOpenGL3_Init(kImGuiGlsl);
    if (!glBackend_) {
        RenderLog::Error("render: the UI could not start its SDL and OpenGL back ends");
        return false;
    }
    // The back end makes its objects with ImGui's small built-in font, whose texture goes at
    // once: the game's fonts are baked next and uploaded as one channel (see UploadFontTexture),
    // never as the back end's four-channel copy.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();

    fonts_ = std::make_unique<FontLibrary>(io.Fonts);
    return true;
}

void UiRenderer::EnsureFonts() {
    if (fontsBaked_ || !fonts_) return;
    fontsBaked_ = true;
    ImGui::SetCurrentContext(context_);
    fonts_->Build(options_.fonts);
    ImGui::GetIO().FontDefault = fonts_->DebugFont();
    UploadFontTexture();
    lastFontBuild_ = firstFontBuild_ = Seconds();
}

void UiRenderer::AddFontCorpus(std::string_view utf8) {
    if (!fontsBaked_)
        options_.fonts.corpus.append(utf8);
    else if (fonts_)
        fonts_->AddCorpus(utf8);
}

// The glyphs are coverage only: one byte a texel on the GPU, read back as white with that alpha,
// and the atlas's CPU pixels are freed once uploaded (a rebake makes them anew).
void UiRenderer::UploadFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    if (fontTexture_ == 0) glGenTextures(1, &fontTexture_);
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    io.Fonts->SetTexID(Tex(fontTexture_));
    io.Fonts->ClearTexData();
    fontTexelSize_ = glm::vec2(1.0f / static_cast<float>(std::max(width, 1)),
                               1.0f / static_cast<float>(std::max(height, 1)));
}

void UiRenderer::ProcessEvent(const SDL_Event& event) {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void UiRenderer::RebuildFonts() {
    fonts_->Rebuild();
    UploadFontTexture();
    ImGui::GetIO().FontDefault = fonts_->DebugFont();
    lastFontBuild_ = Seconds();
}

// Copies the glyphs added to the atlas into its texture, the rest of it left as it is.
void UiRenderer::AddNewGlyphs() {
    std::vector<AtlasPatch> patches;
    if (!fonts_->AddNewGlyphs(patches) || patches.empty() || fontTexture_ == 0) return;
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const AtlasPatch& patch : patches) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RED,
                        GL_UNSIGNED_BYTE, patch.pixels.data());
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
}

void UiRenderer::BeginFrame() {
    if (!glBackend_) return;
    ImGui::SetCurrentContext(context_);
    if (inFrame_) EndFrame();
    EnsureFonts();
    if (!unusedSizesChecked_ && Seconds() - firstFontBuild_ >= kUnusedSizesAfter) {
        unusedSizesChecked_ = true;
        fonts_->DropUnusedSizes();
    }
    // Characters met while drawing are added at once, a few milliseconds; a whole rebake (new
    // sizes, another language) waits a moment so that one takes in what several frames noted.
    if (fonts_->NeedsRebuild() && !fonts_->NeedsRebake()) AddNewGlyphs();
    if (fonts_->NeedsRebake() && Seconds() - lastFontBuild_ >= kFontRebuildInterval) RebuildFonts();
    fonts_->SaveAddedGlyphs();
    for (auto& [name, atlas] : atlases_)
        atlas->NextFrame();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The UI is laid out in drawable pixels, like the world; ImGui's SDL back end works in window
    // points, so its sizes and pointer are scaled over here.
    ImGuiIO& io = ImGui::GetIO();
    const glm::ivec2 pixels = window_->DrawableSize();
    const glm::ivec2 points = window_->WindowSize();
    io.DisplaySize = ImVec2(static_cast<float>(pixels.x), static_cast<float>(pixels.y));
    io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
    if (points.x > 0 && points.y > 0 && io.MousePos.x > -1e30f) {
        io.MousePos.x *= static_cast<float>(pixels.x) / points.x;
        io.MousePos.y *= static_cast<float>(pixels.y) / points.y;
    }
    ImGui::NewFrame();
    outlines_.NewFrame();
    greyImages_ = false;
    inFrame_ = true;
    hasDrawData_ = false;
}

void UiRenderer::EndFrame() {
    if (!inFrame_) return;
    ImGui::SetCurrentContext(context_);
    GreyImages(false); // ImGui's own windows come after, in their usual colours
    ImGui::Render();
    inFrame_ = false;
    hasDrawData_ = true;
}

void UiRenderer::RenderDrawData() {
    if (!hasDrawData_) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImDrawList* UiRenderer::List() const {
    return inFrame_ ? ImGui::GetBackgroundDrawList() : nullptr;
}

// Greyed images are drawn with the grey shader, switched on and off in the command list only
// where a greyed image follows a coloured one or the other way round. Text and shapes do not
// care which is on.
void UiRenderer::GreyImages(bool grey) {
    ImDrawList* list = List();
    if (!list || grey == greyImages_ || (grey && greyShader_.Broken())) return;
    if (grey)
        list->AddCallback(&UiGreyShader::Begin, &greyShader_);
    else
        list->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
    greyImages_ = grey;
}

glm::vec2 UiRenderer::ScreenSize() const {
    return window_ ? glm::vec2(window_->DrawableSize()) : glm::vec2(0.0f);
}

bool UiRenderer::WantsPointer() const {
    return context_ && ImGui::GetIO().WantCaptureMouse;
}
bool UiRenderer::WantsKeyboard() const {
    return context_ && ImGui::GetIO().WantCaptureKeyboard;
}

void UiRenderer::FillRect(const UiRect& rect, const glm::vec4& colour, float rounding) {
    if (ImDrawList* list = List()) list->AddRectFilled(V(rect.Min()), V(rect.Max()), Col(colour), rounding);
}

void UiRenderer::FillRectGradient(const UiRect& rect, const glm::vec4& top, const glm::vec4& bottom) {
    if (ImDrawList* list = List()) {
        list->AddRectFilledMultiColor(V(rect.Min()), V(rect.Max()), Col(top), Col(top), Col(bottom),
                                      Col(bottom));
    }
}

void UiRenderer::StrokeRect(const UiRect& rect, const glm::vec4& colour, float thickness, float rounding) {
    if (ImDrawList* list = List())
        list->AddRect(V(rect.Min()), V(rect.Max()), Col(colour), rounding, 0, thickness);
}

void UiRenderer::FillCircle(const glm::vec2& centre, float radius, const glm::vec4& colour) {
    if (ImDrawList* list = List()) list->AddCircleFilled(V(centre), radius, Col(colour));
}

void UiRenderer::Line(const glm::vec2& a, const glm::vec2& b, const glm::vec4& colour, float thickness) {
    if (ImDrawList* list = List()) list->AddLine(V(a), V(b), Col(colour), thickness);
}

void UiRenderer::DrawImage(const Texture& texture, const UiRect& rect, const glm::vec2& uv0,
                           const glm::vec2& uv1, const ImageStyle& style) {
    ImDrawList* list = List();
    const ImU32 colour = Col(style.colour, style.alpha);
    if (!list || (colour & IM_COL32_A_MASK) == 0 || rect.w <= 0.0f || rect.h <= 0.0f) return;
    const unsigned id = texture.Id();
    GreyImages(style.greyscale);
    UiRect r = rect;
    if (style.preserveAspect) {
        const float srcW = std::abs(uv1.x - uv0.x) * static_cast<float>(texture.Width());
        const float srcH = std::abs(uv1.y - uv0.y) * static_cast<float>(texture.Height());
        if (srcW > 0.0f && srcH > 0.0f) {
            const float scale = std::min(rect.w / srcW, rect.h / srcH);
            r.w = srcW * scale;
            r.h = srcH * scale;
            r.x = rect.x + (rect.w - r.w) * 0.5f;
            r.y = rect.y + (rect.h - r.h) * 0.5f;
        }
    }
    if (style.fill) {
        DrawFilled(id, r, uv0, uv1, *style.fill, colour);
    } else if (style.rounding > 0.0f) {
        list->AddImageRounded(Tex(id), V(r.Min()), V(r.Max()), V(uv0), V(uv1), colour, style.rounding);
    } else {
        list->AddImage(Tex(id), V(r.Min()), V(r.Max()), V(uv0), V(uv1), colour);
    }
}

void UiRenderer::DrawFilled(unsigned textureId, const UiRect& rect, const glm::vec2& uv0,
                            const glm::vec2& uv1, const FillSpec& fill, unsigned colour) {
    const std::vector<glm::vec2> triangles = FillTriangles(fill);
    if (triangles.empty()) return;
    ImDrawList* list = List();
    list->PushTextureID(Tex(textureId));
    const int count = static_cast<int>(triangles.size());
    list->PrimReserve(count, count);
    for (const glm::vec2& p : triangles) {
        // Fill geometry has y up; the screen and the atlas have it down.
        const glm::vec2 t(p.x, 1.0f - p.y);
        const glm::vec2 pos = rect.Min() + t * glm::vec2(rect.w, rect.h);
        const glm::vec2 uv = uv0 + t * (uv1 - uv0);
        list->PrimWriteIdx(static_cast<ImDrawIdx>(list->_VtxCurrentIdx));
        list->PrimWriteVtx(V(pos), V(uv), colour);
    }
    list->PopTextureID();
}

void UiRenderer::DrawSliced(const SpriteTexels& texels, const Sprite& sprite, const UiRect& rect,
                            const ImageStyle& style) {
    ImDrawList* list = List();
    const ImU32 colour = Col(style.colour, style.alpha);
    if (!list || (colour & IM_COL32_A_MASK) == 0) return;
    const Texture& texture = *texels.texture;
    const ImTextureID id = Tex(texture.Id());
    GreyImages(style.greyscale);
    // Screen sizes of the borders, shrunk together when the rectangle is smaller than they are.
    float l = sprite.border.x * style.borderScale, t = sprite.border.y * style.borderScale;
    float r = sprite.border.z * style.borderScale, b = sprite.border.w * style.borderScale;
    const float fitX = l + r > rect.w && l + r > 0.0f ? rect.w / (l + r) : 1.0f;
    const float fitY = t + b > rect.h && t + b > 0.0f ? rect.h / (t + b) : 1.0f;
    l *= fitX, r *= fitX, t *= fitY, b *= fitY;
    const float xs[4] = {rect.x, rect.x + l, rect.x + rect.w - r, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + t, rect.y + rect.h - b, rect.y + rect.h};
    const float tw = static_cast<float>(texture.Width()), th = static_cast<float>(texture.Height());
    const glm::vec2 uv0 = texels.uv0, uv1 = texels.uv1;
    const float us[4] = {uv0.x, uv0.x + sprite.border.x / tw, uv1.x - sprite.border.z / tw, uv1.x};
    const float vs[4] = {uv0.y, uv0.y + sprite.border.y / th, uv1.y - sprite.border.w / th, uv1.y};
    // The stretched middle stops half a texel short of each border, so bilinear filtering never
    // smears border pixels across it.
    const float insetU = 0.5f / tw, insetV = 0.5f / th;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] - xs[col] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
            ImVec2 uvMin(us[col], vs[row]), uvMax(us[col + 1], vs[row + 1]);
            if (col == 1) {
                if (sprite.border.x > 0) uvMin.x += insetU;
                if (sprite.border.z > 0) uvMax.x -= insetU;
            }
            if (row == 1) {
                if (sprite.border.y > 0) uvMin.y += insetV;
                if (sprite.border.w > 0) uvMax.y -= insetV;
            }
            list->AddImage(id, ImVec2(xs[col], ys[row]), ImVec2(xs[col + 1], ys[row + 1]), uvMin, uvMax,
                           colour);
        }
    }
}

void UiRenderer::DrawSprite(const SpriteAtlas& atlas, const Sprite& sprite, const UiRect& rect,
                            const ImageStyle& style) {
    const SpriteTexels texels = atlas.Texels(sprite);
    if (!texels.texture) return;
    if (style.sliced && sprite.HasBorder() && !style.fill && !style.preserveAspect) {
        DrawSliced(texels, sprite, rect, style);
    } else {
        DrawImage(*texels.texture, rect, texels.uv0, texels.uv1, style);
    }
}

bool UiRenderer::DrawSprite(const SpriteAtlas& atlas, std::string_view sprite, const UiRect& rect,
                            const ImageStyle& style) {
    const Sprite* found = atlas.Find(sprite);
    if (!found) return false;
    DrawSprite(atlas, *found, rect, style);
    return true;
}

TextBlock UiRenderer::LayoutText(std::string_view text, const TextStyle& style, float maxWidth,
                                 float maxHeight) {
    EnsureFonts();
    return TextLayout::Layout(*fonts_, text, style, maxWidth, maxHeight);
}

glm::vec2 UiRenderer::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
    return LayoutText(text, style, maxWidth).size;
}

void UiRenderer::DrawText(std::string_view text, const UiRect& box, const TextStyle& style) {
    if (!List() || text.empty()) return;
    // The width also bounds a text that does not wrap: best fit shrinks it to fit on its line.
    DrawTextBlock(LayoutText(text, style, box.w, box.h), box, style);
}

void UiRenderer::DrawTextBlock(const TextBlock& block, const UiRect& box, const TextStyle& style) {
    ImDrawList* list = List();
    if (!list || style.alpha <= 0.0f) return;
    float top = box.y;
    if (style.alignV == TextAlignV::Middle) top += (box.h - block.size.y) * 0.5f;
    if (style.alignV == TextAlignV::Bottom) top += box.h - block.size.y;
    for (const TextLine& line : block.lines) {
        float left = box.x;
        if (style.alignH == TextAlignH::Center) left += (box.w - line.width) * 0.5f;
        if (style.alignH == TextAlignH::Right) left += box.w - line.width;
        // Whole pixels keep glyphs as sharp as they were baked.
        left = std::round(left);
        const float lineTop = std::round(top + line.top);
        for (const TextRun& run : line.runs) {
            if (!run.font || run.text.empty()) continue;
            DrawRun(run, glm::vec2(left + run.x, lineTop + std::round(run.y)), style);
        }
    }
}

// The outline is a ring of offsets around the text, 8 of them (16 past 2 pixels): drawn by the
// outline shader from the fill's own glyph quads, or, where that shader is missing, as one copy
// of the text per offset.
void UiRenderer::DrawRun(const TextRun& run, glm::vec2 at, const TextStyle& style) {
    ImDrawList* list = List();
    const char* begin = run.text.data();
    const char* end = begin + run.text.size();
    if (style.shadowColour.a > 0.0f) {
        list->AddText(run.font, run.size, V(at + style.shadowOffset), Col(style.shadowColour, style.alpha),
                      begin, end);
    }
    const ImU32 fill = Col(run.colour, style.alpha);
    const ImU32 outline = Col(style.outlineColour, style.alpha);
    std::array<glm::vec2, OutlinePass::kMaxTaps> ring{};
    const int steps = (outline & IM_COL32_A_MASK) != 0 ? OutlineRing(style.outlineWidth, at, ring) : 0;
    if (steps == 0) {
        list->AddText(run.font, run.size, V(at), fill, begin, end);
        return;
    }
    if (!outlinesInOnePass_ || !outlines_.Ready()) {
        for (int i = 0; i < steps; ++i)
            list->AddText(run.font, run.size, V(at + ring[static_cast<std::size_t>(i)]), outline, begin, end);
        list->AddText(run.font, run.size, V(at), fill, begin, end);
        return;
    }
    OutlinePass& pass = outlines_.Add(list);
    pass.texture = fontTexture_;
    pass.texelSize = fontTexelSize_;
    const ImVec4 colour = ImGui::ColorConvertU32ToFloat4(outline);
    pass.colour = glm::vec4(colour.x, colour.y, colour.z, colour.w);
    // ImGui scales the baked glyphs by size / FontSize; the ring is in screen pixels.
    const float texelsPerPixel = run.size > 0.0f ? run.font->FontSize / run.size : 1.0f;
    for (int i = 0; i < steps; ++i) {
        const glm::vec2 tap = ring[static_cast<std::size_t>(i)] * texelsPerPixel;
        pass.taps[static_cast<std::size_t>(i)] = tap;
        pass.reach = glm::max(pass.reach, glm::abs(tap));
    }
    pass.tapCount = steps;
    pass.wholeTaps = texelsPerPixel == 1.0f;
    pass.fillCovers = (fill & IM_COL32_A_MASK) == IM_COL32_A_MASK;
    pass.firstVertex = DrawFill(run, at, fill);
    pass.glyphs = (list->VtxBuffer.Size - pass.firstVertex) / 4;
}

int UiRenderer::DrawFill(const TextRun& run, glm::vec2 at, unsigned colour) {
    ImDrawList* list = List();
    const int first = list->VtxBuffer.Size;
    // ImGui writes no quads for a clear fill, but an outline is drawn from them: they are
    // written with the faintest alpha and then made clear.
    const bool clear = (colour & IM_COL32_A_MASK) == 0;
    list->AddText(run.font, run.size, V(at), clear ? colour | (1u << IM_COL32_A_SHIFT) : colour,
                  run.text.data(), run.text.data() + run.text.size());
    if (clear) {
        for (int i = first; i < list->VtxBuffer.Size; ++i)
            list->VtxBuffer[i].col = colour;
    }
    return first;
}

void UiRenderer::PushClip(const UiRect& rect) {
    if (ImDrawList* list = List()) list->PushClipRect(V(rect.Min()), V(rect.Max()), true);
}

void UiRenderer::PopClip() {
    if (ImDrawList* list = List()) list->PopClipRect();
}

int UiRenderer::Mark() const {
    ImDrawList* list = List();
    return list ? list->VtxBuffer.Size : 0;
}

void UiRenderer::TransformSince(int mark, const glm::vec2& pivot, float radians, const glm::vec2& scale) {
    ImDrawList* list = List();
    if (!list) return;
    const float c = std::cos(radians), s = std::sin(radians);
    for (int i = std::max(mark, 0); i < list->VtxBuffer.Size; ++i) {
        ImVec2& p = list->VtxBuffer[i].pos;
        const glm::vec2 d = (glm::vec2(p.x, p.y) - pivot) * scale;
        p = ImVec2(pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c);
    }
}

const SpriteAtlas* UiRenderer::LoadAtlas(const std::string& name) {
    if (const auto it = atlases_.find(name); it != atlases_.end()) return it->second.get();
    if (std::find(failedAssets_.begin(), failedAssets_.end(), "atlas:" + name) != failedAssets_.end())
        return nullptr;
    std::unique_ptr<SpriteAtlas> atlas;
    if (auto pending = prefetched_.find(name); pending != prefetched_.end()) {
        atlas = SpriteAtlas::Upload(pending->second.get());
        prefetched_.erase(pending);
    } else {
        atlas = SpriteAtlas::Load(options_.atlasDirectory, name);
    }
    if (!atlas) {
        failedAssets_.push_back("atlas:" + name);
        return nullptr;
    }
    return atlases_.emplace(name, std::move(atlas)).first->second.get();
}

void UiRenderer::PrefetchAtlases(const UiOptions& options) {
    options_.atlasDirectory = options.atlasDirectory;
    for (const std::string& name : options.prefetchAtlases)
        PrefetchAtlas(name);
}

void UiRenderer::PrefetchAtlas(const std::string& name) {
    if (atlases_.count(name) || prefetched_.count(name)) return;
    prefetched_.emplace(name, std::async(std::launch::async, [directory = options_.atlasDirectory, name] {
                            return SpriteAtlas::Read(directory, name);
                        }));
}

const Texture* UiRenderer::LoadTexture(const std::string& path) {
    if (const auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    if (std::find(failedAssets_.begin(), failedAssets_.end(), "file:" + path) != failedAssets_.end())
        return nullptr;
    std::unique_ptr<Texture> texture = Texture::Load(path);
    if (!texture) {
        failedAssets_.push_back("file:" + path);
        return nullptr;
    }
    return textures_.emplace(path, std::move(texture)).first->second.get();
}

} // namespace Quillon::Platform
