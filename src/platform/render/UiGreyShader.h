#pragma once

#include "platform/render/ShaderProgram.h"

struct ImDrawList;
struct ImDrawCmd;

namespace Quillon::Platform {

// How the UI draws greyed images (the "gray_mat" material) without a grey copy of any picture:
// a draw callback in the UI's command list swaps ImGui's program for this one, which is the same
// but turns each texel into its luminance, until ImGui's render state is reset. Vertex colours
// are not greyed (a greyed image keeps its tint and alpha), and white texels stay white, so text
// and shapes drawn while it is on look the same as without it.
class UiGreyShader {
public:
    // An ImDrawCallback; the command's callback data is the UiGreyShader.
    static void Begin(const ImDrawList* list, const ImDrawCmd* command);

    // False once the program failed to build (greyed images are then drawn in colour).
    bool Broken() const { return broken_; }

private:
    bool Ensure(unsigned uiProgram);

    ShaderProgram program_;
    int projection_ = -1;
    int texture_ = -1;
    bool broken_ = false;
};

} // namespace Quillon::Platform
