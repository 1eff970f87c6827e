#include "game/story/StoryVoice.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "game/common/SceneNames.h"
#include "game/story/typeWriter.h"

namespace bw::game {

void Speak(World& world, Voice voice, const std::string& key) {
  GameObject* info = world.Find(names::kInfoText);
  if (!info) {
    world.log().Warning("No \"InfoText\" to say " + key + "; the line is skipped");
    return;
  }
  if (auto* writer = info->GetComponent<typeWriter>()) {
    std::shared_ptr<Texture> portrait;
    switch (voice) {
      case Voice::Tolven: writer->Name = "Tolven: ", portrait = writer->Tolven; break;
      case Voice::Remza: writer->Name = "Remza: ", portrait = writer->Remza; break;
      case Voice::Radio: writer->Name = "Radio: ", portrait = writer->Telsiz; break;
    }
    if (writer->avatar) writer->avatar->texture = portrait;
  }
  info->SendMessage("LangThis", key);
}

}  // namespace bw::game
