/*
 * Checks which audio backend a world ends up with when OpenAL can open a device and when it can't,
 * and what that does to the driver variable and the log. Choose makes one choice in a new world
 * and sums it up in an Outcome; ExpectInFreshProcess runs it in a child with a prepared
 * environment. The last test stays in this process and plays a source on the fallback.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bw {
namespace {

enum class Pick { Best, Silent };

// Holds plain copies, so it can be read after the world inside Choose is gone.
struct Outcome {
  bool opened = false;
  bool openAl = false;
  int fallbackLines = 0;
  std::string driver;  // $ALSOFT_DRIVERS after the choice
};

Outcome Choose(Pick pick) {
  World world{{.echoLog = false, .captureLog = true}};
  Outcome o;
  o.opened = pick == Pick::Best ? world.audio().UseBestBackend() : world.audio().UseSilentDevice();
  // The pointer form of the cast gives null for another backend, so it asks for the type without
  // throwing.
  o.openAl = dynamic_cast<OpenAlBackend*>(&world.audio().backend()) != nullptr;
  o.fallbackLines = world.log().Count("no sound device", LogLevel::Info);
  // Read after the choice, which may set it: the silent device turns an unset variable into
  // "null". An unset variable comes back as a null pointer, which a std::string can't be made
  // from.
  const char* driver = std::getenv("ALSOFT_DRIVERS");
  o.driver = driver ? driver : "(unset)";
  return o;
}

// OpenAL reads $ALSOFT_DRIVERS once per process, so each choice runs in a fresh child process.
// The child reports what it saw and exits 0 only when it matches.
void ExpectInFreshProcess(const char* driversBefore, Pick pick, bool opened, const char* driverAfter) {
  // In this style the child starts the test binary anew rather than going on from a fork, so it
  // holds no OpenAL state from this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (driversBefore)
          setenv("ALSOFT_DRIVERS", driversBefore, 1);
        else
          unsetenv("ALSOFT_DRIVERS");
        const Outcome o = Choose(pick);
        const bool ok = o.opened == opened && o.openAl == opened && o.fallbackLines == (opened ? 0 : 1) &&
                        o.driver == driverAfter;
        std::cerr << "opened=" << o.opened << " openAl=" << o.openAl << " fallbackLines=" << o.fallbackLines
                  << " driver=" << o.driver << "\n";
        std::exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(AudioBackendSelectionTest, SilentDeviceOpensOpenAlsNullOutput) {
  ExpectInFreshProcess(nullptr, Pick::Silent, /*opened=*/true, "null");
}

TEST(AudioBackendSelectionTest, SilentDeviceKeepsTheUsersDriver) {
  // The made-up driver keeps OpenAL from opening, and the name must survive the attempt rather
  // than give way to "null".
  ExpectInFreshProcess("no-such-driver", Pick::Silent, /*opened=*/false, "no-such-driver");
}

TEST(AudioBackendSelectionTest, BestBackendFallsBackToSilenceWithoutADriver) {
  ExpectInFreshProcess("no-such-driver", Pick::Best, /*opened=*/false, "no-such-driver");
}

TEST(AudioBackendSelectionTest, MissingDeviceLeavesTheGamePlayingSilently) {
  World world{{.echoLog = false, .captureLog = true}};
  EXPECT_FALSE(world.audio().UseBestBackend("no such device"));
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(&world.audio().backend()), nullptr);
  EXPECT_EQ(world.log().Count("no such device", LogLevel::Info), 1);
  EXPECT_EQ(world.log().Captured().size(), 1u);

  GameObject& obj = world.CreateGameObject("Horn");
  // Activating the object is what starts the sound, so it stays inactive until the clip is set.
  obj.SetActive(false);
  AudioSource& horn = obj.AddComponent<AudioSource>();
  // 8000 samples at 8000 a second last one second, so a quarter-second frame leaves the horn
  // playing at 0.25.
  horn.SetClip(AudioClip::Create("horn", 8000, 1, 8000));
  obj.SetActive(true);
  world.Frame(0.25);
  EXPECT_TRUE(horn.isPlaying());
  EXPECT_FLOAT_EQ(horn.time(), 0.25f);
}

}  // namespace
}  // namespace bw
