#pragma once

#include <string>

namespace bw {
class World;
}

namespace bw::game {

enum class Voice { Tolven, Remza, Radio };

// Who a scene's line is given to by its two flags: Tolven when his is set (also when both are),
// Remza when hers is, the radio otherwise.
Voice VoiceOf(bool tolven, bool remza);

// The prefix a speaker's lines start with: "Tolven: ", "Remza: ", "Radio: ".
const char* SpeakerPrefix(Voice voice);

// Sets the portrait and prefix on the typeWriter of "InfoText" and sends it LangThis(key), which
// the language side turns into the line in the player's language.
// Without "InfoText", its typeWriter or a reader of LangThis: one warning line and nothing else.
void Speak(World& world, Voice voice, const std::string& key);

}  // namespace bw::game
