#pragma once

namespace bw::app {

// Sends the process's stderr to /dev/null for its lifetime. Sound libraries probing for a device
// (ALSA, JACK, OpenAL Soft) print their own complaints straight to stderr when there is no sound
// card; the game says it once, in its own words, instead.
class StderrSilence {
 public:
  explicit StderrSilence(bool active = true);
  ~StderrSilence();
  StderrSilence(const StderrSilence&) = delete;
  StderrSilence& operator=(const StderrSilence&) = delete;

 private:
  int saved_ = -1;  // the real stderr while silenced
};

}  // namespace bw::app
