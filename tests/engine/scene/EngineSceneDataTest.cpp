// Scene files that use the engine's own component types, built through the real scene manager
// with the game's type table.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/types/ContentTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/DataFolder.h"
#include "tests/support/TestWorld.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono wave of a few samples.
std::string TinyWav() {
  // Assembles the file byte by byte, because the chunk lengths must agree with what follows them.
  // A length that disagrees with the bytes after it would make the clip unreadable or change its
  // sample count.
  std::string s = "RIFF";
  // Appends the low bytes of v, least significant first, as RIFF wants, whatever the byte order of
  // the host. For example put(44, 4) gives 2c 00 00 00 in hex.
  auto put = [&s](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  // The RIFF length counts everything after itself: 4 for "WAVE", 24 for the format chunk with its
  // 8-byte header, 8 for the data header and 8 for the samples, 44 in all.
  put(4 + 24 + 8 + 8, 4);
  s += "WAVEfmt ";
  put(16, 4);
  // PCM, one channel, 8000 samples a second, 16000 bytes a second, 2 bytes per frame, 16 bits per
  // sample. The byte rate is 8000 times 2, so these fields have to change together.
  put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
  s += "data";
  // Four samples of two bytes each. The loop below must write exactly this many, and the first
  // test expects a clip of 4 samples.
  put(8, 4);
  for (std::uint32_t v : {0u, 8192u, 16384u, 8192u}) put(v, 2);
  return s;
}

// A data folder in a temporary directory and a world whose only scene is "scenes/x.scene".
class EngineSceneData : public ::testing::Test {
 protected:
  // Puts good and bad resources side by side, so that a test only has to name the one it wants.
  // The scene file itself is written later, by Load.
  void SetUp() override {
    Write("sounds/beep.wav", TinyWav());
    // Begins like a wave but stops right after the format tag, so there is no format data and no
    // samples to read.
    Write("sounds/broken.wav", "RIFF....WAVEfmt ");
    Write("images/junk.png", "not a picture");
    // Four RGBA pixels: red and green in the top row, blue and a half-transparent white below. The
    // odd alpha of 128 in the last byte lets a test tell whether rows and channels kept their
    // order.
    const unsigned char pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    // The picture is written by stb directly and not through Write, and stb creates no
    // directories, so the folder has to be there first.
    fs::create_directories(data.path() / "images");
    // The last argument is the row stride in bytes, 2 pixels of 4 bytes. The function returns 0 on
    // failure, which ends the setup here.
    ASSERT_TRUE(stbi_write_png((data.path() / "images/dot.png").c_str(), 2, 2, 4, pixels, 8));
    Resources::Of(*w).SetRoots({data.path()});

    // The build list is set once and names a fixed path. Tests change what "X" builds by rewriting
    // that file before they load it.
    BuildList list;
    list.Add("X", [](SceneSteps& steps) {
      SceneBuildOptions options;
      options.visuals = true;  // the test world draws nothing, but the renderers are wanted
      SceneBuilder::AddSteps(steps, content::ContentTypes(), "scenes/x.scene", options);
    });
    w->scenes().SetBuildList(std::move(list));
  }
  void Write(const std::string& name, const std::string& text) { data.Write(name, text); }
  // Replaces the scene file, loads it and runs two steps before the caller looks at the result. A
  // failed ASSERT here returns from Load only, so the calling test still goes on to its own
  // checks.
  void Load(const std::string& scene) {
    Write("scenes/x.scene", scene);
    // Drops whatever was logged earlier, so that Errors() reports this load alone.
    w->log().ClearCaptured();
    ASSERT_TRUE(w->scenes().LoadScene("X"));
    w.Step(2);
  }
  // Collects the text of error lines only, in the order they were logged. Warnings and notes do
  // not make a test fail.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (const LogLine& line : w.world.log().Captured())
      if (line.level == LogLevel::Error) out.push_back(line.text);
    return out;
  }
  // Finds an object by name, switched off or not, and returns its component. It returns a
  // reference and so cannot report absence with null: it throws, which ends the test before
  // anything is read through a bad pointer.
  template <class T>
  T& Get(const char* object) {
    GameObject* obj = w->FindIncludingInactive(object);
    EXPECT_TRUE(obj) << object;
    T* c = obj ? obj->GetComponent<T>() : nullptr;
    if (!c) throw std::runtime_error(std::string("no component on ") + object);
    return *c;
  }

  // Declared before the world, so it is constructed first and destroyed last. The folder object
  // outlives the world whose resource root is its path.
  test::DataFolder data;
  test::TestWorld w;
};

TEST_F(EngineSceneData, FieldsOfEachFamilyLandAndEventsCallMethods) {
  // Has to be on disk before Load, because the Sign object refers to it by name.
  Write("materials/sign.material", R"({"name": "Sign", "color": [0, 0, 1], "glossiness": 0.3,
                                       "mainTexture": "images/dot.png"})");
  // One text used twice below, once as "material" and once inside a "materials" list. That makes
  // the two specs equal without being the same JSON node, which the sharing check near the end
  // depends on.
  const std::string mud = R"({"shader": "Blend 2 Textures", "color": [0.5, 0.5, 0.5],
      "mainTexture": "images/dot.png", "textures": {"_Texture2": "images/dot.png"},
      "floats": {"_Blend": 0.2}, "textureScale": {"_Texture2": [1, 4]}})";
  // The objects refer to each other in both directions: Play names Volume, which comes after it,
  // and Door names Crate, which comes before. References therefore have to resolve whatever the
  // order in the file.
  Load(R"({"objects": [
    {"name": "World", "components": {"SceneEnvironment": {"fog": true, "fogColor": [0.1, 0.2, 0.3],
        "fogStartDistance": 13, "fogEndDistance": 200, "ambientLight": "#336699"}}},
    {"name": "Music", "components": {"AudioSource": {"clip": "sounds/beep.wav", "loop": true,
        "volume": 0.9, "playOnAwake": false}}},
    {"name": "Canvas", "components": {"Canvas": {}, "RectTransform": {}}, "children": [
      {"name": "Play", "components": {
        // anchorMax refines "anchor", and the position is placed from the final anchors
        // whatever order the keys come in.
        "RectTransform": {"anchoredPosition": [10, -20], "anchorMax": [0.5, 1], "anchor": [0, 1],
                          "pivot": [0, 1], "sizeDelta": [200, 50]},
        "Image": {"sprite": "images/dot.png", "color": "#ff000080", "type": "Filled",
                  "fillMethod": "Radial360", "fillAmount": 0.25, "raycastTarget": false},
        "Button": {"onClick": [{"target": "Canvas/Volume:Slider", "call": "SetValue", "arg": 0.25},
                               {"target": "Canvas/Panel", "call": "SetActive", "arg": false}]}}},
      {"name": "Volume", "components": {"RectTransform": {}, "Slider": {
        "onValueChanged": [{"target": "Music:AudioSource", "call": "SetVolume"}]}}},
      {"name": "Gear", "components": {"RectTransform": {}, "Slider": {"value": 4, "wholeNumbers": true,
        "maxValue": 5, "minValue": 1, "direction": "TopToBottom"}}},
      {"name": "Quality", "components": {"RectTransform": {"sizeDelta": [200, 40]},
        "Dropdown": {"captionText": "Canvas/Quality/Label", "options": ["Low", "High"], "value": 1,
                     "itemHeight": 30, "itemTextColor": [1, 0.8, 0]}},
       "children": [{"name": "Label", "components": {"Text": {"alignment": "MiddleCenter", "fontSize": 20}}}]},
      {"name": "Panel"}]},
    {"name": "Crate", "components": {
      "Rigidbody": {"mass": 5, "isKinematic": true},
      "BoxCollider": {"size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true, "material": "Mud"}}},
    {"name": "Door", "components": {"Rigidbody": {}, "HingeJoint": {"connectedBody": "Crate",
        "axis": [0, 1, 0], "useMotor": true, "motor": {"targetVelocity": 90, "force": 10}}}},
    {"name": "Ground", "components": {"MeshRenderer": {"material": )" + mud + R"(, "castShadows": false}}},
    {"name": "Rock", "components": {"MeshRenderer": {"materials": [)" + mud + R"(]}}},
    {"name": "Sign", "components": {"MeshRenderer": {"material": "materials/sign.material"}}}
  ]})");
  // Comparing with an empty list, and not just checking the size, prints the messages when it
  // fails. It stops the test, since later failures would only be consequences of these errors.
  ASSERT_EQ(Errors(), std::vector<std::string>{});

  const RenderSettings& env = RenderSettings::Of(*w);
  EXPECT_TRUE(env.fog);
  EXPECT_FLOAT_EQ(env.fogEndDistance, 200.f);
  // The last two hex digits of "#336699" are blue: 0x99 is 153, so the channel is 153 / 255 = 0.6.
  EXPECT_FLOAT_EQ(env.ambientLight.b, 0x99 / 255.f);

  const AudioSource& music = Get<AudioSource>("Music");
  ASSERT_TRUE(music.clip());
  EXPECT_EQ(music.clip()->name(), "sounds/beep.wav");
  // The 8 data bytes at 2 bytes per mono sample make 4 samples.
  EXPECT_EQ(music.clip()->lengthSamples(), 4);
  EXPECT_TRUE(music.loop());
  EXPECT_FALSE(music.isPlaying());

  const RectTransform& rt = Get<RectTransform>("Play");
  // "anchor" [0, 1] sets both corners, then "anchorMax" moves only the upper one to [0.5, 1]. If
  // "anchor" were applied last, as its place in the file suggests, the next check would see x = 0.
  EXPECT_EQ(rt.anchorMin, (Vector2{0, 1}));
  EXPECT_EQ(rt.anchorMax, (Vector2{0.5f, 1}));
  EXPECT_NEAR(rt.anchoredPosition().x, 10.f, 1e-3f);
  EXPECT_NEAR(rt.anchoredPosition().y, -20.f, 1e-3f);
  const Image& image = Get<Image>("Play");
  ASSERT_TRUE(image.sprite);
  EXPECT_EQ(image.sprite->width, 2);
  EXPECT_EQ(image.sprite->rgba[15], 128);  // the last pixel's alpha: rows top first
  // "#ff000080" carries alpha in its last two digits: 0x80 is 128, about 0.502.
  EXPECT_NEAR(image.color.a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(image.type, Image::Type::Filled);
  EXPECT_EQ(image.fillMethod, Image::FillMethod::Radial360);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);
  EXPECT_FALSE(image.raycastTarget);

  const Slider& gear = Get<Slider>("Gear");
  EXPECT_EQ(gear.direction, Slider::Direction::TopToBottom);
  EXPECT_FLOAT_EQ(gear.minValue(), 1.f);
  EXPECT_FLOAT_EQ(gear.value(), 4.f);  // not clamped by the default range before maxValue came
  // Options count from 0, so value 1 picks "High" from ["Low", "High"]. The dropdown writes it
  // into the text object that "captionText" names by its full path.
  EXPECT_EQ(Get<Text>("Label").text, "High");
  EXPECT_EQ(Get<Text>("Label").alignment, TextAnchor::MiddleCenter);
  // The open list is built from the options, in the look the data asked for.
  Dropdown& quality = Get<Dropdown>("Quality");
  quality.Show();
  ASSERT_TRUE(quality.IsExpanded());
  // "Item 1" is the row of the second option. Its height may differ from the requested 30 by up to
  // 2 units.
  EXPECT_NEAR(Get<RectTransform>("Item 1").sizeDelta.y, 30.f, 2.f);
  // Goes through the item's own transform, because the caption is also an object called "Label"
  // and a search by name could return that one.
  EXPECT_EQ(w->Find("Item 1")->transform().Find("Label")->gameObject().GetComponent<Text>()->color, (Color{1, 0.8f, 0}));
  quality.Hide();

  const BoxCollider& box = Get<BoxCollider>("Crate");
  EXPECT_EQ(box.size(), (Vector3{1, 2, 3}));
  EXPECT_TRUE(box.isTrigger());
  // The file gives only the name "Mud" for the physics material, so the check is that the name led
  // to a real shared material.
  ASSERT_TRUE(box.sharedMaterial());
  EXPECT_EQ(box.sharedMaterial()->name, "Mud");
  EXPECT_FLOAT_EQ(Get<Rigidbody>("Crate").mass(), 5.f);
  const HingeJoint& hinge = Get<HingeJoint>("Door");
  // "connectedBody" names an object, yet the field holds a body. Comparing addresses shows it is
  // Crate's own Rigidbody and not an equal one.
  EXPECT_EQ(hinge.connectedBody(), &Get<Rigidbody>("Crate"));
  EXPECT_FLOAT_EQ(hinge.motor().targetVelocity, 90.f);

  // Equal inline materials are one material (so they batch), and every use of a picture one texture.
  const auto ground = Get<MeshRenderer>("Ground").sharedMaterial();
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground, Get<MeshRenderer>("Rock").sharedMaterial());
  EXPECT_FALSE(Get<MeshRenderer>("Ground").castShadows);
  EXPECT_EQ(ground->shaderName(), "Blend 2 Textures");
  EXPECT_FLOAT_EQ(ground->GetFloat("_Blend"), 0.2f);
  EXPECT_EQ(ground->GetTextureScale("_Texture2"), (Vector2{1, 4}));
  // Compares pointers, not pixels: the material and the Image component have to share the one
  // loaded picture.
  EXPECT_EQ(ground->GetTexture("_Texture2"), image.sprite);
  const auto sign = Get<MeshRenderer>("Sign").sharedMaterial();
  ASSERT_TRUE(sign);
  EXPECT_EQ(sign->name, "Sign");
  EXPECT_FLOAT_EQ(sign->GetFloat("_Glossiness"), 0.3f);
  EXPECT_EQ(sign->mainTexture(), image.sprite);

  // The button sets the volume slider, which turns the music down, and hides the panel.
  Get<Button>("Play").Press();
  // Press runs SetValue with 0.25 on the slider. Its onValueChanged entry has no "arg", so the new
  // value itself goes on to SetVolume, and the music drops from 0.9 to 0.25.
  EXPECT_FLOAT_EQ(Get<Slider>("Volume").value(), 0.25f);
  EXPECT_FLOAT_EQ(music.volume(), 0.25f);
  // The panel is inactive by now, so the lookup has to include inactive objects.
  EXPECT_FALSE(w->FindIncludingInactive("Panel")->activeSelf());
}

// One faulty components block and the message it must give. The name also becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct FaultCase {
  const char* name;
  const char* components;  // of the object Root/Crate
  const char* line;        // what the one error line holds
};
// GoogleTest finds this by argument-dependent lookup and uses it when it prints the parameter of a
// failed test, which then reads as the case name and not as raw bytes or pointers.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

// Uses WithParamInterface because the fixture already derives from Test. TestWithParam would bring
// in a second Test base.
class EngineSceneFaults : public EngineSceneData, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EngineSceneFaults, GiveOneLineNamingThePlace) {
  // Written for every case, though only one refers to it. An unreferenced file adds no error line.
  Write("materials/bad.material", R"({"color": "red"})");
  Load(std::string(R"({"objects": [{"name": "Root", "children": [{"name": "Crate", "components": )") +
       GetParam().components + "}]}]}");
  const auto errors = Errors();
  // Exactly one line: a second would mean that one fault was reported twice or spoiled something
  // else. The assertion also guards errors[0] below.
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find(GetParam().line), std::string::npos) << errors[0];
  EXPECT_TRUE(w->Find("Crate")) << "the rest of the scene is built";
}


// The expected text is a fragment, so a case may leave out the end of a message. A place reads as
// file, object path, then component and field, with list positions in brackets, as in
// MeshRenderer.materials[0].floats._Blend. A fault inside a material file is reported against that
// file and not against the scene that uses it. The lambda at the end turns each case name into the
// test's suffix.
INSTANTIATE_TEST_SUITE_P(
    EngineSceneData, EngineSceneFaults,
    ::testing::Values(
        FaultCase{"WrongType", R"({"BoxCollider": {"size": [1, 2]}})", "scenes/x.scene: Root/Crate: BoxCollider.size: expected 3 numbers"},
        FaultCase{"UnknownField", R"({"Image": {"colour": [1, 0, 0]}})", "scenes/x.scene: Root/Crate: Image.colour: Image has no field"},
        FaultCase{"BadEnumName", R"({"Text": {"alignment": "Centre"}})", "scenes/x.scene: Root/Crate: Text.alignment: expected one of UpperLeft"},
        FaultCase{"BrokenWav", R"({"AudioSource": {"clip": "sounds/broken.wav"}})",
                  "scenes/x.scene: Root/Crate: AudioSource.clip: \"sounds/broken.wav\": "},
        FaultCase{"MissingImage", R"({"Image": {"sprite": "images/none.png"}})",
                  "scenes/x.scene: Root/Crate: Image.sprite: no resource \"images/none.png\""},
        FaultCase{"NotAnImage", R"({"RawImage": {"texture": "images/junk.png"}})",
                  "scenes/x.scene: Root/Crate: RawImage.texture: \"images/junk.png\": not a readable image"},
        FaultCase{"UnknownShader", R"({"MeshRenderer": {"material": {"shader": "Glow", "color": [1, 0, 0]}}})",
                  "scenes/x.scene: Root/Crate: MeshRenderer.material.shader: unknown shader \"Glow\""},
        FaultCase{"PropertyTheShaderLacks", R"({"MeshRenderer": {"materials": [{"floats": {"_Blend": 1}}]}})",
                  "scenes/x.scene: Root/Crate: MeshRenderer.materials[0].floats._Blend: shader \"Standard\" has no property"},
        FaultCase{"BadMaterialFile", R"({"MeshRenderer": {"material": "materials/bad.material"}})",
                  "materials/bad.material: material.color: expected a colour"},
        FaultCase{"MethodTheTargetLacks", R"({"Button": {"onClick": [{"target": "Root/Crate:Button", "call": "Explode"}]}})",
                  "scenes/x.scene: Root/Crate: Button.onClick[0]: Button has no method \"Explode\""},
        FaultCase{"UnknownFrictionKey", R"({"WheelCollider": {"forwardFriction": {"stiff": 2}}})",
                  "scenes/x.scene: Root/Crate: WheelCollider.forwardFriction.stiff: unknown key"},
        FaultCase{"HeightsNotSquare", R"({"TerrainCollider": {"heights": [0, 1, 2]}})",
                  "scenes/x.scene: Root/Crate: TerrainCollider.heights: expected a square grid"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw
