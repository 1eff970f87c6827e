#include "content/generators/DefaultMaterials.h"

#include <cstdio>

#include "content/visuals/StandardMaterial.h"
#include "engine/core/Resources.h"
#include "engine/core/Texture.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

namespace {

struct Recipe {
  const char* name;
  const char* texture;
  Color color;
  float gloss;
};

Recipe RecipeOf(DefaultMaterials::Kind kind) {
  using Kind = DefaultMaterials::Kind;
  switch (kind) {
    case Kind::Grass: return {"Grass", "Grass", Color::white(), 0.f};
    case Kind::Road: return {"Road", "Road", Color::white(), 0.05f};
    case Kind::Bark: return {"Bark", "Bark", Color::white(), 0.f};
    case Kind::Needles: return {"Needles", "Needles", Color::white(), 0.f};
    case Kind::Leaves: return {"Leaves", "Needles", Color(1.15f, 1.3f, 0.95f), 0.f};
    case Kind::Stone: return {"Stone", "Stone", Color::white(), 0.1f};
  }
  return {"Grass", "Grass", Color::white(), 0.f};
}

}  // namespace

std::shared_ptr<Material> DefaultMaterials::Get(ReadContext& ctx, Kind kind) {
  const Recipe r = RecipeOf(kind);
  const std::string key = std::string("default material:") + r.name;
  Resources& resources = ctx.resources();
  if (auto kept = resources.Cached<Material>(key)) return kept;
  auto material = StandardMaterial(r.name, r.color, r.gloss);
  // Through the registry, so the texture is the one data asking for {"generate": name} gets.
  material->SetMainTexture(ctx.types().MakeResource<Texture>(Json{{"generate", r.texture}}, ctx));
  resources.Keep(key, material);
  return material;
}

std::shared_ptr<Material> DefaultMaterials::Plain(ReadContext& ctx, const std::string& name, Color color, float gloss) {
  char key[160];
  std::snprintf(key, sizeof key, "plain material:%s:%.4f:%.4f:%.4f:%.4f:%.3f", name.c_str(), color.r, color.g, color.b,
                color.a, gloss);
  Resources& resources = ctx.resources();
  if (auto kept = resources.Cached<Material>(key)) return kept;
  auto material = StandardMaterial(name, color, gloss);
  resources.Keep(key, material);
  return material;
}

}  // namespace bw::content
