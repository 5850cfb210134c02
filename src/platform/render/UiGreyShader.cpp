#include "platform/render/UiGreyShader.h"

#include <imgui.h>

#include "platform/render/GlHeaders.h"
#include "platform/render/RenderLog.h"

namespace Quillon::Platform {

namespace {

// ImGui's own vertex stage, fed by its vertex layout.
constexpr const char* kVertex = R"(
uniform mat4 ProjMtx;
in vec2 Position;
in vec2 UV;
in vec4 Color;
out vec2 Frag_UV;
out vec4 Frag_Color;
void main() {
    Frag_UV = UV;
    Frag_Color = Color;
    gl_Position = ProjMtx * vec4(Position.xy, 0.0, 1.0);
}
)";

// Luminance with the broadcast weights (Rec. 601), alpha kept.
constexpr const char* kFragment = R"(
uniform sampler2D Texture;
in vec2 Frag_UV;
in vec4 Frag_Color;
out vec4 Out_Color;
void main() {
    vec4 texel = texture(Texture, Frag_UV);
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    Out_Color = Frag_Color * vec4(vec3(grey), texel.a);
}
)";

} // namespace

// Built on first use, inside the draw, because that is where ImGui's program (whose vertex
// inputs this one must share) is current.
bool UiGreyShader::Ensure(unsigned uiProgram) {
    if (program_.Valid()) return true;
    if (broken_ || uiProgram == 0) return false;
    const GLuint ui = uiProgram;
    const std::vector<ShaderProgram::Attribute> inputs{{"Position", glGetAttribLocation(ui, "Position")},
                                                       {"UV", glGetAttribLocation(ui, "UV")},
                                                       {"Color", glGetAttribLocation(ui, "Color")}};
    if (!program_.Build("grey image", kVertex, kFragment, inputs)) {
        RenderLog::Error("render: greyed images are drawn in colour: their shader could not be built");
        broken_ = true;
        return false;
    }
    projection_ = program_.Uniform("ProjMtx");
    texture_ = program_.Uniform("Texture");
    return true;
}

void UiGreyShader::Begin(const ImDrawList*, const ImDrawCmd* command) {
    auto* self = static_cast<UiGreyShader*>(command->UserCallbackData);
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    const auto ui = static_cast<GLuint>(current);
    if (!self || ui == self->program_.Id() || !self->Ensure(ui)) return;
    // The projection ImGui set up for this frame, taken from its program.
    float projection[16] = {};
    glGetUniformfv(ui, glGetUniformLocation(ui, "ProjMtx"), projection);
    self->program_.Use();
    glUniformMatrix4fv(self->projection_, 1, GL_FALSE, projection);
    glUniform1i(self->texture_, 0);
}

} // namespace Quillon::Platform
