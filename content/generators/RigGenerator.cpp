#include "content/generators/RigGenerator.h"

#include "content/generators/DefaultMaterials.h"
#include "content/visuals/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Params.h"

namespace bw::content {

void RigGenerator::Run(GenerateContext& g) {
  Params& p = g.params();
  const Color shirt = p.Get("shirt", HumanoidRig::kShirt);
  const Color trousers = p.Get("trousers", HumanoidRig::kTrousers);
  const Color skin = p.Get("skin", HumanoidRig::kSkin);
  HumanoidRig::Clothes clothes;
  if (g.visuals()) {
    clothes.shirt = DefaultMaterials::Plain(g.ctx(), "Shirt", shirt);
    clothes.trousers = DefaultMaterials::Plain(g.ctx(), "Trousers", trousers);
    clothes.skin = DefaultMaterials::Plain(g.ctx(), "Skin", skin);
  }
  HumanoidRig::BuildOn(g.object(), clothes);
}

}  // namespace bw::content
