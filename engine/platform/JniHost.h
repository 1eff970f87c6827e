#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/HostActivity.h"

namespace bw {

// The real host activity, through JNI. A call finds the activity's public instance method of
// that name taking as many strings as given, `(Ljava/lang/String;...)V`, and calls it on the
// calling thread (attached to the VM for the call when it is not already). A missing activity or
// method, or a Java exception, is cleared and thrown as HostCallError; no Java exception is ever
// left pending, and every local reference made goes with the call.
//
// The host answers through `org.bogwood.host.GameBridge.sendMessage(String object, String method,
// String value)`, a static native method this host registers on that class (looked up through
// the activity's class loader). Replies go to the bridge that took on the newest JniHost that
// could bind it; with none alive they are dropped.
class JniHost : public HostActivity {
 public:
  static constexpr const char* kBridgeClass = "org.bogwood.host.GameBridge";

  // `activity` may be a local or a global reference (the host keeps a global one of its own);
  // a null VM or activity makes a host whose every call fails.
  JniHost(JavaVM* vm, jobject activity, Log& log);
  ~JniHost() override;
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  void Call(std::string_view method, std::span<const std::string> args) override;
  void ReplyTo(std::shared_ptr<HostReplies> replies) override;

#ifdef __ANDROID__
  // The activity SDL runs the game in, on the VM SDL is attached to.
  static std::unique_ptr<JniHost> FromAndroidActivity(Log& log);
#endif

 private:
  void RegisterReplies(JNIEnv& env);

  JavaVM* vm_;
  jobject activity_ = nullptr;  // a global reference
  bool bound_ = false;          // GameBridge.sendMessage leads here
  Log& log_;                    // the world's; the world owns the bridge that owns this host
};

}  // namespace bw
