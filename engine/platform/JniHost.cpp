#include "engine/platform/JniHost.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/platform/HostReplies.h"
#include "engine/render/TextUtf8.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

namespace bw {

namespace {

// The JNIEnv of the calling thread, attached to the VM for as long as this lives when it was not
// attached already (a thread the VM did not start must not stay attached behind the game's back).
class AttachedEnv {
 public:
  explicit AttachedEnv(JavaVM* vm) : vm_(vm) {
    if (!vm_) return;
    void* env = nullptr;
    const jint got = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) {
      env_ = static_cast<JNIEnv*>(env);
    } else if (got == JNI_EDETACHED) {
#ifdef __ANDROID__
      JNIEnv* attachedEnv = nullptr;
      if (vm_->AttachCurrentThread(&attachedEnv, nullptr) == JNI_OK) env_ = attachedEnv;
#else
      if (vm_->AttachCurrentThread(&env, nullptr) == JNI_OK) env_ = static_cast<JNIEnv*>(env);
#endif
      attached_ = env_ != nullptr;
    }
  }
  ~AttachedEnv() {
    if (attached_) vm_->DetachCurrentThread();
  }
  AttachedEnv(const AttachedEnv&) = delete;
  AttachedEnv& operator=(const AttachedEnv&) = delete;

  JNIEnv* get() const { return env_; }

 private:
  JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

// Every local reference made while this lives is released when it goes.
class LocalFrame {
 public:
  LocalFrame(JNIEnv& env, jint capacity) : env_(env), pushed_(env.PushLocalFrame(capacity) == JNI_OK) {
    if (!pushed_) env_.ExceptionClear();  // the OutOfMemoryError of a failed push
  }
  ~LocalFrame() {
    if (pushed_) env_.PopLocalFrame(nullptr);
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

  bool pushed() const { return pushed_; }

 private:
  JNIEnv& env_;
  bool pushed_;
};

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Java strings go through UTF-16 both ways, not JNI's "modified UTF-8", which writes NUL and
// characters past U+FFFF in forms that real UTF-8 readers refuse.
jstring ToJava(JNIEnv& env, std::string_view utf8) {
  std::u16string units;
  for (char32_t c : TextUtf8::CodePoints(utf8)) {
    if (c >= 0x10000) {
      c -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(c));
    }
  }
  return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// At most `maxUnits` UTF-16 units are read, so a huge string costs no more than the limit; a
// null string reads as empty.
std::string FromJava(JNIEnv& env, jstring s, std::size_t maxUnits) {
  if (!s) return {};
  const jsize taken = std::min<jsize>(env.GetStringLength(s), static_cast<jsize>(maxUnits));
  std::u16string units(static_cast<std::size_t>(taken), u'\0');
  env.GetStringRegion(s, 0, taken, reinterpret_cast<jchar*>(units.data()));
  std::string out;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char32_t u = units[i];
    const bool high = u >= 0xD800 && u <= 0xDBFF;
    if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00));
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out.push_back('\xFF');  // a lone surrogate is no text; this byte is never UTF-8 either
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

// Takes the pending exception off the thread and says what it was.
std::string TakeException(JNIEnv& env) {
  jthrowable thrown = env.ExceptionOccurred();
  env.ExceptionClear();
  if (!thrown) return "an exception";
  jclass type = env.GetObjectClass(thrown);
  jmethodID toString = env.GetMethodID(type, "toString", "()Ljava/lang/String;");
  jobject text = toString ? env.CallObjectMethod(thrown, toString) : nullptr;
  if (env.ExceptionCheck() || !text) {
    env.ExceptionClear();
    return "an exception";
  }
  return FromJava(env, static_cast<jstring>(text), 300);
}

bool IsJavaName(std::string_view name) {
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
  });
}

const char* StringsSignature(std::size_t count) {
  static constexpr const char* kSignatures[] = {
      "()V", "(Ljava/lang/String;)V", "(Ljava/lang/String;Ljava/lang/String;)V",
      "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
  return kSignatures[count];
}

// The reply route: the native method is static, so it cannot know a world; the newest JniHost's
// bridge is the one listening.
std::mutex& RouteMutex() {
  static std::mutex mutex;
  return mutex;
}
std::weak_ptr<HostReplies>& Route() {
  static std::weak_ptr<HostReplies> route;
  return route;
}

void JNICALL SendMessageFromHost(JNIEnv* env, jclass, jstring object, jstring method, jstring value) {
  // Nothing may unwind into the VM.
  try {
    std::shared_ptr<HostReplies> to;
    {
      std::lock_guard lock(RouteMutex());
      to = Route().lock();
    }
    if (!to) return;
    // One unit over the limit is enough for the queue to see the field is too long.
    constexpr std::size_t kRead = HostReplies::kMaxFieldBytes + 1;
    to->Post(FromJava(*env, object, kRead), FromJava(*env, method, kRead), FromJava(*env, value, kRead));
  } catch (...) {
  }
}

// The host-side class, through the activity's own class loader: on Android a thread the game
// started sees only the system's classes through FindClass.
jclass LoadHostClass(JNIEnv& env, jobject activity, std::string& why) {
  jclass classClass = env.FindClass("java/lang/Class");
  jmethodID getLoader = env.GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env.CallObjectMethod(env.GetObjectClass(activity), getLoader);
  if (env.ExceptionCheck() || !loader) {
    why = loader ? TakeException(env) : "the activity's class has no class loader";
    return nullptr;
  }
  jclass loaderClass = env.FindClass("java/lang/ClassLoader");
  jmethodID loadClass = env.GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jobject found = env.CallObjectMethod(loader, loadClass, env.NewStringUTF(JniHost::kBridgeClass));
  if (env.ExceptionCheck()) {
    why = TakeException(env);
    return nullptr;
  }
  return static_cast<jclass>(found);
}

}  // namespace

JniHost::JniHost(JavaVM* vm, jobject activity, Log& log) : vm_(vm), log_(log) {
  AttachedEnv env(vm_);
  if (!env.get() || !activity) return;
  activity_ = env.get()->NewGlobalRef(activity);
  if (activity_) RegisterReplies(*env.get());
}

JniHost::~JniHost() {
  {
    std::lock_guard lock(RouteMutex());
    if (Route().lock() == replies()) Route().reset();
  }
  if (!activity_) return;
  AttachedEnv env(vm_);
  if (env.get()) env.get()->DeleteGlobalRef(activity_);
}

void JniHost::RegisterReplies(JNIEnv& env) {
  LocalFrame frame(env, 16);
  std::string why = "no room for local references";
  jclass bridge = frame.pushed() ? LoadHostClass(env, activity_, why) : nullptr;
  if (bridge) {
    const JNINativeMethod sendMessage{const_cast<char*>("sendMessage"),
                                      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                                      reinterpret_cast<void*>(&SendMessageFromHost)};
    bound_ = env.RegisterNatives(bridge, &sendMessage, 1) == JNI_OK;
    if (bound_) return;
    why = TakeException(env);
  }
  log_.Error(std::string("host replies cannot arrive: no ") + kBridgeClass + ".sendMessage to bind (" + why + ")");
}

void JniHost::ReplyTo(std::shared_ptr<HostReplies> replies) {
  HostActivity::ReplyTo(replies);
  if (!bound_) return;  // nothing can come through this host
  std::lock_guard lock(RouteMutex());
  Route() = std::move(replies);
}

void JniHost::Call(std::string_view method, std::span<const std::string> args) {
  const std::string name(method);
  if (!activity_) throw HostCallError(name, "there is no host activity");
  if (args.size() > kMaxArgs) throw HostCallError(name, "host methods take at most three strings");
  if (!IsJavaName(method)) throw HostCallError(name, "not a Java method name");
  AttachedEnv attached(vm_);
  if (!attached.get()) throw HostCallError(name, "this thread cannot attach to the Java VM");
  JNIEnv& env = *attached.get();
  LocalFrame frame(env, static_cast<jint>(kMaxArgs) + 4);
  if (!frame.pushed()) throw HostCallError(name, "no room for local references");

  const char* signature = StringsSignature(args.size());
  jmethodID id = env.GetMethodID(env.GetObjectClass(activity_), name.c_str(), signature);
  if (!id) {
    env.ExceptionClear();  // NoSuchMethodError
    throw HostCallError(name, std::string("the host activity has no method ") + name + signature);
  }
  jvalue values[kMaxArgs] = {};
  for (std::size_t i = 0; i < args.size(); ++i) {
    values[i].l = ToJava(env, args[i]);
    if (!values[i].l) throw HostCallError(name, "cannot pass its strings: " + TakeException(env));
  }
  env.CallVoidMethodA(activity_, id, values);
  if (env.ExceptionCheck()) throw HostCallError(name, "the host threw " + TakeException(env));
}

#ifdef __ANDROID__
std::unique_ptr<JniHost> JniHost::FromAndroidActivity(Log& log) {
  auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
  JavaVM* vm = nullptr;
  if (!env || env->GetJavaVM(&vm) != JNI_OK) {
    log.Error("host activity: no Java VM on this thread");
    return std::make_unique<JniHost>(nullptr, nullptr, log);
  }
  // A local reference, which the host's global one outlives.
  auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
  if (!activity) log.Error("host activity: SDL has no activity");
  auto host = std::make_unique<JniHost>(vm, activity, log);
  if (activity) env->DeleteLocalRef(activity);
  return host;
}
#endif

}  // namespace bw
