/*
 * Builds GLSL programs from header-less sources and sets their uniforms. Build compiles both
 * stages, links them and only then replaces the program held, so a failed rebuild leaves the
 * earlier one usable. Set writes to whichever program is current, so Use must come first.
 * Everything here, the destructor included, needs a current GL context.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/render/RenderLog.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/GlHeaders.h"

namespace Quillon::Platform {

namespace {

#ifdef QUILLON_GLES
constexpr const char* kHeader = "#version 300 es\nprecision highp float;\n";
#else
constexpr const char* kHeader = "#version 330 core\n";
#endif

GLuint Compile(std::string_view name, GLenum stage, std::string_view body) {
    const std::string source = std::string(kHeader) + std::string(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        RenderLog::Error("render: {} {} shader does not compile: {}", name,
                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource, const std::vector<Attribute>& attributes) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before either is checked, so one run logs the errors of both. GL
    // names are never 0 when valid, so 0 marks the failed one.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    for (const auto& [attribute, location] : attributes) {
        // A binding takes effect only at the next link, hence its place before glLinkProgram. A
        // negative location leaves the choice to the linker.
        if (location >= 0) glBindAttribLocation(program, static_cast<GLuint>(location), attribute);
    }
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here and go with the program, so this is right
    // whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        RenderLog::Error("render: {} shader does not link: {}", name, log);
        glDeleteProgram(program);
        return false;
    }
    // Locations fetched from the replaced program need not hold for the new one, so callers must
    // look them up again after a rebuild.
    if (program_) glDeleteProgram(program_);
    program_ = program;
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

int ShaderProgram::Uniform(const char* name) const {
    // Gives -1 for a name that is not an active uniform, including one the compiler dropped as
    // unused. GL silently ignores a Set at -1.
    return glGetUniformLocation(program_, name);
}

void ShaderProgram::Set(int location, const glm::mat4& value) const {
    // GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, const glm::vec4& value) const {
    glUniform4fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, const glm::vec3& value) const {
    glUniform3fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, float value) const {
    glUniform1f(location, value);
}

} // namespace Quillon::Platform
