/*
 * Carries a story line from its speaker flags to the screen. VoiceOf turns the flags into a Voice,
 * and Speak uses that to dress the typeWriter on the info object before asking the same object to
 * look up the key.
 */
#include "game/story/StoryVoice.h"

#include "engine/core/World.h"
#include "engine/ui/RawImage.h"
#include "game/common/SceneNames.h"
#include "game/story/typeWriter.h"

namespace bw::game {

Voice VoiceOf(bool tolven, bool remza) {
  if (tolven) return Voice::Tolven;
  if (remza) return Voice::Remza;
  return Voice::Radio;
}

const char* SpeakerPrefix(Voice voice) {
  switch (voice) {
    case Voice::Tolven:
      return "Tolven: ";
    case Voice::Remza:
      return "Remza: ";
    case Voice::Radio:
      break;
  }
  return "Radio: ";
}

void Speak(World& world, Voice voice, const std::string& key) {
  GameObject* info = world.Find(names::kInfoText);
  typeWriter* writer = info ? info->GetComponent<typeWriter>() : nullptr;
  if (!writer) {
    // Tells two cases apart: "no InfoText" when the object is missing, "no typeWriter on InfoText"
    // when only the component is.
    world.log().Warning(std::string("story line ") + key + ": no " + (info ? "typeWriter on " : "") +
                        names::kInfoText + " to show it");
    return;
  }
  // The portrait is optional; without one the line is still spoken.
  if (RawImage* portrait = writer->avatar.get()) {
    switch (voice) {
      case Voice::Tolven:
        portrait->texture = writer->Tolven;
        break;
      case Voice::Remza:
        portrait->texture = writer->Remza;
        break;
      case Voice::Radio:
        portrait->texture = writer->Telsiz;
        break;
    }
  }
  // Set before LangThis is sent, so the prefix is in place when the text arrives.
  writer->Name = SpeakerPrefix(voice);
  // The language side on "InfoText" looks the key up and has the typeWriter type the line.
  if (!info->SendMessage("LangThis", key, SendMessageOptions::DontRequireReceiver))
    world.log().Warning("story line " + key + ": nothing on " + names::kInfoText + " reads LangThis to show it");
}

}  // namespace bw::game
