#include "engine/audio/AlDevice.h"

#include <utility>

namespace bw {

namespace {
std::string AlcError(ALCdevice* device) {
  const ALCenum code = alcGetError(device);
  const ALCchar* text = alcGetString(device, code);
  return text ? text : "unknown error";
}
}  // namespace

void AlDevice::CloseDevice::operator()(ALCdevice* device) const { alcCloseDevice(device); }

void AlDevice::DestroyContext::operator()(ALCcontext* context) const {
  if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

AlDevice::AlDevice(std::unique_ptr<ALCdevice, CloseDevice> device,
                   std::unique_ptr<ALCcontext, DestroyContext> context)
    : device_(std::move(device)), context_(std::move(context)) {}

std::unique_ptr<AlDevice> AlDevice::Open(const std::string& name, std::string& error) {
  alcGetError(nullptr);  // a stale error from an earlier call would hide the real reason
  std::unique_ptr<ALCdevice, CloseDevice> device(alcOpenDevice(name.empty() ? nullptr : name.c_str()));
  if (!device) {
    error = "OpenAL could not open " + (name.empty() ? std::string("the default device") : "device '" + name + "'") +
            ": " + AlcError(nullptr);
    return nullptr;
  }
  std::unique_ptr<ALCcontext, DestroyContext> context(alcCreateContext(device.get(), nullptr));
  if (!context) {
    error = "OpenAL could not create a context: " + AlcError(device.get());
    return nullptr;
  }
  std::unique_ptr<AlDevice> result(new AlDevice(std::move(device), std::move(context)));
  result->MakeCurrent();
  return result;
}

void AlDevice::MakeCurrent() const {
  if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

std::string AlDevice::name() const {
  const ALCchar* text = alcGetString(device_.get(), ALC_DEVICE_SPECIFIER);
  return text ? text : "";
}

}  // namespace bw
