#pragma once

#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace bw {

// An open OpenAL device with its one context. AL calls go to whichever context is current, and
// several worlds may each hold a device, so every user makes its own current before AL calls.
class AlDevice {
 public:
  // The named device, or the default one for an empty name. Null, with the reason in `error`,
  // when it cannot be opened.
  static std::unique_ptr<AlDevice> Open(const std::string& name, std::string& error);
  // A device with no output of its own: it mixes only when asked (Render), as 16-bit stereo at
  // `frequency`, so the caller decides how much time the mix covers.
  static std::unique_ptr<AlDevice> OpenLoopback(int frequency, std::string& error);
  static constexpr int kLoopbackChannels = 2;

  // Mixes the next frames of a loopback device into `out` (interleaved stereo; its size decides
  // how many). False on a device that plays by itself.
  bool Render(std::span<std::int16_t> out) const;

  void MakeCurrent() const;
  // The name the device reports, e.g. "OpenAL Soft" or the sound card's.
  std::string name() const;

 private:
  struct CloseDevice {
    void operator()(ALCdevice* device) const;
  };
  struct DestroyContext {
    void operator()(ALCcontext* context) const;
  };

  using RenderFunction = LPALCRENDERSAMPLESSOFT;

  AlDevice(std::unique_ptr<ALCdevice, CloseDevice> device, std::unique_ptr<ALCcontext, DestroyContext> context,
           RenderFunction render = nullptr);
  static std::unique_ptr<AlDevice> WithContext(std::unique_ptr<ALCdevice, CloseDevice> device, const ALCint* attributes,
                                               RenderFunction render, std::string& error);

  // Declared in this order so the context goes before its device.
  std::unique_ptr<ALCdevice, CloseDevice> device_;
  std::unique_ptr<ALCcontext, DestroyContext> context_;
  RenderFunction render_;  // null unless the device is a loopback one
};

}  // namespace bw
