#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace bw::content {

// The game's sounds, made in code so the build needs no sound files. All are mono at
// kGeneratedSoundRate and come out the same on every call. Loops repeat without a click at the
// seam; one-shots fade to silence at their end.
constexpr int kGeneratedSoundRate = 22050;

// A diesel's low rumble; its pitch follows the rpm through the source's pitch.
std::shared_ptr<AudioClip> EngineHumLoop();
// A short tick for buttons and switches.
std::shared_ptr<AudioClip> Click();
// A hard hit: a burst of noise over a low thump.
std::shared_ptr<AudioClip> Crash();
// Another hit of the same kind: each variant (a seed) has its own noise and metal ringing, and
// `pitch` scales every tone (0.5 to 2), so a list of clips does not sound like one clip.
// Variant 0 at pitch 1 is Crash().
std::shared_ptr<AudioClip> Crash(int variant, double pitch);
// The crane winch: motor whine with a gear rattle.
std::shared_ptr<AudioClip> WinchMotorLoop();
// The reversing alarm: half a second of beep, half a second of quiet.
std::shared_ptr<AudioClip> ReversingBeepLoop();
// Wheels churning through mud.
std::shared_ptr<AudioClip> MudSquelchLoop();
// Wind over a hill top, in slow gusts.
std::shared_ptr<AudioClip> WindLoop();
std::shared_ptr<AudioClip> WoodKnock();
std::shared_ptr<AudioClip> StoneKnock();
// The gearbox taking a gear: a dull metal clunk with a short grind before it.
std::shared_ptr<AudioClip> GearShift();
// An axle giving way under load: a sharp crack of steel, the body dropping onto it with a heavy
// thud, and a second of grinding and rattle as it settles.
std::shared_ptr<AudioClip> AxleSnap();
// The start screen's and menus' background music: a gentle plucked tune of 16 s.
std::shared_ptr<AudioClip> MenuTuneLoop();

}  // namespace bw::content
