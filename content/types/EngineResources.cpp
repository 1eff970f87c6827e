/*
 * Tells the type table how to make textures, sounds, materials and fonts, from files or from
 * objects written in the data. Files are picked by extension and decoded from their bytes.
 * Materials and fonts have one reader each, used both for inline objects and for files, so a key
 * added to a reader works in both forms. Faults go to the ReadContext, whose place is changed
 * while a file or a property map is being read and put back afterwards, so that each message names
 * the right spot.
 */
#include <algorithm>

#include "content/types/EngineTypeParts.h"
#include "engine/audio/WavFile.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderCatalog.h"
#include "engine/scene/Params.h"
#include "engine/ui/Font.h"

namespace bw::content {

namespace {

// Lists the shader names for an error message, with a comma ahead of each name but the first.
std::string KnownShaders() {
  std::string names;
  for (const ShaderInfo& s : ShaderCatalog::All()) names += (names.empty() ? "" : ", ") + s.name;
  return names;
}

// A map of a material's named properties ("floats": {"_Blend": 0.2}): each value read as T and
// handed to `apply`, each fault reported under its own name.
template <class T, class Apply>
void ReadProperties(Params& p, const char* key, const ShaderInfo* shader, bool texture, Apply apply) {
  const Json& map = p.Raw(key);
  // A null map means there is nothing to apply and is no fault.
  if (map.is_null()) return;
  if (!map.is_object()) {
    p.Error(key, "expected an object of property names, got " + Brief(map));
    return;
  }
  ReadContext& ctx = p.ctx();
  // Kept so that the caller's place can be restored after the loop, which overwrites it for each
  // property. A bad "_Blend" in a material's floats is reported at "material.floats._Blend".
  const std::string field = ctx.place.field;
  for (const auto& [property, value] : map.items()) {
    ctx.place.field = p.owner() + "." + key + "." + property;
    // With no shader known, every name passes: the unknown shader has already been reported, and a
    // fault for each property would only bury that. Otherwise texture maps are checked against the
    // shader's texture list and the rest against Declares.
    const bool declared = !shader || (texture ? std::find(shader->textures.begin(), shader->textures.end(),
                                                          property) != shader->textures.end()
                                              : shader->Declares(property));
    // Fresh for each property, so nothing carries over from the one before. A value that fails to
    // read is not applied, and the loop goes on to report faults in the others.
    T v{};
    if (!declared)
      ctx.Error("shader \"" + shader->name + "\" has no " + (texture ? "texture " : "") + "property \"" + property + "\"");
    else if (FieldCodec<T>::Read(value, v, ctx))
      apply(property, v);
  }
  ctx.place.field = field;
}

// {"name": "Mud", "shader": "Standard", "color": [1, 1, 1], "glossiness": 0.45,
//  "mainTexture": "images/mud.png", "textures": {"_Texture2": ...}, "floats": {"_Blend": 0.2},
//  "colors": {...}, "textureScale": {"_MainTex": [0.5, 0.5]}, "textureOffset": {...}}
std::shared_ptr<Material> ReadMaterial(Params& p) {
  const std::string shaderName = p.Get<std::string>("shader", "Standard");
  const ShaderInfo* shader = ShaderCatalog::Find(shaderName);
  if (!shader) p.Error("shader", "unknown shader \"" + shaderName + "\"; known: " + KnownShaders());
  // Read on even without a shader, so its other keys are not reported as unknown as well.
  auto m = std::make_shared<Material>(shader ? shaderName : std::string("Standard"));
  m->name = p.Get<std::string>("name", "");

  // These setters run only when the key was read, so an omitted one leaves the material's own
  // default in place.
  Color color;
  if (p.Read("color", color)) m->SetColor(color);
  float gloss = 0.f;
  if (p.Read("glossiness", gloss)) {
    // The else belongs to this inner test. With an unknown shader the value is set on the fallback
    // Standard material, which is dropped at the end.
    if (shader && !shader->Declares("_Glossiness")) p.Error("glossiness", "shader \"" + shaderName + "\" has no gloss");
    else m->SetFloat("_Glossiness", gloss);
  }
  std::shared_ptr<Texture> mainTexture;
  if (p.Read("mainTexture", mainTexture)) m->SetMainTexture(mainTexture);

  // The maps run after the shorthand keys, so "_Glossiness" under "floats" replaces a value given
  // as "glossiness".
  ReadProperties<std::shared_ptr<Texture>>(p, "textures", shader, true,
                                           [&](const std::string& n, const auto& t) { m->SetTexture(n, t); });
  ReadProperties<float>(p, "floats", shader, false, [&](const std::string& n, float v) { m->SetFloat(n, v); });
  ReadProperties<Color>(p, "colors", shader, false, [&](const std::string& n, Color c) { m->SetColor(n, c); });
  // Scale and offset belong to a texture, so their names are checked against the texture list
  // although the values are vectors.
  ReadProperties<Vector2>(p, "textureScale", shader, true,
                          [&](const std::string& n, Vector2 v) { m->SetTextureScale(n, v); });
  ReadProperties<Vector2>(p, "textureOffset", shader, true,
                          [&](const std::string& n, Vector2 v) { m->SetTextureOffset(n, v); });
  // Only an unknown shader makes the result null. Other faults are reported, and the material
  // comes back without the values that failed.
  return shader ? m : nullptr;
}

// A ".material" file holds the same object as an inline material; its faults are its own.
std::shared_ptr<Material> LoadMaterialFile(const std::string& name, const std::string& bytes, ReadContext& ctx) {
  // Faults inside the file should name the file, not the field that asked for it, so the place is
  // swapped here and restored on the single way out. An early return in between would leave later
  // messages pointing at this file.
  const DataPlace caller = ctx.place;
  ctx.place = {name, "", ""};
  std::string error;
  std::shared_ptr<Material> made;
  if (auto json = ParseDataJson(bytes, error); !json) {
    ctx.Error(error);
  } else if (!json->is_object()) {
    ctx.Error("expected a material object, got " + Brief(*json));
  } else {
    Params p(*json, ctx, "material");
    made = ReadMaterial(p);
    // Has to follow ReadMaterial: keys nobody has read by now count as unknown. It also has to run
    // before the place is restored, so those faults name the file.
    p.Finish();
    if (made && made->name.empty()) made->name = name;
  }
  ctx.place = caller;
  return made;
}

// {"name": "offroad", "face": "Latin"}: the face a label asked to use draws in.
std::shared_ptr<Font> ReadFont(Params& p) {
  auto font = std::make_shared<Font>();
  font->name = p.Get<std::string>("name", "");
  // The default is empty, so a missing face ends in the last branch with a message of its own.
  // Names must match exactly: "latin" is refused.
  const std::string face = p.Get<std::string>("face", "");
  if (face == "Latin") font->face = FontFace::Latin;
  else if (face == "Wide") font->face = FontFace::Wide;
  else {
    p.Error("face", face.empty() ? "a font needs a face, Latin or Wide" : "no face \"" + face + "\"; known: Latin, Wide");
    return nullptr;
  }
  return font;
}

// A ".font" file holds the same object; a font without a name takes the file's.
std::shared_ptr<Font> LoadFontFile(const std::string& name, const std::string& bytes, ReadContext& ctx) {
  // Works like LoadMaterialFile: swap the place, read, finish, restore.
  const DataPlace caller = ctx.place;
  ctx.place = {name, "", ""};
  std::string error;
  std::shared_ptr<Font> made;
  if (auto json = ParseDataJson(bytes, error); !json) {
    ctx.Error(error);
  } else if (!json->is_object()) {
    ctx.Error("expected a font object, got " + Brief(*json));
  } else {
    Params p(*json, ctx, "font");
    made = ReadFont(p);
    p.Finish();
    if (made && made->name.empty()) made->name = name;
  }
  ctx.place = caller;
  return made;
}

}  // namespace

void RegisterEngineResources(TypeRegistry& types) {
  // One decoder serves the three picture extensions. A failed decode reports the reason and
  // returns the null texture.
  auto image = [](const std::string& name, const std::string& bytes, ReadContext& ctx) {
    std::string error;
    auto texture = ImageFile::Decode(bytes, name, error);
    if (!texture) ctx.Error("\"" + name + "\": " + error);
    return texture;
  };
  types.ResourceLoader<Texture>(".png", image);
  types.ResourceLoader<Texture>(".jpg", image);
  types.ResourceLoader<Texture>(".jpeg", image);

  types.ResourceLoader<AudioClip>(".wav", [](const std::string& name, const std::string& bytes, ReadContext& ctx) {
    std::string error;
    auto clip = WavFile::Decode(bytes, name, error);
    if (!clip) ctx.Error("\"" + name + "\": " + error);
    return clip;
  });

  // ReadMaterial is registered directly for inline objects, while LoadMaterialFile wraps it for
  // files; the fonts below follow the same pattern.
  types.ResourceGenerator<Material>("", ReadMaterial);
  types.ResourceLoader<Material>(".material", LoadMaterialFile);

  types.ResourceGenerator<Font>("", ReadFont);
  types.ResourceLoader<Font>(".font", LoadFontFile);
}

}  // namespace bw::content
