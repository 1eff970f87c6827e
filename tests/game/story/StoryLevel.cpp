#include "tests/game/story/StoryLevel.h"

#include <stdexcept>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace bw::test {

namespace {
std::shared_ptr<Texture> Portrait(const char* who) {
  auto t = std::make_shared<Texture>();
  t->name = who;
  t->width = t->height = 1;
  t->rgba = {255, 255, 255, 255};
  return t;
}
}  // namespace

bool LineRecorder::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  if (name != "LangThis") return false;
  const game::typeWriter* w = writer.get();
  heard.push_back({MessageString(arg), w ? w->Name : std::string(),
                   w && w->avatar ? w->avatar->texture.get() : nullptr, world().time().timeAsDouble()});
  return true;
}

StoryLevel::StoryLevel()
    : tolven_(Portrait("Tolven")), remza_(Portrait("Remza")), radio_(Portrait("Radio")) {
  level.StartLevel();
  GameObject& canvas = level.Object("Canvas");
  // The level's own story line steps aside: lines are to reach this one's recorder.
  if (GameObject* own = world().Find("InfoText")) own->name = "LevelInfoText";
  GameObject& info = world().CreateGameObject("InfoText", &canvas.transform());
  info.AddComponent<RectTransform>();
  GameObject& face = world().CreateGameObject("Portrait", &info.transform());
  face.AddComponent<RectTransform>();
  auto& writer = info.AddComponent<game::typeWriter>();
  writer.avatar = &face.AddComponent<RawImage>();
  writer.Tolven = tolven_;
  writer.Remza = remza_;
  writer.Telsiz = radio_;
  auto& rec = info.AddComponent<LineRecorder>();
  rec.writer = &writer;
  recorder = &rec;
  level.tw.Step();
}

Collider& StoryLevel::truckBody() {
  auto* body = truck().GetComponent<Collider>();
  if (!body) throw std::runtime_error("the truck has no collider of its own");
  return *body;
}

GameObject& StoryLevel::MakeEventObject(const char* name, Vector3 at) {
  GameObject& obj = world().CreateGameObject(name);
  obj.transform().SetPosition(at);
  auto& box = obj.AddComponent<BoxCollider>();
  box.SetSize({14, 6, 4});
  box.SetTrigger(true);
  world().CreateGameObject("Next", &obj.transform()).SetActive(false);
  return obj;
}

GameObject& StoryLevel::next(const Component& event) { return event.transform().GetChild(0)->gameObject(); }

std::vector<std::string> StoryLevel::keys() const {
  std::vector<std::string> out;
  for (const HeardLine& l : heard()) out.push_back(l.key);
  return out;
}

const Texture* StoryLevel::portrait(std::string_view speaker) const {
  if (speaker == "Tolven") return tolven_.get();
  if (speaker == "Remza") return remza_.get();
  return radio_.get();
}

}  // namespace bw::test
