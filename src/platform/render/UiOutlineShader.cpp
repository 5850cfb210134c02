#include "platform/render/UiOutlineShader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <imgui.h>

#include "platform/render/GlHeaders.h"
#include "platform/render/RenderLog.h"

namespace Quillon::Platform {

namespace {

// The glyph's quad as ImGui wrote it (corners top-left, top-right, bottom-right, bottom-left),
// read once per instance; the strip's four vertices are its corners, moved out by the reach.
// A glyph drawn upright at its baked size on whole pixels with a ring of whole texels samples
// only texel centres, where reading the nearest texel is the filtered value: Frag_Whole says so.
constexpr const char* kVertex = R"(
uniform mat4 Projection;
uniform vec2 TexelSize;
uniform vec2 Reach;
uniform bool WholeTaps;
in vec2 TopLeft;
in vec2 TopRight;
in vec2 BottomLeft;
in vec2 UvTopLeft;
in vec2 UvBottomRight;
out vec2 Frag_UV;
flat out vec4 Frag_Glyph;
flat out int Frag_Whole;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vec2 span = UvBottomRight - UvTopLeft;
    vec2 grow = Reach * TexelSize / max(span, TexelSize * 0.001);
    vec2 t = mix(-grow, vec2(1.0) + grow, corner);
    vec2 across = TopRight - TopLeft, down = BottomLeft - TopLeft;
    vec2 position = TopLeft + across * t.x + down * t.y;
    Frag_UV = UvTopLeft + span * t;
    Frag_Glyph = vec4(UvTopLeft, UvBottomRight);
    vec2 offGrid = abs(TopLeft - floor(TopLeft + 0.5)) + abs(vec2(across.x, down.y) - span / TexelSize);
    Frag_Whole = WholeTaps && across.y == 0.0 && down.x == 0.0 && max(offGrid.x, offGrid.y) < 0.001 ? 1 : 0;
    gl_Position = Projection * vec4(position, 0.0, 1.0);
}
)";

// A copy of the glyph drawn at offset d covers this pixel with the glyph's coverage at uv - d,
// inside the glyph's own rectangle only (its neighbours in the atlas are not part of it). The
// copies are one colour, so blending them one over another leaves 1 - prod(1 - a * coverage):
// the same sum, worked out here in one fragment. Where an opaque fill will cover the pixel
// whole, none of it shows and the taps are skipped.
constexpr const char* kFragment = R"(
uniform sampler2D Texture;
uniform vec2 TexelSize;
uniform vec4 Colour;
uniform vec2 Taps[16];
uniform int TapCount;
uniform bool FillCovers;
in vec2 Frag_UV;
flat in vec4 Frag_Glyph;
flat in int Frag_Whole;
out vec4 Out_Color;
float Coverage(vec2 uv) {
    bool inside = all(greaterThanEqual(uv, Frag_Glyph.xy)) && all(lessThan(uv, Frag_Glyph.zw));
    if (!inside) return 0.0;
    if (Frag_Whole != 0) return texelFetch(Texture, ivec2(uv * vec2(textureSize(Texture, 0))), 0).a;
    return texture(Texture, uv).a;
}
void main() {
    if (FillCovers && Coverage(Frag_UV) >= 1.0) discard;
    float clear = 1.0;
    for (int i = 0; i < TapCount; ++i)
        clear *= 1.0 - Colour.a * Coverage(Frag_UV - Taps[i] * TexelSize);
    if (clear >= 1.0) discard;
    Out_Color = vec4(Colour.rgb, 1.0 - clear);
}
)";

enum Input : int { kTopLeft, kTopRight, kBottomLeft, kUvTopLeft, kUvBottomRight, kInputs };

// ImGui puts text on whole pixels by truncating its position.
float Snap(float v) {
    return static_cast<float>(static_cast<int>(v));
}

} // namespace

int OutlineRing(float width, glm::vec2 at, std::array<glm::vec2, OutlinePass::kMaxTaps>& offsets) {
    if (!(width > 0.0f)) return 0;
    const int steps = width > 2.0f ? 16 : 8;
    const glm::vec2 snapped(Snap(at.x), Snap(at.y));
    for (int i = 0; i < steps; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(steps);
        const glm::vec2 copy = at + glm::vec2(std::cos(a) * width, std::sin(a) * width);
        offsets[static_cast<std::size_t>(i)] = glm::vec2(Snap(copy.x), Snap(copy.y)) - snapped;
    }
    return steps;
}

UiOutlineShader::~UiOutlineShader() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool UiOutlineShader::Ready() {
    if (program_.Valid()) return true;
    if (broken_) return false;
    const std::vector<ShaderProgram::Attribute> inputs{{"TopLeft", kTopLeft},
                                                       {"TopRight", kTopRight},
                                                       {"BottomLeft", kBottomLeft},
                                                       {"UvTopLeft", kUvTopLeft},
                                                       {"UvBottomRight", kUvBottomRight}};
    if (!program_.Build("text outline", kVertex, kFragment, inputs)) {
        RenderLog::Error(
            "render: text outlines are drawn as copies of the text: their shader could not be built");
        broken_ = true;
        return false;
    }
    projection_ = program_.Uniform("Projection");
    texture_ = program_.Uniform("Texture");
    texelSize_ = program_.Uniform("TexelSize");
    reach_ = program_.Uniform("Reach");
    colour_ = program_.Uniform("Colour");
    taps_ = program_.Uniform("Taps");
    tapCount_ = program_.Uniform("TapCount");
    wholeTaps_ = program_.Uniform("WholeTaps");
    fillCovers_ = program_.Uniform("FillCovers");

    GLint previous = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previous);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    for (GLuint input = 0; input < kInputs; ++input) {
        glEnableVertexAttribArray(input);
        glVertexAttribDivisor(input, 1);
    }
    glBindVertexArray(static_cast<GLuint>(previous));
    return true;
}

OutlinePass& UiOutlineShader::Add(ImDrawList* list) {
    OutlinePass& pass = passes_.emplace_back();
    pass.owner = this;
    list->AddCallback(&UiOutlineShader::Draw, &pass);
    return pass;
}

void UiOutlineShader::Draw(const ImDrawList*, const ImDrawCmd* command) {
    const auto* pass = static_cast<const OutlinePass*>(command->UserCallbackData);
    if (pass && pass->owner && pass->glyphs > 0 && pass->tapCount > 0) pass->owner->DrawPass(*pass, *command);
}

// Runs inside ImGui's draw: its program, vertex array and vertex buffer (holding this list's
// vertices) are bound, and are left as they were found.
void UiOutlineShader::DrawPass(const OutlinePass& pass, const ImDrawCmd& command) {
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data || !program_.Valid()) return;
    // A callback gets no scissor of its own: set the command's clip as ImGui does for a draw.
    const ImVec2 off = data->DisplayPos, scale = data->FramebufferScale;
    const int framebufferHeight = static_cast<int>(data->DisplaySize.y * scale.y);
    const ImVec2 clipMin((command.ClipRect.x - off.x) * scale.x, (command.ClipRect.y - off.y) * scale.y);
    const ImVec2 clipMax((command.ClipRect.z - off.x) * scale.x, (command.ClipRect.w - off.y) * scale.y);
    if (clipMax.x <= clipMin.x || clipMax.y <= clipMin.y) return;
    glScissor(static_cast<int>(clipMin.x), static_cast<int>(framebufferHeight - clipMax.y),
              static_cast<int>(clipMax.x - clipMin.x), static_cast<int>(clipMax.y - clipMin.y));

    GLint uiProgram = 0, uiVertexArray = 0, vertexBuffer = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &uiProgram);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &uiVertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &vertexBuffer);

    const float l = off.x, r = off.x + data->DisplaySize.x, t = off.y, b = off.y + data->DisplaySize.y;
    const float projection[16] = {
        2.0f / (r - l),    0, 0,   0, 0, 2.0f / (t - b), 0, 0, 0, 0, -1.0f, 0, (r + l) / (l - r),
        (t + b) / (b - t), 0, 1.0f};
    program_.Use();
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection);
    glUniform1i(texture_, 0);
    glUniform2f(texelSize_, pass.texelSize.x, pass.texelSize.y);
    glUniform2f(reach_, pass.reach.x, pass.reach.y);
    glUniform4f(colour_, pass.colour.r, pass.colour.g, pass.colour.b, pass.colour.a);
    glUniform2fv(taps_, pass.tapCount, &pass.taps[0].x);
    glUniform1i(tapCount_, pass.tapCount);
    glUniform1i(wholeTaps_, pass.wholeTaps ? 1 : 0);
    glUniform1i(fillCovers_, pass.fillCovers ? 1 : 0);

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(vertexBuffer));
    constexpr std::size_t vertex = sizeof(ImDrawVert);
    const std::size_t first = static_cast<std::size_t>(pass.firstVertex) * vertex;
    const auto point = [&](Input input, std::size_t corner, std::size_t field) {
        glVertexAttribPointer(input, 2, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(4 * vertex),
                              reinterpret_cast<const void*>(first + corner * vertex + field));
    };
    point(kTopLeft, 0, offsetof(ImDrawVert, pos));
    point(kTopRight, 1, offsetof(ImDrawVert, pos));
    point(kBottomLeft, 3, offsetof(ImDrawVert, pos));
    point(kUvTopLeft, 0, offsetof(ImDrawVert, uv));
    point(kUvBottomRight, 2, offsetof(ImDrawVert, uv));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, pass.texture);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, pass.glyphs);

    glBindVertexArray(static_cast<GLuint>(uiVertexArray));
    glUseProgram(static_cast<GLuint>(uiProgram));
}

} // namespace Quillon::Platform
