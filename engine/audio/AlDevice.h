#pragma once

#include <AL/alc.h>

#include <memory>
#include <string>

namespace bw {

// An open OpenAL device with its one context. AL calls go to whichever context is current, and
// several worlds may each hold a device, so every user makes its own current before AL calls.
class AlDevice {
 public:
  // The named device, or the default one for an empty name. Null, with the reason in `error`,
  // when it cannot be opened.
  static std::unique_ptr<AlDevice> Open(const std::string& name, std::string& error);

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

  AlDevice(std::unique_ptr<ALCdevice, CloseDevice> device, std::unique_ptr<ALCcontext, DestroyContext> context);

  // Declared in this order so the context goes before its device.
  std::unique_ptr<ALCdevice, CloseDevice> device_;
  std::unique_ptr<ALCcontext, DestroyContext> context_;
};

}  // namespace bw
