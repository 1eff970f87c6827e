#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace bw {

struct ShaderInfo;

// A shader and the values of its named properties: floats ("_Blend", "_SnowAmount"), colours
// ("_Color"), textures ("_MainTex") with their offset and scale. Shared between renderers through
// shared_ptr; MeshRenderer::material() hands out a renderer's own copy.
class Material {
 public:
  explicit Material(std::string shaderName = "Standard");
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;

  const std::string& shaderName() const { return shaderName_; }
  // The shader it draws with: Standard when the name is unknown.
  const ShaderInfo& shader() const;
  // Properties the new shader declares and this material lacks get the shader's defaults; values
  // already set are kept, so switching back and forth loses nothing.
  void SetShader(std::string shaderName);

  // True when the shader declares the property. Values set under other names are kept and read
  // back, but no shader sees them.
  bool HasProperty(std::string_view property) const;

  float GetFloat(std::string_view property) const;  // 0 when unset
  void SetFloat(std::string_view property, float value);
  Color GetColor(std::string_view property) const;  // white when unset
  void SetColor(std::string_view property, Color value);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  // Offset and scale of a texture's coordinates (scrolling water, tiled ground).
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);
  Vector2 GetTextureScale(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vector2 scale);

  // The usual shorthands: "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(Vector2 offset) { SetTextureOffset("_MainTex", offset); }

  // Drawn after the opaque scene, blended and sorted back to front: water and particles always,
  // Standard while its colour is faded (alpha below one).
  bool transparent() const;

  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
  const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

 private:
  void AddDefaults();
  TextureSlot& Slot(std::string_view property);

  std::string shaderName_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace bw
