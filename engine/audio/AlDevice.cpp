/*
 * Opens an OpenAL device, either one that plays by itself or a loopback one that mixes on request,
 * and ties a context to it. Both open functions hand the device to WithContext, which creates the
 * context, builds the object and makes it current. Failures come back as null with the reason in
 * the error string. The loopback path alone passes a render function, and Render tells the two
 * kinds apart by it.
 */
#include "engine/audio/AlDevice.h"

#include <utility>

namespace bw {

namespace {
std::string AlcError(ALCdevice* device) {
  // Reading the error also clears it, so call this once per failure. A null device asks for errors
  // not tied to an open device, as after a failed open.
  const ALCenum code = alcGetError(device);
  const ALCchar* text = alcGetString(device, code);
  return text ? text : "unknown error";
}
}  // namespace

void AlDevice::CloseDevice::operator()(ALCdevice* device) const { alcCloseDevice(device); }

void AlDevice::DestroyContext::operator()(ALCcontext* context) const {
  // OpenAL refuses to destroy a context that is current, so it is released first. Another device's
  // current context is left alone.
  if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
}

AlDevice::AlDevice(std::unique_ptr<ALCdevice, CloseDevice> device,
                   std::unique_ptr<ALCcontext, DestroyContext> context, RenderFunction render)
    : device_(std::move(device)), context_(std::move(context)), render_(render) {}

std::unique_ptr<AlDevice> AlDevice::WithContext(std::unique_ptr<ALCdevice, CloseDevice> device,
                                                const ALCint* attributes, RenderFunction render,
                                                std::string& error) {
  std::unique_ptr<ALCcontext, DestroyContext> context(alcCreateContext(device.get(), attributes));
  if (!context) {
    // The reason is read while the device is still open; returning closes it.
    error = "OpenAL could not create a context: " + AlcError(device.get());
    return nullptr;
  }
  // The constructor is private, so make_unique could not call it.
  std::unique_ptr<AlDevice> result(new AlDevice(std::move(device), std::move(context), render));
  result->MakeCurrent();
  return result;
}

std::unique_ptr<AlDevice> AlDevice::Open(const std::string& name, std::string& error) {
  alcGetError(nullptr);  // a stale error from an earlier call would hide the real reason
  std::unique_ptr<ALCdevice, CloseDevice> device(alcOpenDevice(name.empty() ? nullptr : name.c_str()));
  if (!device) {
    error = "OpenAL could not open " + (name.empty() ? std::string("the default device") : "device '" + name + "'") +
            ": " + AlcError(nullptr);
    return nullptr;
  }
  return WithContext(std::move(device), nullptr, nullptr, error);
}

std::unique_ptr<AlDevice> AlDevice::OpenLoopback(int frequency, std::string& error) {
  alcGetError(nullptr);
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "this OpenAL cannot mix on request (no ALC_SOFT_loopback)";
    return nullptr;
  }
  // Extension entry points are looked up at run time; the header only declares their types.
  const auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !render) {
    error = "this OpenAL lacks the loopback functions";
    return nullptr;
  }
  std::unique_ptr<ALCdevice, CloseDevice> device(open(nullptr));
  if (!device) {
    error = "OpenAL could not open a loopback device: " + AlcError(nullptr);
    return nullptr;
  }
  // Pairs of key and value, ended by 0. Stereo and short must match kLoopbackChannels and the
  // 16-bit span Render fills, or the mix would not fit the caller's buffer.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                               ALC_FREQUENCY, frequency, 0};
  return WithContext(std::move(device), attributes, render, error);
}

bool AlDevice::Render(std::span<std::int16_t> out) const {
  if (!render_) return false;
  // Only whole frames are mixed: 7 values make 3 frames and the last value stays untouched. An
  // empty span mixes nothing and still returns true.
  const auto frames = static_cast<ALCsizei>(out.size() / kLoopbackChannels);
  if (frames > 0) render_(device_.get(), out.data(), frames);
  return true;
}

void AlDevice::MakeCurrent() const {
  if (alcGetCurrentContext() != context_.get()) alcMakeContextCurrent(context_.get());
}

std::string AlDevice::name() const {
  const ALCchar* text = alcGetString(device_.get(), ALC_DEVICE_SPECIFIER);
  return text ? text : "";
}

}  // namespace bw
