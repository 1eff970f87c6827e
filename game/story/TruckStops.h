#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/story/StoryEvents.h"

namespace bw::game {

// Level 1's truck stop, past the fallen pine: where the truck drives in, its engine dies in a
// cloud of smoke and the controls go dead while Remza and Tolven talk it over; 13 s on the
// event's first child comes on (the stage's finish around the truck).
class Stage4TruckStop : public ComponentOf<Stage4TruckStop> {
 public:
  static constexpr std::array<TimedLine, 5> kLines{{{1.f, Voice::Remza, "t28"},
                                                    {3.f, Voice::Tolven, "t29"},
                                                    {5.f, Voice::Remza, "t30"},
                                                    {7.f, Voice::Tolven, "t31"},
                                                    {9.f, Voice::Remza, "t32"}}};
  static constexpr float kNextAt = 13.f;

  bool once = false;
  Ref<GameObject> smoke;  // the engine smoke's template

  void OnTriggerEnter(Collider& other) override;
};

// Level 3's truck stop, the same breakdown with its own lines.
class Stage16TruckStop : public ComponentOf<Stage16TruckStop> {
 public:
  static constexpr std::array<TimedLine, 5> kLines{{{1.f, Voice::Remza, "t80"},
                                                    {3.f, Voice::Tolven, "t81"},
                                                    {5.f, Voice::Remza, "t82"},
                                                    {7.f, Voice::Tolven, "t83"},
                                                    {9.f, Voice::Remza, "t84"}}};
  static constexpr float kNextAt = 13.f;

  bool once = false;
  Ref<GameObject> uralsmoke;  // the engine smoke's template

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace bw::game
