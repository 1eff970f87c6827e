#include "content/generators/RigGenerator.h"

#include <string>

#include "content/generators/DefaultMaterials.h"
#include "content/visuals/BonePoint.h"
#include "content/visuals/HumanoidRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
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
  const std::string headPoint = p.Get<std::string>("headPoint", "");
  Animator& animator = HumanoidRig::BuildOn(g.object(), clothes);
  Transform* head = animator.head.get();
  if (!head || headPoint.empty()) return;
  // A named point at the eyes that turns with the head (a view from the driver's seat). It sits
  // beside the character rather than in it, so hiding the character leaves it usable.
  GameObject& eyes = g.scene().CreateGameObject(headPoint, g.object().transform().parent());
  auto& follow = eyes.AddComponent<BonePoint>();
  follow.bone = *head;
  follow.offset = HumanoidRig::kEyes;
  follow.Place();
}

}  // namespace bw::content
