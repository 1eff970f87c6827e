/*
 * Binds texture names to the functions that build the images, so a description can ask for one by
 * name and set its look. For a texture with settings, a lambda starts from a look struct filled
 * with its defaults, replaces values with those read from the parameters, and passes the struct to
 * the matching texture function. Textures without settings go through one small helper instead.
 * The lambdas keep no state between calls, which fits the sharing of one texture among equal
 * descriptions.
 */
#include <memory>
#include <string>

#include "content/generators/ParamReaders.h"
#include "content/generators/Registration.h"
#include "content/generators/ValueParams.h"
#include "content/visuals/GeneratedTextures.h"
#include "content/visuals/PortraitTextures.h"
#include "content/visuals/ScreenWetTextures.h"
#include "content/visuals/SteeringWheelTexture.h"
#include "engine/core/Texture.h"
#include "engine/scene/Params.h"
#include "engine/scene/TypeRegistry.h"

namespace bw::content {

namespace {

// Each value already in look serves as its own fallback, so a key left out keeps what the caller
// put there. Grass and the verges of Road both read through here, so a key added or renamed
// changes both descriptions.
void ReadGrass(Params& p, GrassLook& look) {
  look.dark = p.Get("dark", look.dark);
  look.light = p.Get("light", look.light);
  look.dry = p.Get("dry", look.dry);
  look.dryness = p.Get("dryness", look.dryness);
  look.snow = p.Get("snow", look.snow);
  look.snowColor = p.Get("snowColor", look.snowColor);
  look.seed = ReadSeed(p, "seed", look.seed);
}

// A texture with no parameters of its own.
void Plain(TypeRegistry& types, const char* name, std::shared_ptr<Texture> (*make)()) {
  // The function pointer is captured by copy because the lambda runs after Plain has returned,
  // when a reference to the parameter would dangle.
  types.ResourceGenerator<Texture>(name, [make](Params&) { return make(); });
}

}  // namespace

void RegisterTextureGenerators(TypeRegistry& types) {
  // Made once a process: every world reading the same description gets the same one.
  types.ShareGenerated<Texture>();
  // As equal descriptions share one texture, variety has to come from the parameters: two that
  // differ only in seed are different descriptions.
  types.ResourceGenerator<Texture>("Grass", [](Params& p) {
    GrassLook look;
    ReadGrass(p, look);
    return GrassTexture(look);
  });
  types.ResourceGenerator<Texture>("Road", [](Params& p) {
    RoadLook look;
    look.dirtDark = p.Get("dirtDark", look.dirtDark);
    look.dirtLight = p.Get("dirtLight", look.dirtLight);
    look.gravel = p.Get("gravel", look.gravel);
    look.rut = p.Get("rut", look.rut);
    look.seed = ReadSeed(p, "seed", look.seed);
    // The verges take the meadow's look: the same keys as the Grass texture's.
    ReadNested(p, "grass", "Road.grass", [&](Params& q) { ReadGrass(q, look.grass); });
    return RoadTexture(look);
  });
  types.ResourceGenerator<Texture>("Mud", [](Params& p) {
    MudLook look;
    look.dark = p.Get("dark", look.dark);
    look.light = p.Get("light", look.light);
    look.wet = p.Get("wet", look.wet);
    look.seed = ReadSeed(p, "seed", look.seed);
    return MudTexture(look);
  });
  types.ResourceGenerator<Texture>("Bark", [](Params& p) {
    BarkLook look;
    look.dark = p.Get("dark", look.dark);
    look.light = p.Get("light", look.light);
    look.cracks = p.Get("cracks", look.cracks);
    look.marks = p.Get("marks", look.marks);
    look.seed = ReadSeed(p, "seed", look.seed);
    return BarkTexture(look);
  });
  types.ResourceGenerator<Texture>("Needles", [](Params& p) {
    ClumpLook look;
    look.dark = p.Get("dark", look.dark);
    look.light = p.Get("light", look.light);
    look.seed = ReadSeed(p, "seed", look.seed);
    return NeedlesTexture(look);
  });
  types.ResourceGenerator<Texture>("Stone", [](Params& p) {
    StoneLook look;
    look.dark = p.Get("dark", look.dark);
    look.light = p.Get("light", look.light);
    look.moss = p.Get("moss", look.moss);
    look.mossAmount = p.Get("mossAmount", look.mossAmount);
    look.snow = p.Get("snow", look.snow);
    look.seed = ReadSeed(p, "seed", look.seed);
    return StoneTexture(look);
  });
  Plain(types, "TyreTread", &TyreTreadTexture);
  Plain(types, "TyreMud", &TyreMudTexture);
  Plain(types, "WaterRipple", &WaterRippleTexture);
  // The name in the data need not match the function: RainDrop is made by ScreenDropTexture.
  Plain(types, "RainDrop", &ScreenDropTexture);
  Plain(types, "MudSplash", &MudSplashTexture);
  Plain(types, "Fan", &FanTexture);
  Plain(types, "Temp", &TempTexture);
  Plain(types, "PointingHand", &PointingHandTexture);
  Plain(types, "TargetRing", &TargetRingTexture);
  Plain(types, "SteeringWheel", &SteeringWheelTexture);
  Plain(types, "Padlock", &PadlockTexture);
  // The story lines' speakers; an unknown name is reported and shows the radio.
  types.ResourceGenerator<Texture>("Portrait", [](Params& p) {
    // A description without who counts as Radio and passes the check below without an error.
    const std::string who = p.Get<std::string>("who", "Radio");
    if (who == "Tolven") return PortraitTexture(PortraitOf::Tolven);
    if (who == "Remza") return PortraitTexture(PortraitOf::Remza);
    // The comparison is exact, so "radio" in lower case is reported too. A new speaker needs a
    // line above this one and a place in the message.
    if (who != "Radio") p.Error("who", "expected Tolven, Remza or Radio, got \"" + who + "\"");
    return PortraitTexture(PortraitOf::Radio);
  });
}

}  // namespace bw::content
