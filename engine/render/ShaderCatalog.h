#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace bw {

// One of the engine's built-in surface shaders: its properties with their defaults and its GLSL.
// The sources carry no #version line; the GL layer adds the one the context speaks.
struct ShaderInfo {
  std::string name;
  bool alwaysBlended = false;   // water, particles
  bool fadesWithAlpha = false;  // blended only when _Color's alpha is below one
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, Color>> colors;
  std::vector<std::string> textures;
  // Float properties any of which, above 0, makes a material shine: only then are highlights
  // compiled into its program.
  std::vector<std::string> glossFrom;
  std::string vertexSource;
  std::string fragmentSource;

  bool Declares(std::string_view property) const;
};

// The built-in shaders by name: "Standard", "Blend 2 Textures", "Snow", "Particles/Unlit",
// "Water". All are lit per pixel by the sun (except the particles) and take the scene's fog.
class ShaderCatalog {
 public:
  static const ShaderInfo* Find(std::string_view name);
  // Unknown names draw as Standard rather than not at all.
  static const ShaderInfo& FindOrStandard(std::string_view name);
  static const std::vector<ShaderInfo>& All();
};

}  // namespace bw
