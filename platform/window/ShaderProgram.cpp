/*
 * Builds a GLSL program from a vertex and a fragment source and sets its uniforms by name. The
 * constructor compiles both stages and links them; on failure it releases the GL objects it made
 * before the exception leaves. Each setter goes through Uniform, which asks the driver once per
 * name and then answers from its cache. The glUniform calls act on the program in use, so Use must
 * come before Set or SetMatrix.
 */
#include "platform/window/ShaderProgram.h"

#include "platform/window/GL.h"

#include <stdexcept>

namespace platform {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The driver reports 0 when there is no log, and the buffer then still gets one character.
    // Otherwise the length already counts the closing zero.
    std::string log(size_t(length > 0 ? length : 1), '\0');
    gl::GetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

std::string ProgramLog(GLuint program) {
    GLint length = 0;
    gl::GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(size_t(length > 0 ? length : 1), '\0');
    gl::GetProgramInfoLog(program, length, nullptr, log.data());
    return log;
}

GLuint Compile(std::string_view name, GLenum stage, const char* source) {
    GLuint shader = gl::CreateShader(stage);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = ShaderLog(shader);
        gl::DeleteShader(shader);
        throw std::runtime_error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the vertex shader has to be
        // released here; the link failure below deletes the program for the same reason.
        gl::DeleteShader(vertex);
        throw;
    }
    program_ = gl::CreateProgram();
    gl::AttachShader(program_, vertex);
    gl::AttachShader(program_, fragment);
    gl::LinkProgram(program_);
    // A shader still attached is only marked for deletion, so both live on until the program is
    // deleted.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl::GetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string log = ProgramLog(program_);
        gl::DeleteProgram(program_);
        throw std::runtime_error(std::string(name) + " program: " + log);
    }
}

ShaderProgram::~ShaderProgram() { gl::DeleteProgram(program_); }

void ShaderProgram::Use() const { gl::UseProgram(program_); }

GLint ShaderProgram::Uniform(const char* uniformName) {
    auto it = uniforms_.find(uniformName);
    if (it != uniforms_.end()) return it->second;
    GLint location = gl::GetUniformLocation(program_, uniformName);
    // A missing uniform's -1 is cached too, so it also costs one query only.
    uniforms_.emplace(uniformName, location);
    return location;
}

void ShaderProgram::Set(const char* uniformName, int value) { gl::Uniform1i(Uniform(uniformName), value); }
void ShaderProgram::Set(const char* uniformName, float value) { gl::Uniform1f(Uniform(uniformName), value); }
void ShaderProgram::Set(const char* uniformName, float x, float y) { gl::Uniform2f(Uniform(uniformName), x, y); }
void ShaderProgram::Set(const char* uniformName, float x, float y, float z) {
    gl::Uniform3f(Uniform(uniformName), x, y, z);
}
void ShaderProgram::Set(const char* uniformName, float x, float y, float z, float w) {
    gl::Uniform4f(Uniform(uniformName), x, y, z, w);
}
void ShaderProgram::SetMatrix(const char* uniformName, const float* columnMajor16) {
    // GL_FALSE means no transpose, as the values already come in GL's column order.
    gl::UniformMatrix4fv(Uniform(uniformName), 1, GL_FALSE, columnMajor16);
}

}  // namespace platform
