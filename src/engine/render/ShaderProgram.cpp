/*
 * Builds a GL program from two shader sources and sets its uniforms. The constructor compiles and
 * links, and stores the program name only after both succeed, so a failure leaves program_ at 0
 * and puts the log in the caller's error string. Callers then look up locations with Uniform, make
 * the program current with Use, and write values through the setters.
 */
#include "engine/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

namespace dusk {
namespace {

// Returns the shader name, which the caller must delete, or 0 with the stage and log in `error` if
// that is non-null. On success `error` is left untouched.
GLuint Compile(GLenum stage, std::string_view source, std::string_view defines, std::string* error) {
  // The version line must come first; the defines go right after it.
  const size_t lineEnd = source.find('\n') + 1;
  const std::string text =
      std::string(source.substr(0, lineEnd)) + std::string(defines) + std::string(source.substr(lineEnd));
  GLuint shader = glCreateShader(stage);
  const char* pointer = text.c_str();
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  if (error != nullptr) *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view defines,
                             std::string* error) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines, error);
  // The fragment stage is skipped after a vertex failure, so the first error isn't overwritten.
  GLuint fs = vs != 0 ? Compile(GL_FRAGMENT_SHADER, fragment, defines, error) : 0;
  if (fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    return;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only flagged here; GL frees them once the program itself is deleted,
  // including on the link failure path.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    if (error != nullptr) *error = std::string("link: ") + log;
    glDeleteProgram(program);
    return;
  }
  program_ = program;
}

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

void ShaderProgram::Use() const { glUseProgram(program_); }

// Misses are cached too, so a name that yields -1 asks GL only once.
int ShaderProgram::Uniform(const std::string& name) const {
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  const int location = glGetUniformLocation(program_, name.c_str());
  locations_.emplace(name, location);
  return location;
}

// The setters write to whichever program is current, not necessarily this one, so Use must come
// first. GL silently ignores location -1, so absent uniforms need no check.
void ShaderProgram::Set(int location, float v) const { glUniform1f(location, v); }
void ShaderProgram::Set(int location, Vec2 v) const { glUniform2f(location, v.x, v.y); }
void ShaderProgram::Set(int location, Vec3 v) const { glUniform3f(location, v.x, v.y, v.z); }
void ShaderProgram::Set(int location, Vec4 v) const { glUniform4f(location, v.x, v.y, v.z, v.w); }
void ShaderProgram::Set(int location, const Mat3& m) const {
  // GL_FALSE means no transpose: glm already stores matrices by column, as GL expects.
  glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(int location, const Mat4& m) const {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(m));
}
// Reads `count` consecutive matrices starting at m[0], so `m` must point to at least that many.
void ShaderProgram::SetArray(int location, const Mat4* m, int count) const {
  glUniformMatrix4fv(location, count, GL_FALSE, glm::value_ptr(m[0]));
}
void ShaderProgram::SetArray(int location, const Vec4* v, int count) const {
  glUniform4fv(location, count, glm::value_ptr(v[0]));
}
void ShaderProgram::SetInt(int location, int v) const { glUniform1i(location, v); }

}  // namespace dusk
