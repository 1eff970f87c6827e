/*
 * Turns a kind, or a name with colour and gloss, into a JSON description and asks the type
 * registry for the material. Nothing is cached here: sharing rests on equal descriptions, so a
 * difference in gloss alone also gives a separate material.
 */
#include "content/generators/DefaultMaterials.h"

#include "engine/render/Material.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

namespace {

// The description a level would write for the material: made by the registry's material maker,
// which keeps one per world for each description.
Json Describe(const std::string& name, Color color, float gloss) {
  return Json{{"name", name}, {"color", Json::array({color.r, color.g, color.b, color.a})}, {"glossiness", gloss}};
}

Json DescriptionOf(DefaultMaterials::Kind kind) {
  using Kind = DefaultMaterials::Kind;
  auto painted = [](const char* name, const char* texture, Color color, float gloss) {
    Json j = Describe(name, color, gloss);
    j["mainTexture"] = Json{{"generate", texture}};
    return j;
  };
  switch (kind) {
    case Kind::Grass: return painted("Grass", "Grass", Color::white(), 0.f);
    case Kind::Road: return painted("Road", "Road", Color::white(), 0.05f);
    case Kind::Bark: return painted("Bark", "Bark", Color::white(), 0.f);
    case Kind::Needles: return painted("Needles", "Needles", Color::white(), 0.f);
    // Leaves draw with the Needles texture and differ by name and colour, which leans to green:
    // 1.3 against 1.15 red and 0.95 blue.
    case Kind::Leaves: return painted("Leaves", "Needles", Color(1.15f, 1.3f, 0.95f), 0.f);
    case Kind::Stone: return painted("Stone", "Stone", Color::white(), 0.1f);
  }
  // Reached only by a value outside the enumerators, such as a cast integer; it falls back to
  // grass.
  return painted("Grass", "Grass", Color::white(), 0.f);
}

}  // namespace

std::shared_ptr<Material> DefaultMaterials::Get(ReadContext& ctx, Kind kind) {
  return ctx.types().MakeResource<Material>(DescriptionOf(kind), ctx);
}

std::shared_ptr<Material> DefaultMaterials::Plain(ReadContext& ctx, const std::string& name, Color color, float gloss) {
  return ctx.types().MakeResource<Material>(Describe(name, color, gloss), ctx);
}

}  // namespace bw::content
