#pragma once

#include <string>

#include "engine/scene/DataJson.h"
#include "engine/scene/DataReport.h"
#include "engine/scene/ReadContext.h"

namespace bw {
class GameObject;
}

namespace bw::content {

// Components that data asks a generator to put on every object it makes ({"TreeDetector": {},
// "BoxCollider": {"isTrigger": true}}), in the scene file's own form. Faults are reported for the
// first object only: three hundred trees with one bad field are still one error line.
class ComponentList {
 public:
  // `field` names the parameter for error lines ("Forest.components").
  ComponentList(Json components, std::string field);

  bool empty() const { return components_.is_null() || components_.empty(); }
  void Attach(GameObject& object, ReadContext& ctx);

 private:
  void AttachWith(GameObject& object, ReadContext& ctx);

  Json components_;
  std::string field_;
  bool reported_ = false;
  DataReport quiet_;
};

}  // namespace bw::content
