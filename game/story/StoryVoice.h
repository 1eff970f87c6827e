#pragma once

#include <string>

namespace bw {
class World;
}

namespace bw::game {

enum class Voice { Tolven, Remza, Radio };

// Sets the portrait and prefix on the typeWriter of "InfoText" and sends it LangThis(key).
// Without "InfoText" one warning line and nothing else.
void Speak(World& world, Voice voice, const std::string& key);

}  // namespace bw::game
