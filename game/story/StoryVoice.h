#pragma once

#include <string>

namespace bw {
class World;
}

namespace bw::game {

enum class Voice { Tolven, Remza, Radio };

// The prefix a speaker's lines start with: "Tolven: ", "Remza: ", "Radio: ".
const char* SpeakerPrefix(Voice voice);

// Sets the portrait and prefix on the typeWriter of "InfoText" and sends it LangThis(key), which
// the language side turns into the line in the player's language.
// Without "InfoText", its typeWriter or a reader of LangThis: one warning line and nothing else.
void Speak(World& world, Voice voice, const std::string& key);

}  // namespace bw::game
