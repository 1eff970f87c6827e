/*
 * Draws small scenes through the real renderer and checks single pixels of the frames read back.
 * Tests on the OffscreenScene fixture follow one path: add a camera and objects, call Frame, and
 * compare chosen pixels with a colour worked out by hand. Settings may change between frames and
 * have to show in the next one. The OpenGL ES test opens its own window, because the fixture's
 * does not ask for an ES context.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GlslDialect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderCatalog.h"
#include "tests/engine/render/OffscreenScene.h"

namespace bw::test {
namespace {

// These are the two usual answers: the colour of the surface under test, and the camera's clear
// colour, which means nothing was drawn there.
const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};

using Rendering = OffscreenScene;

TEST_F(Rendering, ACubeInFrontOfTheCameraFillsTheCentreAndLeavesTheCorners) {
  AddCamera();
  GameObject& cube = AddCube({0, 0, 5}, Color::red());
  const Texture first = Frame();
  // Sizes are asserted first because At indexes the pixels without a range check.
  ASSERT_EQ(first.width, kWidth);
  ASSERT_EQ(first.height, kHeight);
  EXPECT_TRUE(SameColour(Centre(first), kRed));
  EXPECT_TRUE(SameColour(At(first, 0, 0), kBlue));
  EXPECT_TRUE(SameColour(At(first, kWidth - 1, kHeight - 1), kBlue));
  // GL keeps an error until someone asks for it, so one check at the end covers the drawing before
  // it.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  // The front face now spans x from 2.5 to 3.5 at a depth of 4.5, which puts its left edge near
  // column 138. Column 140 is on the cube and the centre, column 80, is clear of it.
  cube.transform().SetPosition({3, 0, 5});
  const Texture moved = Frame();
  EXPECT_NE(first.rgba, moved.rgba);
  EXPECT_TRUE(SameColour(Centre(moved), kBlue));
  // The cube went right: x grows to the right of the view in the engine's frame.
  EXPECT_TRUE(SameColour(At(moved, kWidth * 7 / 8, kHeight / 2), kRed));
  EXPECT_TRUE(SameColour(At(moved, kWidth / 8, kHeight / 2), kBlue));
}

TEST_F(Rendering, WithoutAMainCameraOnlyTheClearIsDrawn) {
  // The camera still exists but has lost the tag it is found by. The expected black differs from
  // its blue background, so a frame drawn through it anyway would fail.
  AddCamera().tag = "Untagged";
  AddCube({0, 0, 5}, Color::red());
  EXPECT_TRUE(SameColour(Centre(Frame()), {0, 0, 0}));
}

TEST_F(Rendering, EveryBuiltInShaderCompilesAndDraws) {
  AddCamera();
  GameObject& cube = AddCube({0, 0, 3}, Color::white());
  for (const ShaderInfo& shader : ShaderCatalog::All()) {
    auto material = std::make_shared<Material>(shader.name);
    // Both names are set because shaders differ in which one they declare: Particles/Unlit has
    // _TintColor and no _Color. A name the shader lacks is stored and does no harm.
    material->SetColor(Color::red());
    material->SetColor("_TintColor", Color::red());
    cube.GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    const Rgb centre = Centre(Frame());
    // The shaders shade differently, so only a clear amount of red is asked for, not an exact
    // colour. The background has none, so a shader that draws nothing fails.
    EXPECT_GT(centre.r, 100) << shader.name << " drew " << centre;
    EXPECT_EQ((*world)->log().Count("does not compile", LogLevel::Error), 0) << shader.name;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Phones and browsers only have OpenGL ES 3.0; the same shaders must build and draw there.
TEST(RenderingOnEs, EveryBuiltInShaderCompilesAndDrawsUnderOpenGlEs) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string error;
  WindowOptions options;
  options.width = 64;
  options.height = 48;
  options.openGlEs = true;
  auto window = Window::Open(options, error);
  if (!window) GTEST_SKIP() << "no OpenGL ES context here: " << error;
  ASSERT_FALSE(GlslDialect::Desktop());
  {
    // The inner block ends the world, and the renderer with it, while the window's context still
    // exists.
    TestWorld world;
    world->AddService(std::make_unique<Renderer>(*world));
    Renderer& renderer = *world->FindService<Renderer>();
    renderer.SetScreenSize(64, 48);
    // A high quality level and a sun bring the shadow code into play, so its shaders have to build
    // under ES as well.
    QualitySettings::Of(*world).SetLevel(3);
    GameObject& cam = world->CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    world->CreateGameObject("Sun").AddComponent<Light>().transform().SetEulerAngles({50, 0, 0});
    GameObject& cube = world->CreateGameObject("Cube");
    cube.transform().SetPosition({0, 0, 3});
    cube.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Cube());
    auto& r = cube.AddComponent<MeshRenderer>();
    for (const ShaderInfo& shader : ShaderCatalog::All()) {
      auto material = std::make_shared<Material>(shader.name);
      material->SetColor(Color::red());
      material->SetColor("_TintColor", Color::red());
      r.SetSharedMaterial(material);
      world.Step();
      const Texture frame = renderer.ReadFrame();
      // This is the red byte of the middle pixel: row 24, column 32 of a frame 64 wide.
      EXPECT_GT(frame.rgba[(24 * 64 + 32) * 4], 60) << shader.name;
    }
    EXPECT_EQ(world->log().Count("does not compile", LogLevel::Error), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

TEST_F(Rendering, AFadedStandardMaterialBlendsWithWhatIsBehind) {
  AddCamera();
  AddCube({0, 0, 5}, Color(1, 0, 0, 0.5f));
  // Half red over the blue background: 0.5 x 255 rounds to 128 in each of the two channels.
  EXPECT_TRUE(SameColour(Centre(Frame()), {128, 0, 128}));
}

// Faded surfaces wait for the opaque ones and then go farthest first without writing depth,
// whatever order they were made in. Left: faded red before opaque green; right: before faded green.
TEST_F(Rendering, FadedSurfacesBlendBackToFrontOverTheOpaqueScene) {
  // Column 30 looks through the near left cube at the far left one, and the column 30 in from the
  // right edge does the same on the right.
  AddCamera();
  AddCube({-1.2f, 0, 3}, Color(1, 0, 0, 0.5f));
  AddCube({1.2f, 0, 3}, Color(1, 0, 0, 0.5f));
  AddCube({-2.5f, 0, 8}, Color(0, 1, 0, 1)).transform().SetLocalScale({4, 4, 4});
  AddCube({2.5f, 0, 8}, Color(0, 1, 0, 0.5f)).transform().SetLocalScale({4, 4, 4});
  const Texture frame = Frame();
  // Half red over solid green. The red cube was made first, so drawing in order of creation would
  // have it covered by the green one.
  EXPECT_TRUE(SameColour(At(frame, 30, kHeight / 2), {128, 128, 0}));
  // Half green over blue gives (0, 128, 128), and half red over that gives (128, 64, 64). The
  // other way round, green would come out stronger than red.
  EXPECT_TRUE(SameColour(At(frame, kWidth - 30, kHeight / 2), {128, 64, 64}));
}

// What a crane's winch code does: moves both ends of a two-point cable every frame.
class CableEnds : public ComponentOf<CableEnds> {
 public:
  Vector3 from, to;
  // The renderer is looked up on each update, and both points must already exist, as a fresh
  // LineRenderer is expected to have two.
  void Update() override {
    auto* line = GetComponent<LineRenderer>();
    line->SetPosition(0, from);
    line->SetPosition(1, to);
  }
};

TEST_F(Rendering, ACableFollowsTheEndsItIsGivenEachFrame) {
  AddCamera();
  GameObject& cable = (*world)->CreateGameObject("Cable");
  auto& line = cable.AddComponent<LineRenderer>();
  line.SetWidth(0.3f);
  line.SetColor(Color::red());
  auto& ends = cable.AddComponent<CableEnds>();
  // Setting the ends before Frame is enough, since the step runs Update before it draws.
  ends.from = {-3, 0, 4};
  ends.to = {3, 0, 4};
  const Texture across = Frame();
  // The tolerance is wider than usual because the strip is only about 8 pixels high at this
  // distance.
  EXPECT_TRUE(SameColour(Centre(across), kRed, 8));
  EXPECT_TRUE(SameColour(At(across, kWidth / 2, 34), kBlue));

  // The centre is row 60, and one unit up at depth 4 moves 26 rows. The old place has to be blue
  // again, so a strip left over from the last frame would fail.
  ends.from = {-3, 1, 4};  // y = 1 at 4 m shows on row 34
  ends.to = {3, 1, 4};
  const Texture raised = Frame();
  EXPECT_TRUE(SameColour(Centre(raised), kBlue));
  EXPECT_TRUE(SameColour(At(raised, kWidth / 2, 34), kRed, 8));

  // A cable of no length has no direction to build its width from, so this also checks that such
  // input leaves no stray pixels and no GL error.
  ends.from = ends.to = Vector3::zero();  // let go: collapsed to a point, nothing shows
  EXPECT_TRUE(SameColour(At(Frame(), kWidth / 2, 34), kBlue));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Rendering, FogFadesSurfacesIntoTheFogColourByDistance) {
  AddCamera();
  AddCube({0, 0, 5}, Color::red());  // its front face is 4.5 away
  RenderSettings& s = RenderSettings::Of(**world);
  s.fogColor = Color(0, 1, 0, 1);
  struct Case {
    bool fog;
    float start, end;
    Rgb centre;
  } cases[] = {
      {false, 0, 4, kRed}, {true, 0, 4, {0, 255, 0}}, {true, 0, 9, {128, 128, 0}}, {true, 10, 20, kRed}};
  // At 4.5 away, fog from 0 to 4 is already full, fog from 0 to 9 is half way and mixes red and
  // green equally, and fog from 10 has not begun. The first row has the same range as the second,
  // so only the switch tells them apart.
  for (const Case& c : cases) {
    s.fog = c.fog;
    s.fogStartDistance = c.start;
    s.fogEndDistance = c.end;
    EXPECT_TRUE(SameColour(Centre(Frame()), c.centre)) << c.fog << " " << c.start << ".." << c.end;
  }
}

TEST_F(Rendering, TheSunLightsFacesTurnedTowardsIt) {
  AddCamera();
  AddCube({0, 0, 5}, Color::red());
  // The fixture's full white ambient would hide any effect of the sun, so it is turned down to
  // 0.2, which alone gives 0.2 x 255 = 51.
  RenderSettings::Of(**world).ambientLight = Color(0.2f, 0.2f, 0.2f, 1.f);
  GameObject& sun = (*world)->CreateGameObject("Sun");
  sun.AddComponent<Light>().shadows = LightShadows::None;
  // Shining the way the camera looks, straight onto the face the camera sees.
  sun.transform().SetRotation(Quaternion::LookRotation({0, 0, 1}));
  // Ambient and sun together exceed full brightness and are cut off at 255.
  EXPECT_TRUE(SameColour(Centre(Frame()), kRed));
  // From behind the cube, the face the camera sees gets the ambient light only.
  sun.transform().SetRotation(Quaternion::LookRotation({0, 0, -1}));
  EXPECT_TRUE(SameColour(Centre(Frame()), {51, 0, 0}));
}

TEST_F(Rendering, ShadowsFallFromQualityTwoOn) {
  // Looking straight down on a floor with a box floating over it; the sun slants in from -x, so
  // the box's shadow falls on the floor at +x.
  GameObject& cam = AddCamera();
  cam.transform().SetPosition({0, 10, 0});
  cam.transform().SetEulerAngles({90, 0, 0});
  RenderSettings::Of(**world).ambientLight = Color(0.2f, 0.2f, 0.2f, 1.f);
  GameObject& floor = (*world)->CreateGameObject("Floor");
  floor.AddComponent<MeshFilter>().SetSharedMesh(MeshPrimitives::Plane(30));
  floor.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>());
  // The box spans y from 2 to 4 and x from -1 to 1. Light falling at 45 degrees towards +x carries
  // its shadow to x from 1 to 5 on the floor, so x = 3 is the middle of it. Seen from y = 10 the
  // box itself hides the floor only out to about x = 1.7.
  AddCube({0, 3, 0}, Color::white()).transform().SetLocalScale({2, 2, 2});
  GameObject& sun = (*world)->CreateGameObject("Sun");
  sun.AddComponent<Light>();
  sun.transform().SetRotation(Quaternion::LookRotation(Vector3(1, -1, 0).normalized()));

  const Camera& camera = *cam.GetComponent<Camera>();
  // Screen points count y from the bottom and At counts rows from the top, hence the flip.
  auto floorAt = [&](const Texture& frame, float x) {
    const Vector3 s = camera.WorldToScreenPoint({x, 0, 0});
    return At(frame, static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y));
  };
  // One scene is used for all levels, so a change of level has to take effect on the very next
  // frame.
  for (int level : {0, 1, 2, 3}) {
    QualitySettings::Of(**world).SetLevel(level);
    const Texture frame = Frame();
    const Rgb lit = floorAt(frame, -3.f), underBox = floorAt(frame, 3.f);
    // Light at 45 degrees adds about 0.707 to the ambient 0.2, and 0.907 x 255 is 231. In shadow
    // only the ambient 51 is left.
    EXPECT_TRUE(SameColour(lit, {231, 231, 231})) << "level " << level;
    if (level >= 2)
      EXPECT_TRUE(SameColour(underBox, {51, 51, 51})) << "level " << level;
    else
      EXPECT_TRUE(SameColour(underBox, lit)) << "level " << level;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Rendering, ParticlesShowUntilTheWorldSwitchesThemOff) {
  AddCamera();
  ParticleSystem& ps = (*world)->CreateGameObject("Dust").AddComponent<ParticleSystem>();
  ps.transform().SetPosition({0, 0, 4});
  // Without speed the particles pile up in the middle of the view, and at size 3 they cover the
  // centre. A life of 10 keeps them all alive through the test.
  ps.startSpeed = 0;
  ps.startSize = 3;
  ps.startLifetime = 10;
  ps.emissionRateOverTime = 120;
  ps.startColor = Color(1, 1, 0, 1);
  world->Step(5);
  const Rgb on = Centre(Frame());
  EXPECT_GT(on.r, 200);
  EXPECT_GT(on.g, 200);
  QualitySettings::Of(**world).particles = false;
  // The switch has to clear the particles already in the air by the next frame, not just stop new
  // ones.
  EXPECT_TRUE(SameColour(Centre(Frame()), kBlue));
}

// Counts the calls, so a test can tell once per drawn frame from not at all.
class WillRenderProbe : public ComponentOf<WillRenderProbe> {
 public:
  int calls = 0;
  void OnWillRenderObject() override { ++calls; }
};

TEST_F(Rendering, OnlyObjectsInViewHearTheyAreAboutToBeDrawn) {
  AddCamera();
  GameObject& ahead = AddCube({0, 0, 5}, Color::red());
  GameObject& behind = AddCube({0, 0, -5}, Color::red());
  auto& seen = ahead.AddComponent<WillRenderProbe>();
  auto& unseen = behind.AddComponent<WillRenderProbe>();
  // Three steps must give exactly three calls: one for each frame drawn, none for the cube behind
  // the camera.
  world->Step(3);
  EXPECT_EQ(seen.calls, 3);
  EXPECT_EQ(unseen.calls, 0);
  EXPECT_TRUE(ahead.GetComponent<MeshRenderer>()->isVisible());
  EXPECT_FALSE(behind.GetComponent<MeshRenderer>()->isVisible());
  ahead.GetComponent<MeshRenderer>()->SetEnabled(false);
  world->Step();
  EXPECT_EQ(seen.calls, 3) << "a disabled renderer draws nothing";
}

TEST_F(Rendering, AFrameWrittenAsPngReadsBackTheSame) {
  AddCamera();
  // The cube sits off centre, so the frame isn't symmetric and a file written mirrored would not
  // compare equal.
  AddCube({1, 0, 6}, Color(0.2f, 0.8f, 0.4f, 1.f));
  const Texture frame = Frame();
  const std::string path = (std::filesystem::temp_directory_path() / "bogwood-render-test.png").string();
  std::string error;
  ASSERT_TRUE(PngFile::Write(path, frame, error)) << error;
  int w = 0, h = 0, n = 0;
  unsigned char* back = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  EXPECT_TRUE(std::equal(frame.rgba.begin(), frame.rgba.end(), back));
  stbi_image_free(back);
  std::remove(path.c_str());
  // A folder that doesn't exist has to come back as false, with no file made.
  EXPECT_FALSE(PngFile::Write("/nonexistent-dir/x.png", frame, error));
}

}  // namespace
}  // namespace bw::test
