/*
 * Holds property values in maps keyed by name and fills the gaps from the shader the material
 * names. The constructor and SetShader both store the name first and then run AddDefaults, which
 * looks the shader up by that name. Getters fall back to a fixed value when a name is absent,
 * while setters create the entry whether or not the shader declares it.
 */
#include "engine/render/Material.h"

#include "engine/render/ShaderCatalog.h"

namespace bw {

Material::Material(std::string shaderName) : shaderName_(std::move(shaderName)) { AddDefaults(); }

const ShaderInfo& Material::shader() const { return ShaderCatalog::FindOrStandard(shaderName_); }

void Material::SetShader(std::string shaderName) {
  shaderName_ = std::move(shaderName);
  AddDefaults();
}

void Material::AddDefaults() {
  const ShaderInfo& s = shader();
  // emplace does nothing when the key exists, which is what keeps earlier values across a shader
  // change.
  for (const auto& [n, v] : s.floats) floats_.emplace(n, v);
  for (const auto& [n, v] : s.colors) colors_.emplace(n, v);
  for (const auto& n : s.textures) textures_.emplace(n, TextureSlot{});
}

bool Material::HasProperty(std::string_view property) const { return shader().Declares(property); }

float Material::GetFloat(std::string_view property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.f : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
}

Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetColor(std::string_view property, Color value) {
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), value);
  else
    it->second = value;
}

// Creates a missing slot with no texture, offset 0, 0 and scale 1, 1, so setting one part first
// leaves the others at their defaults.
Material::TextureSlot& Material::Slot(std::string_view property) {
  auto it = textures_.find(property);
  if (it == textures_.end()) it = textures_.emplace(std::string(property), TextureSlot{}).first;
  return it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  Slot(property).texture = std::move(texture);
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? Vector2{0, 0} : it->second.offset;
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) { Slot(property).offset = offset; }

Vector2 Material::GetTextureScale(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? Vector2{1, 1} : it->second.scale;
}

void Material::SetTextureScale(std::string_view property, Vector2 scale) { Slot(property).scale = scale; }

bool Material::transparent() const {
  const ShaderInfo& s = shader();
  // Alpha counts only for shaders that fade with it: at alpha 0.5 such a shader is blended, while
  // another stays opaque unless it is always blended.
  return s.alwaysBlended || (s.fadesWithAlpha && color().a < 1.f);
}

}  // namespace bw
