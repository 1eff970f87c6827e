/*
 * Runs a JniHost against a real Java VM and a Java activity, and checks both directions: strings
 * sent from C++ to Java methods, and answers that Java posts from threads of its own. The fixture
 * puts a JniHost into the world's HostBridge and adds a listener for the answers. A test calls
 * through the bridge, waits with JoinReplies, then steps a frame, because answers reach components
 * only during World::Frame. The Java class records its calls in static state, which outlives a
 * single activity, so SetUp resets it first.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/JniHost.h"
#include "engine/platform/RecordingHost.h"
#include "engine/ui/Text.h"
#include "game/publisher/EmailManager.h"
#include "game/publisher/QPADManager.h"
#include "tests/engine/platform/HostListener.h"

namespace bw {
namespace {

using test::HostListener;

// One JVM for the whole program (a process cannot make a second), on the jars this build made;
// the main thread, which runs the tests, stays attached to it.
JavaVM* TestVm() {
  // The initializer runs once, on the first call. A failed start is remembered as null as well:
  // later calls return null without trying again, and each fixture stops at its first assertion.
  static JavaVM* vm = [] {
    // JavaVMOption holds bare char pointers, so this string has to live until JNI_CreateJavaVM
    // returns; a temporary inside the array would leave the first option dangling.
    std::string classPath = std::string("-Djava.class.path=") + BOGWOOD_JVM_CLASSPATH;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xrs"), nullptr},  // leaves the process's own signals alone
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("-XX:-UsePerfData"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    // With JNI_FALSE an option the VM does not recognise makes creation fail, so a mistyped
    // setting shows up as a VM that did not start.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* made = nullptr;
    void* env = nullptr;
    // The cast gives both returns of the lambda the same type; a bare nullptr would deduce a
    // different one and not compile.
    if (JNI_CreateJavaVM(&made, &env, &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
    return made;
  }();
  return vm;
}

// JNI_CreateJavaVM attaches the thread that runs it, so GetEnv succeeds on the thread that first
// asked for the VM. On a thread that is not attached GetEnv fails and this returns null, as it
// does when there is no VM.
JNIEnv* MainEnv() {
  void* env = nullptr;
  return TestVm() && TestVm()->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Captured lines are what the tests count, so captureLog has to stay on here.
WorldOptions QuietWorld() {
  WorldOptions o;
  o.echoLog = false;
  o.captureLog = true;
  return o;
}

// A world whose bridge talks to a fresh TestActivity through a JniHost, with an active
// "QP_EmailManager" object that opens "setEmail" to the host.
class JniHostTest : public ::testing::Test {
 public:
  void SetUp() override {
    env = MainEnv();
    ASSERT_NE(env, nullptr) << "the JVM did not start";
    // The main thread does not return into Java after each test, so its local references would
    // pile up in the shared VM. This frame collects the ones a test makes, and TearDown frees them
    // together.
    ASSERT_EQ(env->PushLocalFrame(64), JNI_OK);
    // With no Java code on the stack, FindClass uses the system class loader, which searches the
    // class path given when the VM was made.
    activityClass = env->FindClass("org/bogwood/host/test/TestActivity");
    ASSERT_NE(activityClass, nullptr);
    env->CallStaticVoidMethod(activityClass, env->GetStaticMethodID(activityClass, "reset", "()V"));
    activity = env->NewObject(activityClass, env->GetMethodID(activityClass, "<init>", "()V"));
    ASSERT_NE(activity, nullptr);
    HostBridge::Of(world).Use(std::make_unique<JniHost>(TestVm(), activity, world.log()));
    listener = &world.CreateGameObject("QP_EmailManager").AddComponent<HostListener>();
    // Takes the new object through its first frame and then insists on a silent log, so that later
    // totals such as Captured().size() count only lines the test itself caused.
    world.Frame(1.0 / 60);
    ASSERT_TRUE(world.log().Captured().empty());
  }
  // This also runs after a failed SetUp, where env is null if the VM did not start. The exception
  // is cleared because the next test shares the VM. Popping the frame ends activityClass and
  // activity, while the world and its host, being members, are destroyed only afterwards.
  void TearDown() override {
    if (env) {
      EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left pending";
      env->ExceptionClear();
      env->PopLocalFrame(nullptr);
    }
  }

  // Public, because the case tables below call it through plain function pointers that take a
  // JniHostTest&; a test class could not reach a protected member through a reference to its base.
  template <class... Args>
  void Call(std::string_view method, const Args&... args) {
    HostBridge::Of(world).Call(method, args...);
  }

  // What the activity was called with, "Method(arg|arg|arg)" each.
  std::vector<std::string> Calls() {
    // The record comes as UTF-8 bytes, not as a Java string, because JNI's own string functions
    // give modified UTF-8, which writes a character such as 🚚 as two three-byte surrogates and
    // would not equal the literals here.
    auto bytes = static_cast<jbyteArray>(
        env->CallStaticObjectMethod(activityClass, env->GetStaticMethodID(activityClass, "callsUtf8", "()[B")));
    std::string text(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    env->DeleteLocalRef(bytes);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Waits until every answer the activity started has been posted.
  bool JoinReplies() {
    // Posted is not delivered: the answers wait until the next World::Frame. The result means
    // nothing while an exception is pending, so that is checked first, and the exception is left
    // for TearDown to report.
    const jboolean done =
        env->CallStaticBooleanMethod(activityClass, env->GetStaticMethodID(activityClass, "joinReplies", "()Z"));
    return !env->ExceptionCheck() && done;
  }

  int Warnings(std::string_view fragment) { return world.log().Count(fragment, LogLevel::Warning); }

  World world{QuietWorld()};
  JNIEnv* env = nullptr;
  jclass activityClass = nullptr;
  jobject activity = nullptr;
  HostListener* listener = nullptr;
};

// Covers no strings and three. The truck lies outside the basic plane, so it needs a surrogate
// pair in Java and four bytes in UTF-8, and a conversion through modified UTF-8 would spoil it.
TEST_F(JniHostTest, APresentMethodGetsItsStrings) {
  Call("ShowADOnPlay");
  Call("SetEmail", "QP_EmailManager", "setEmail", "客服 ✉ 🚚 12345");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"ShowADOnPlay()", "SetEmail(QP_EmailManager|setEmail|客服 ✉ 🚚 12345)"}));
}

// A failed JNI method lookup leaves a Java exception pending, and most JNI calls are not allowed
// until it is cleared. Each case therefore checks both the C++ error and that nothing is pending.
TEST_F(JniHostTest, AMissingMethodFailsWithItsNameAndTheGameGoesOn) {
  struct Case {
    const char* name;
    void (*call)(JniHostTest&);
    const char* method;
  };
  const Case cases[] = {
      {"no method of that name", [](JniHostTest& t) { t.Call("ShowNothing"); }, "ShowNothing"},
      {"another count of strings", [](JniHostTest& t) { t.Call("ShowADOnPlay", "now"); }, "ShowADOnPlay"},
      {"a static method", [](JniHostTest& t) { t.Call("ShowOV"); }, "ShowOV"},
      {"a name Java could not have", [](JniHostTest& t) { t.Call("Show(AD)"); }, "Show(AD)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.call(*this);
      ADD_FAILURE() << "did not fail";
    } catch (const HostCallError& e) {
      EXPECT_EQ(e.method(), c.method);
    }
    EXPECT_FALSE(env->ExceptionCheck());
  }
  // Being the only call on record, this shows that none of the failed ones reached the activity,
  // not even ShowADOnPlay with one string too many.
  Call("ShowADOnPlay");
  EXPECT_EQ(Calls(), std::vector<std::string>{"ShowADOnPlay()"});
}

TEST_F(JniHostTest, AnExceptionInTheHostIsCaughtAndCleared) {
  try {
    Call("Policy");
    ADD_FAILURE() << "did not fail";
  } catch (const HostCallError& e) {
    EXPECT_EQ(e.method(), "Policy");
    EXPECT_NE(std::string(e.what()).find("IllegalStateException: no policy page"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(env->ExceptionCheck());
  Call("ShowADOnPlay");
  // Policy is on record because it was found and entered before it threw, unlike a missing method,
  // which leaves no entry.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Policy()", "ShowADOnPlay()"}));
}

TEST_F(JniHostTest, AReplyFromAJavaThreadArrivesAtTheNextDeliveryNotBefore) {
  Call("SetEmail", "QP_EmailManager", "setEmail", "客服 🚚 12345");
  ASSERT_TRUE(JoinReplies());
  // JoinReplies has returned, so the answer is already posted; an empty list here means it is
  // being held, not that it is late.
  EXPECT_TRUE(listener->received.empty()) << "delivered outside the frame";
  world.Frame(1.0 / 60);
  EXPECT_EQ(listener->received, std::vector<std::string>{"setEmail=客服 🚚 12345"});
  // A second frame must not deliver the same answer again.
  world.Frame(1.0 / 60);
  EXPECT_EQ(listener->received.size(), 1u);
}

TEST_F(JniHostTest, RepliesThatMissADeclaredMessageAreDroppedWithOneLine) {
  Call("SetEmail", "Nobody", "setEmail", "1");
  Call("SetEmail", "QP_EmailManager", "Local", "1");
  ASSERT_TRUE(JoinReplies());
  world.Frame(1.0 / 60);
  EXPECT_EQ(Warnings("no active object named 'Nobody'"), 1);
  EXPECT_EQ(Warnings("'QP_EmailManager' declares no such host message"), 1);
  // The total of two rules out extra lines at other levels, which the two warning counts would not
  // see.
  EXPECT_EQ(world.log().Captured().size(), 2u);
  EXPECT_TRUE(listener->received.empty());
}

// The value of 5000 bytes passes the limit of 4096. The NUL case gives its length of 3 explicitly,
// since a string built from the bare literal would end at the NUL and hold only "a".
TEST_F(JniHostTest, HugeOrNonTextRepliesAreDroppedWithOneLine) {
  struct Case {
    const char* name;
    void (*call)(JniHostTest&);
    const char* logged;
  };
  const Case cases[] = {
      {"a value over 4 KiB", [](JniHostTest& t) { t.Call("SetEmail", "QP_EmailManager", "setEmail", std::string(5000, 'v')); },
       "its value is over 4096 bytes"},
      {"a NUL in the value", [](JniHostTest& t) { t.Call("SetEmail", "QP_EmailManager", "setEmail", std::string("a\0b", 3)); },
       "its value holds a NUL byte"},
      {"half a surrogate pair", [](JniHostTest& t) { t.Call("SetBroken", "QP_EmailManager", "setEmail"); },
       "its value is not UTF-8 text"},
      {"a megabyte of object name", [](JniHostTest& t) { t.Call("SetHuge", "setEmail", "1"); },
       "its object name is over 4096 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call(*this);
    ASSERT_TRUE(JoinReplies());
    world.Frame(1.0 / 60);
    EXPECT_EQ(Warnings(c.logged), 1);
    EXPECT_EQ(world.log().Captured().size(), 1u);
    // Emptied after each case, so the next can again ask for exactly one line.
    world.log().ClearCaptured();
  }
  EXPECT_TRUE(listener->received.empty());
}

TEST_F(JniHostTest, ACallFromAThreadTheVmDoesNotKnowAttachesForTheCallOnly) {
  // Both start at the value that fails the test: failed is cleared only if Call returns, and
  // afterwards changes only if GetEnv reports a detached thread. The catch is needed because an
  // exception leaving a std::thread ends the program.
  bool failed = true;
  jint afterwards = JNI_OK;
  std::thread caller([&] {
    try {
      Call("ShowADOnPlay");
      failed = false;
    } catch (const HostCallError&) {
    }
    void* threadEnv = nullptr;
    afterwards = TestVm()->GetEnv(&threadEnv, JNI_VERSION_1_6);
  });
  // Joining first makes it sound to read the two plain variables the thread wrote.
  caller.join();
  EXPECT_FALSE(failed);
  EXPECT_EQ(afterwards, JNI_EDETACHED);
  EXPECT_EQ(Calls(), std::vector<std::string>{"ShowADOnPlay()"});
}

TEST_F(JniHostTest, RepliesAfterTheGameIsGoneAreDropped) {
  HostBridge::Of(world).Use(std::make_unique<RecordingHost>());  // the JNI host goes
  // The bridge no longer leads to the activity, so its method is called directly through JNI. The
  // value sent does not matter, which is why method serves twice.
  jmethodID setEmail = env->GetMethodID(activityClass, "SetEmail",
                                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
  jstring name = env->NewStringUTF("QP_EmailManager");
  jstring method = env->NewStringUTF("setEmail");
  env->CallVoidMethod(activity, setEmail, name, method, method);  // the host answers anyway
  ASSERT_TRUE(JoinReplies());
  world.Frame(1.0 / 60);
  EXPECT_TRUE(listener->received.empty());
  // Unlike an answer with a wrong name, one that comes after its host is gone is dropped without a
  // line in the log.
  EXPECT_TRUE(world.log().Captured().empty());
}

// Either half missing, the activity or the VM, still lets the host be built; the failure comes as
// a HostCallError at the call.
TEST_F(JniHostTest, WithoutAnActivityEveryCallFails) {
  World other(QuietWorld());
  HostBridge::Of(other).Use(std::make_unique<JniHost>(TestVm(), nullptr, other.log()));
  EXPECT_THROW(HostBridge::Of(other).Call("ShowADOnPlay"), HostCallError);
  HostBridge::Of(other).Use(std::make_unique<JniHost>(nullptr, activity, other.log()));
  EXPECT_THROW(HostBridge::Of(other).Call("ShowADOnPlay"), HostCallError);
}

TEST_F(JniHostTest, AnActivityWithoutTheGameBridgeSaysRepliesCannotArrive) {
  World other(QuietWorld());
  // A class of the JVM's own: its loader is not the app's, and it has none of the host's methods.
  jobject plain = env->NewObject(env->FindClass("java/lang/Object"),
                                 env->GetMethodID(env->FindClass("java/lang/Object"), "<init>", "()V"));
  HostBridge::Of(other).Use(std::make_unique<JniHost>(TestVm(), plain, other.log()));
  // The error is logged once, while the host is built and before any call is made.
  EXPECT_EQ(other.log().Count("host replies cannot arrive", LogLevel::Error), 1);
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_THROW(HostBridge::Of(other).Call("ShowADOnPlay"), HostCallError);
  EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
}  // namespace bw

namespace bw::game {
namespace {

// The game's own publisher code over the real JVM: the e-mail label asks the activity, which
// answers from a thread of its own; the activity lacks "ShowADOnStart".
TEST_F(JniHostTest, TheGamesCallsReachTheActivityAndItsAnswerReachesTheEmailLabel) {
  GameObject& mail = world.CreateGameObject("ServiceMail");
  auto& label = world.CreateGameObject("EmailLabel", &mail.transform()).AddComponent<Text>();
  // Inactive while its fields are filled in, so the component does not start without its label and
  // test value.
  mail.SetActive(false);
  auto& email = mail.AddComponent<EmailManager>();
  email.EmailNum = &label;
  email.TestValue = "42";
  mail.SetActive(true);
  // The request has gone out by the end of this frame, and the frame after JoinReplies carries the
  // answer to the label.
  world.Frame(1.0 / 60);
  ASSERT_TRUE(JoinReplies());
  world.Frame(1.0 / 60);
  EXPECT_EQ(label.text, EmailManager::AddressText("42"));
  EXPECT_EQ(Calls(), std::vector<std::string>{"SetEmail(ServiceMail|setEmail|42)"});

  QPADManager::ShowADOnStart(world);
  QPADManager::ShowADOnPlay(world);
  EXPECT_EQ(Warnings("接口：ShowADOnStart()没有实现"), 1);
  // The shorter fragment would match a warning about either method, so a count still at 1 shows
  // that ShowADOnPlay added none.
  EXPECT_EQ(Warnings("没有实现"), 1) << "the activity has ShowADOnPlay";
  EXPECT_EQ(Calls().back(), "ShowADOnPlay()");
}

}  // namespace
}  // namespace bw::game
