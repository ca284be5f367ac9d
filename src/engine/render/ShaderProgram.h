#pragma once
// A compiled and linked GLSL ES 3.00 program with its uniform locations looked up once by name.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Math.h"

namespace dusk {

class ShaderProgram {
 public:
  /// Compiles both stages with `defines` ("#define X\n" lines) after the version line; Valid() tells.
  ShaderProgram(std::string_view vertex, std::string_view fragment, std::string_view defines, std::string* error);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool Valid() const { return program_ != 0; }
  /// The GL name, handed out in the order programs are made: an order of programs that is the same every run.
  uint32_t Id() const { return program_; }
  void Use() const;
  /// Location of a uniform, -1 when the program has none of that name.
  int Uniform(const std::string& name) const;

  void Set(int location, float v) const;
  void Set(int location, Vec2 v) const;
  void Set(int location, Vec3 v) const;
  void Set(int location, Vec4 v) const;
  void Set(int location, const Mat3& m) const;
  void Set(int location, const Mat4& m) const;
  void SetArray(int location, const Mat4* m, int count) const;
  void SetArray(int location, const Vec4* v, int count) const;
  void SetInt(int location, int v) const;

  /// The pass whose camera and lighting uniforms were last written, so each program gets them once a pass.
  uint64_t passStamp = 0;

 private:
  uint32_t program_ = 0;
  mutable std::unordered_map<std::string, int> locations_;
};

}  // namespace dusk
