#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace bw::game {

class ZVC_CarControllerV3;

// The driving screen's instrument panel, inside the truck's hierarchy: the temperature and rev
// bars and the speed number, plus five elements it makes beside the speed label when it starts
// (the heat-rate text, the "Danger" label it hands the truck, the drive-mode text it hands the
// drive-mode switch, the spinning fan shown at P, and the temperature icon tinted by state).
class RPMCanvas : public ComponentOf<RPMCanvas> {
 public:
  Ref<ZVC_CarControllerV3> myc;
  Ref<Image> Heat;
  Ref<Image> RPM;
  Ref<Text> speed;  // also the pattern the created texts are copied from
  Ref<Text> headMultipler;
  Ref<GameObject> fano;
  Ref<RawImage> temper;

  void Start() override;
  void Update() override;

 private:
  void CreateElements();
  void ShowHeatRate(const ZVC_CarControllerV3& car);
};

}  // namespace bw::game
