#pragma once

#include <string_view>

#include "game/publisher/ServiceButton.h"

namespace bw::game {

// "Privacy policy": the policy page the host opens.
class PolicyManager : public ComponentOf<PolicyManager, ServiceButton> {
 public:
  static const Names kNames;

  const Names& names() const override { return kNames; }

  void setPolicy(std::string_view value) { Answered(value); }
  void Policy() { OpenPage(); }
};

}  // namespace bw::game
