#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"
#include "platform/render/UiGreyShader.h"
#include "platform/render/UiOutlineShader.h"
#include "platform/ui/ImageFill.h"

struct ImDrawList;
struct ImGuiContext;
union SDL_Event;

namespace Quillon::Platform {

class Window;

// A rectangle on screen in drawable pixels, from the top-left corner.
struct UiRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + w, y + h}; }
    glm::vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// How an image is drawn: tint, alpha, the grey look of "gray_mat", partial fill, rounding.
struct ImageStyle {
    glm::vec4 colour{1.0f};
    float alpha = 1.0f; // multiplies colour.a (a canvas group's alpha)
    bool greyscale = false;
    std::optional<FillSpec> fill; // none: the whole image
    float rounding = 0.0f;        // corner radius in pixels (plain, unfilled images)
    bool sliced = true;           // stretch sprites with a border as nine slices
    float borderScale = 1.0f;     // screen pixels per sprite pixel of the nine-slice border
    bool preserveAspect = false;  // fit the picture inside the rectangle, centred
};

struct UiOptions {
    FontOptions fonts;
    std::string atlasDirectory; // where <name>.png and <name>.json atlases live
    // Atlases the first frame draws from: read and decoded on worker threads while the window
    // opens (see PrefetchAtlas).
    std::vector<std::string> prefetchAtlases;
};

// Draws the game's retained UI into ImGui draw lists (the background list, under ImGui's own
// windows, which only the debug panel and console use): rectangles, rounded panels, sprites from
// atlases with fill and grey, and text with outline and shadow. Every call is in drawable pixels
// and goes between BeginFrame and EndFrame. Owns the ImGui context and its SDL and OpenGL back ends.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Starts ImGui on the window's GL context and bakes the fonts. False on failure (logged).
    bool Init(Window& window, const UiOptions& options);
    // Lets ImGui's own widgets see input (the window's raw event hook calls this).
    void ProcessEvent(const SDL_Event& event);

    void BeginFrame();
    // Closes the frame's draw lists; RenderDrawData then draws them (and may again, for a screenshot).
    void EndFrame();
    void RenderDrawData();
    bool InFrame() const { return inFrame_; }

    // --- shapes
    void FillRect(const UiRect& rect, const glm::vec4& colour, float rounding = 0.0f);
    void FillRectGradient(const UiRect& rect, const glm::vec4& top, const glm::vec4& bottom);
    void StrokeRect(const UiRect& rect, const glm::vec4& colour, float thickness, float rounding = 0.0f);
    void FillCircle(const glm::vec2& centre, float radius, const glm::vec4& colour);
    void Line(const glm::vec2& a, const glm::vec2& b, const glm::vec4& colour, float thickness);

    // --- images
    void DrawImage(const Texture& texture, const UiRect& rect, const glm::vec2& uv0, const glm::vec2& uv1,
                   const ImageStyle& style = {});
    void DrawSprite(const SpriteAtlas& atlas, const Sprite& sprite, const UiRect& rect,
                    const ImageStyle& style = {});
    // By name; false (and one error in the log per missing name) when the atlas lacks it.
    bool DrawSprite(const SpriteAtlas& atlas, std::string_view sprite, const UiRect& rect,
                    const ImageStyle& style = {});

    // --- text
    TextBlock LayoutText(std::string_view text, const TextStyle& style, float maxWidth,
                         float maxHeight = 0.0f);
    glm::vec2 MeasureText(std::string_view text, const TextStyle& style, float maxWidth = 0.0f);
    // Lays out and draws `text` inside `box`, aligned as the style says.
    void DrawText(std::string_view text, const UiRect& box, const TextStyle& style);
    void DrawTextBlock(const TextBlock& block, const UiRect& box, const TextStyle& style);

    // --- clipping (scroll views, masks) and transforms (rotation, scale about a pivot)
    void PushClip(const UiRect& rect);
    void PopClip();
    // Everything drawn after Mark() can be turned and scaled by TransformSince().
    int Mark() const;
    void TransformSince(int mark, const glm::vec2& pivot, float radians,
                        const glm::vec2& scale = glm::vec2(1.0f));

    // --- assets
    // Loads (once) and returns the atlas `name` from the atlas directory; nullptr on failure.
    const SpriteAtlas* LoadAtlas(const std::string& name);
    // Starts reading and decoding the atlas on a worker thread, so that the LoadAtlas of the
    // first frame finds it ready instead of decoding it then. Needs no GL: the renderer starts
    // the options' prefetchAtlases before it opens the window.
    void PrefetchAtlas(const std::string& name);
    void PrefetchAtlases(const UiOptions& options);
    // A single picture file, loaded once; nullptr on failure.
    const Texture* LoadTexture(const std::string& path);
    FontLibrary& Fonts() {
        EnsureFonts();
        return *fonts_;
    }
    // Text the UI is about to show (a language's table): before the first frame it joins the
    // first bake; later its new characters are baked at the next rebuild.
    void AddFontCorpus(std::string_view utf8);
    // Whether the language shown is written in CJK script (see FontLibrary::SetBoldCjk).
    void SetCjkScript(bool cjk) {
        if (fonts_) fonts_->SetBoldCjk(cjk);
    }
    void SetAtlasDirectory(const std::string& directory) { options_.atlasDirectory = directory; }
    // Text outlines in one pass (UiOutlineShader: one quad a glyph) or as a copy of the text per
    // offset of the ring. A software renderer draws the copies faster and keeps less: it takes
    // the copies' plain textured quads on its fast path, and keeps a copy of its whole state for
    // each switch of program, two per outlined run (measured on llvmpipe: the building-panels
    // tour's peak +6 MB and no faster frame in one pass). Same picture either way.
    void SetOutlinesInOnePass(bool onePass) { outlinesInOnePass_ = onePass; }

    // The screen size the UI is drawn at.
    glm::vec2 ScreenSize() const;
    // True while ImGui's own windows (debug panel, console) want the pointer or the keyboard.
    bool WantsPointer() const;
    bool WantsKeyboard() const;

private:
    ImDrawList* List() const;
    void DrawSliced(const SpriteTexels& texels, const Sprite& sprite, const UiRect& rect,
                    const ImageStyle& style);
    void DrawFilled(unsigned textureId, const UiRect& rect, const glm::vec2& uv0, const glm::vec2& uv1,
                    const FillSpec& fill, unsigned colour);
    void GreyImages(bool grey);
    // One run of text at `at`: its shadow, outline and fill.
    void DrawRun(const TextRun& run, glm::vec2 at, const TextStyle& style);
    // The run's fill; the index of its first vertex (the glyphs' quads follow, four vertices each).
    int DrawFill(const TextRun& run, glm::vec2 at, unsigned colour);
    void RebuildFonts();
    void AddNewGlyphs();
    void UploadFontTexture();
    // The fonts are baked on first use (normally the first frame), so that the caller can name
    // the texts to bake after opening the window.
    void EnsureFonts();

    Window* window_ = nullptr;
    ImGuiContext* context_ = nullptr;
    bool sdlBackend_ = false, glBackend_ = false;
    bool inFrame_ = false;
    bool hasDrawData_ = false;
    UiGreyShader greyShader_;
    bool greyImages_ = false; // the grey shader is on at the end of the frame's command list
    UiOutlineShader outlines_;
    bool outlinesInOnePass_ = true;
    UiOptions options_;
    std::unique_ptr<FontLibrary> fonts_;
    double lastFontBuild_ = -1.0;
    double firstFontBuild_ = -1.0;
    bool unusedSizesChecked_ = false;
    unsigned fontTexture_ = 0; // one channel: glyph coverage
    glm::vec2 fontTexelSize_{0.0f};
    bool fontsBaked_ = false;
    std::map<std::string, std::unique_ptr<SpriteAtlas>> atlases_;
    std::map<std::string, std::future<SpriteAtlas::Files>> prefetched_;
    std::map<std::string, std::unique_ptr<Texture>> textures_;
    std::vector<std::string> failedAssets_;
};

} // namespace Quillon::Platform
