/*
 * Compiles two shader bodies behind the context's GLSL header, links them, and tabulates the
 * active uniforms. The constructor also fixes a texture unit for each sampler it recognises. After
 * that, setters look a location up by name and write to whichever program is in use, so Use() has
 * to come first.
 */
#include "engine/render/GlProgram.h"

#include "engine/render/Gl.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/GlslDialect.h"

namespace bw {

namespace {

std::string ShaderLog(GLuint shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the closing null, and may be 0 when there is no log; the buffer keeps at
  // least one byte.
  std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  // Going through c_str() cuts the string at the first null, so the terminator does not end up in
  // the message.
  return log.c_str();
}

std::string ProgramLog(GLuint program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<size_t>(length > 1 ? length : 1), '\0');
  glGetProgramInfoLog(program, length, nullptr, log.data());
  return log.c_str();
}

// Returns 0 on failure, with the stage and the driver's log in error and the shader object already
// deleted.
GLuint Compile(GLenum type, const std::string& source, std::string& error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = (type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Only these two types get a texture unit in the constructor; a shader using another sampler type
// needs it added here.
bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW; }

}  // namespace

GlProgram::GlProgram(const std::string& vertexBody, const std::string& fragmentBody) {
  GLuint vs = Compile(GL_VERTEX_SHADER, GlslDialect::Header(ShaderStage::Vertex) + vertexBody, error_);
  if (!vs) return;
  // The vertex shader already exists here, so a failed fragment shader must release it before
  // returning.
  GLuint fs = Compile(GL_FRAGMENT_SHADER, GlslDialect::Header(ShaderStage::Fragment) + fragmentBody, error_);
  if (!fs) {
    glDeleteShader(vs);
    return;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // Attached shaders are only marked for deletion and go away with the program, so this serves
  // both the linked and the failed case.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error_ = "link: " + ProgramLog(program);
    glDeleteProgram(program);
    return;
  }
  // Set only after a successful link, which is what makes valid() true; the earlier returns leave
  // it 0.
  id_ = program;

  GLint count = 0, maxName = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(program, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxName);
  std::vector<char> name(static_cast<size_t>(maxName > 0 ? maxName : 1));
  // glUniform1i below acts on the program in use. The program stays in use when the constructor
  // ends.
  glUseProgram(program);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size,
                       &type, name.data());
    std::string n(name.data(), static_cast<size_t>(length));
    GLint location = glGetUniformLocation(program, n.c_str());
    if (location < 0) continue;  // a member of a uniform block
    // GL reports an array as "name[0]", and that is the key it is stored under.
    locations_.emplace(n, location);
    if (IsSampler(type)) {
      // Units follow the order GL lists the uniforms in: a sampler, a float and another sampler
      // give units 0 and 1. The assignment is stored in the program, so drawing only has to bind
      // textures to these units.
      samplerUnits_.emplace(n, nextUnit);
      glUniform1i(location, nextUnit++);
    }
  }
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept
    : id_(other.id_),
      error_(std::move(other.error_)),
      locations_(std::move(other.locations_)),
      samplerUnits_(std::move(other.samplerUnits_)) {
  // The destructor skips id 0, so the program is deleted once, by its new owner.
  other.id_ = 0;
}

void GlProgram::Use() const { glUseProgram(id_); }

int GlProgram::Location(std::string_view uniform) const {
  auto it = locations_.find(uniform);
  return it == locations_.end() ? -1 : it->second;
}

int GlProgram::SamplerUnit(std::string_view uniform) const {
  auto it = samplerUnits_.find(uniform);
  return it == samplerUnits_.end() ? -1 : it->second;
}

// The location comes from this program's table, but glUniform writes to the program in use; if
// that is another one, the value goes astray.
void GlProgram::Set(std::string_view u, float v) const {
  if (int l = Location(u); l >= 0) glUniform1f(l, v);
}
void GlProgram::Set(std::string_view u, const glm::vec2& v) const {
  if (int l = Location(u); l >= 0) glUniform2fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view u, const glm::vec3& v) const {
  if (int l = Location(u); l >= 0) glUniform3fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view u, const glm::vec4& v) const {
  if (int l = Location(u); l >= 0) glUniform4fv(l, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view u, const glm::mat4& m) const {
  // GL_FALSE means no transpose: glm already stores matrices by column, as GL expects.
  if (int l = Location(u); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace bw
