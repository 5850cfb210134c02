#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Quillon::Platform {

// A linked GLSL program. Sources are written without a #version line: the header for desktop
// GL 3.3 core ("#version 330 core") or OpenGL ES 3.0 ("#version 300 es" with float precision)
// is put in front, so one source serves both.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // A vertex input bound to a given location before linking (to share another program's
    // vertex layout).
    using Attribute = std::pair<const char*, int>;

    // Compiles and links; false and the driver's message in the log on failure.
    bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
               const std::vector<Attribute>& attributes = {});
    bool Valid() const { return program_ != 0; }
    unsigned Id() const { return program_; }
    void Use() const;

    int Uniform(const char* name) const;
    void Set(int location, const glm::mat4& value) const;
    void Set(int location, const glm::vec4& value) const;
    void Set(int location, const glm::vec3& value) const;
    void Set(int location, float value) const;

private:
    unsigned program_ = 0;
};

} // namespace Quillon::Platform
