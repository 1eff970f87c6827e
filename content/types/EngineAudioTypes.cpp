/*
 * Describes the listener and the sound source to the type table, under the names scene data uses.
 */
#include "content/types/EngineTypeParts.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace bw::content {

void RegisterEngineAudioTypes(TypeRegistry& types) {
  types.Component<AudioListener>("AudioListener");
  // Settings registered as properties are written through their setters, while playOnAwake is
  // stored straight into the member. SetVolume appears twice on purpose: as the setter behind
  // "volume" when data is read, and as a method that data can name, for example to have a control
  // change the volume.
  types.Component<AudioSource>("AudioSource")
      .Property("clip", &AudioSource::SetClip, &AudioSource::clip)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Property("loop", &AudioSource::SetLoop, &AudioSource::loop)
      .Property("volume", &AudioSource::SetVolume, &AudioSource::volume)
      .Property("pitch", &AudioSource::SetPitch, &AudioSource::pitch)
      .Property("spatialBlend", &AudioSource::SetSpatialBlend, &AudioSource::spatialBlend)
      .Property("minDistance", &AudioSource::SetMinDistance, &AudioSource::minDistance)
      .Property("maxDistance", &AudioSource::SetMaxDistance, &AudioSource::maxDistance)
      .Property("ignoreListenerPause", &AudioSource::SetIgnoreListenerPause, &AudioSource::ignoreListenerPause)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("SetVolume", &AudioSource::SetVolume);
}

}  // namespace bw::content
