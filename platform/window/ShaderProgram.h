#pragma once
// One linked GLSL program. Construction compiles and links (throws
// std::runtime_error with the driver's log on failure); uniform locations are
// looked up once by name and cached.
#include <GL/glcorearb.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class ShaderProgram {
public:
    ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    // -1 when the program has no such active uniform (setting it is then a no-op).
    GLint Uniform(const char* uniformName);

    void Set(const char* uniformName, int value);
    void Set(const char* uniformName, float value);
    void Set(const char* uniformName, float x, float y);
    void Set(const char* uniformName, float x, float y, float z);
    void Set(const char* uniformName, float x, float y, float z, float w);
    // Column-major 4x4 matrix.
    void SetMatrix(const char* uniformName, const float* columnMajor16);

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace platform
