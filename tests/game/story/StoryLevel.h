#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Texture.h"
#include "game/story/typeWriter.h"
#include "tests/support/LevelFixture.h"

namespace bw {
class Collider;
}

namespace bw::test {

// One line "InfoText" was asked to say, with the speaker its typist was set to at that moment.
struct HeardLine {
  std::string key;
  std::string name;             // the typist's prefix
  const Texture* portrait;      // on the typist's portrait
  double at;                    // game time
};

// Stands in for the language side on a test "InfoText": notes every LangThis it receives.
class LineRecorder : public ComponentOf<LineRecorder> {
 public:
  Ref<game::typeWriter> writer;
  std::vector<HeardLine> heard;

  bool ReceiveMessage(std::string_view name, const MessageArg& arg) override;
};

// Level 1 on flat ground (the real canvas, the stock truck tagged "Player" at the origin), its
// "InfoText" noting every line it is asked to say; its typist has a portrait for each speaker.
class StoryLevel {
 public:
  StoryLevel();

  World& world() { return *level.tw; }
  void RunFor(double seconds) { level.tw.RunFor(seconds); }
  game::ZVC_CarControllerV3& truck() { return level.truck(); }
  // The truck's own root collider: what a trigger reports when the truck drives in.
  Collider& truckBody();

  // An event's object at `at` with its trigger box, the component and an inactive first child
  // "Next" for what comes after.
  template <class T>
  T& AddEvent(const char* name, Vector3 at) {
    GameObject& obj = MakeEventObject(name, at);
    return obj.AddComponent<T>();
  }
  GameObject& next(const Component& event);

  const std::vector<HeardLine>& heard() const { return recorder->heard; }
  std::vector<std::string> keys() const;
  // The portrait the typist has for the speaker: "Tolven", "Remza" or "Radio".
  const Texture* portrait(std::string_view speaker) const;

  LevelFixture level;
  Ref<LineRecorder> recorder;

 private:
  GameObject& MakeEventObject(const char* name, Vector3 at);
  std::shared_ptr<Texture> tolven_, remza_, radio_;
};

}  // namespace bw::test
