#pragma once

#include <array>
#include <deque>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/ShaderProgram.h"

struct ImDrawList;
struct ImDrawCmd;

namespace Quillon::Platform {

class UiOutlineShader;

// The outline of one run of text. The run's fill is drawn as ever (one quad a glyph in ImGui's
// vertex buffer); the outline is a draw callback put in front of it that reads those same quads
// as instances, grows each by the outline's reach and lets its fragments gather the glyph's
// coverage at every offset of the outline ring: one quad a glyph instead of a copy of the whole
// text per offset.
struct OutlinePass {
    static constexpr int kMaxTaps = 16;

    UiOutlineShader* owner = nullptr;
    unsigned texture = 0;                   // the font atlas the glyphs come from
    glm::vec2 texelSize{0};                 // one atlas texel in texture coordinates
    int firstVertex = 0;                    // the run's first glyph quad in the draw list's vertex buffer
    int glyphs = 0;                         // quads of four vertices from there
    glm::vec4 colour{0.0f};                 // the outline's colour, alpha included
    std::array<glm::vec2, kMaxTaps> taps{}; // offsets of the ring, in atlas texels
    int tapCount = 0;
    glm::vec2 reach{0.0f};   // the largest offset on each axis, in atlas texels
    bool wholeTaps = false;  // the offsets are whole texels (text at its baked size)
    bool fillCovers = false; // the fill drawn over the outline is opaque
};

// Where ImGui puts the copies of an outline ring around text drawn at `at`: `steps` offsets at
// `width` pixels around it, each snapped as ImGui snaps text to whole pixels. Returns how many it
// wrote (0 when there is no outline).
int OutlineRing(float width, glm::vec2 at, std::array<glm::vec2, OutlinePass::kMaxTaps>& offsets);

// The program and the per-frame list of outline passes. The program is built on first use, on
// the UI's GL context; a pass is good until the next NewFrame (a redraw of the same frame, as a
// screenshot does, draws it again).
class UiOutlineShader {
public:
    UiOutlineShader() = default;
    ~UiOutlineShader();
    UiOutlineShader(const UiOutlineShader&) = delete;
    UiOutlineShader& operator=(const UiOutlineShader&) = delete;

    // Builds the program if it is not yet; false (logged once) when it cannot be, and outlines
    // must then be drawn another way.
    bool Ready();
    void NewFrame() { passes_.clear(); }
    // Puts a pass into `list` at this point of its commands; the caller fills in its glyphs once
    // the run's fill has been written.
    OutlinePass& Add(ImDrawList* list);

    // An ImDrawCallback; the command's callback data is the OutlinePass.
    static void Draw(const ImDrawList* list, const ImDrawCmd* command);

private:
    void DrawPass(const OutlinePass& pass, const ImDrawCmd& command);

    ShaderProgram program_;
    unsigned vertexArray_ = 0;
    int projection_ = -1, texture_ = -1, texelSize_ = -1, reach_ = -1;
    int colour_ = -1, taps_ = -1, tapCount_ = -1, wholeTaps_ = -1, fillCovers_ = -1;
    bool broken_ = false;
    std::deque<OutlinePass> passes_; // a deque: the callbacks hold their addresses
};

} // namespace Quillon::Platform
