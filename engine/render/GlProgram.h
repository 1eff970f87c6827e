#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>

namespace bw {

// A linked vertex + fragment program. Owns the GL object; needs the context it was made in to be
// current whenever it is used or destroyed. Uniform locations are read once after linking, and
// every sampler gets its own texture unit then, in declaration order.
class GlProgram {
 public:
  // Sources without the #version line. On failure valid() is false and error() holds the log.
  GlProgram(const std::string& vertexBody, const std::string& fragmentBody);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&&) = delete;
  GlProgram(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  const std::string& error() const { return error_; }
  unsigned int id() const { return id_; }
  void Use() const;

  bool Has(std::string_view uniform) const { return locations_.count(uniform) > 0; }
  // The texture unit of a sampler uniform, or -1.
  int SamplerUnit(std::string_view uniform) const;

  // Setters ignore uniforms the program does not use (the compiler may drop unused ones).
  void Set(std::string_view uniform, float v) const;
  void Set(std::string_view uniform, const glm::vec2& v) const;
  void Set(std::string_view uniform, const glm::vec3& v) const;
  void Set(std::string_view uniform, const glm::vec4& v) const;
  void Set(std::string_view uniform, const glm::mat4& m) const;

 private:
  int Location(std::string_view uniform) const;

  unsigned int id_ = 0;
  std::string error_;
  std::map<std::string, int, std::less<>> locations_;
  std::map<std::string, int, std::less<>> samplerUnits_;
};

}  // namespace bw
