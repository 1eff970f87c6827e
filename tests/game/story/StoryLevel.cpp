/*
 * Builds a playable level whose "InfoText" records what it is told to say, so that story tests can
 * check key, speaker and time. The constructor starts the level, makes sure there is a typist with
 * a portrait picture, and puts the recorder beside it. A LangThis message then becomes a HeardLine
 * holding the typist's state at that instant, which tests read through heard() and keys() and
 * match against portrait().
 */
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
  // The speaker is copied now because the typist is reused: a later line would overwrite Name and
  // the portrait. Without a writer the entry still counts, with an empty name and a null portrait.
  heard.push_back({MessageString(arg), w ? w->Name : std::string(),
                   w && w->avatar ? w->avatar->texture.get() : nullptr, world().time().timeAsDouble()});
  return true;
}

StoryLevel::StoryLevel() {
  level.StartLevel();
  // The level's own story line where it has one, else one made here with a typist.
  GameObject* info = world().Find("InfoText");
  if (!info) {
    info = &world().CreateGameObject("InfoText", &level.Object("Canvas").transform());
    info->AddComponent<RectTransform>();
  }
  auto* writer = info->GetComponent<game::typeWriter>();
  if (!writer) writer = &info->AddComponent<game::typeWriter>();
  if (!writer->avatar) {
    GameObject& face = world().CreateGameObject("Portrait", &info->transform());
    face.AddComponent<RectTransform>();
    writer->avatar = &face.AddComponent<RawImage>();
  }
  // A portrait of its own for each speaker, so the tests can tell who was set to speak.
  if (!writer->Tolven) writer->Tolven = Portrait("Tolven");
  if (!writer->Remza) writer->Remza = Portrait("Remza");
  if (!writer->Telsiz) writer->Telsiz = Portrait("Radio");
  // Kept here as well, so that portrait() can compare by pointer whatever the typist's fields hold
  // later.
  tolven_ = writer->Tolven;
  remza_ = writer->Remza;
  radio_ = writer->Telsiz;
  auto& rec = info->AddComponent<LineRecorder>();
  rec.writer = writer;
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

// Relies on "Next" being the first child; an event that came with another child in front of it
// would return that one.
GameObject& StoryLevel::next(const Component& event) { return event.transform().GetChild(0)->gameObject(); }

std::vector<std::string> StoryLevel::keys() const {
  std::vector<std::string> out;
  for (const HeardLine& l : heard()) out.push_back(l.key);
  return out;
}

// A name other than "Tolven" or "Remza" gets the radio's portrait, so a misspelt speaker does not
// fail here.
const Texture* StoryLevel::portrait(std::string_view speaker) const {
  if (speaker == "Tolven") return tolven_.get();
  if (speaker == "Remza") return remza_.get();
  return radio_.get();
}

}  // namespace bw::test
