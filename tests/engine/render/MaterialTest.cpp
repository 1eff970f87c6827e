/*
 * Pins down what a Material answers for names its shader declares, names it lacks, and shader
 * names nobody knows. Values live in the material and not in the shader, so they survive a change
 * of shader, while HasProperty follows the current shader. The last test covers transparent(),
 * which depends on the shader and, for Standard, on the colour's alpha.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"

namespace bw::test {
namespace {

TEST(Material, EachShaderDeclaresItsOwnProperties) {
  struct Case {
    const char* shader;
    const char* property;
    bool declared;
  } cases[] = {
      {"Standard", "_Color", true},
      {"Standard", "_MainTex", true},
      {"Standard", "_Blend", false},
      {"Blend 2 Textures", "_Blend", true},
      {"Blend 2 Textures", "_Texture2", true},
      {"Blend 2 Textures", "_SnowAmount", false},
      {"Snow", "_SnowAmount", true},
      {"Snow", "_SnowColor", true},
      {"Snow", "_Blend", false},
      {"Particles/Unlit", "_TintColor", true},
      {"Particles/Unlit", "_Color", false},
      {"Water", "_WaveSpeed", true},
      {"Water", "_MainTex", true},
      {"No Such Shader", "_Color", true},  // draws as Standard
      {"No Such Shader", "_Blend", false},
  };
  // One fresh material per row, so no value set for one shader can make a property look declared
  // for another.
  for (const Case& c : cases)
    EXPECT_EQ(Material(c.shader).HasProperty(c.property), c.declared) << c.shader << " / " << c.property;
}

// Unset values have to be usable as they are: blend 0, white colour, no texture, and a texture
// scale of 1, since a scale of 0 would squeeze the whole surface onto one texel.
TEST(Material, StartsWithTheShadersDefaults) {
  Material blend("Blend 2 Textures");
  EXPECT_EQ(blend.GetFloat("_Blend"), 0.f);
  EXPECT_EQ(blend.color(), Color::white());
  EXPECT_EQ(blend.GetTexture("_Texture2"), nullptr);
  EXPECT_EQ(blend.GetTextureScale("_Texture2").x, 1.f);
  Material snow("Snow");
  EXPECT_EQ(snow.GetFloat("_SnowAmount"), 0.f);
  EXPECT_GT(snow.GetColor("_SnowColor").b, 0.9f);
}

TEST(Material, ValuesOfEveryKindReadBackAndCopiesAreIndependent) {
  auto mud = std::make_shared<Texture>();
  Material m("Blend 2 Textures");
  m.SetFloat("_Blend", 0.75f);
  m.SetColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
  m.SetTexture("_Texture2", mud);
  m.SetTextureOffset("_Texture2", {0.5f, 0.25f});
  m.SetTextureScale("_Texture2", {4, 2});

  // The copy is changed after it is made and the original is read afterwards, so storage shared
  // between the two would show up as 0.1 instead of 0.75.
  Material copy(m);
  copy.SetFloat("_Blend", 0.1f);
  copy.SetTextureOffset("_Texture2", {0, 0});

  EXPECT_EQ(m.GetFloat("_Blend"), 0.75f);
  EXPECT_EQ(m.color(), Color(0.2f, 0.4f, 0.6f, 0.8f));
  EXPECT_EQ(m.GetTexture("_Texture2"), mud);
  EXPECT_EQ(m.GetTextureOffset("_Texture2"), Vector2(0.5f, 0.25f));
  EXPECT_EQ(m.GetTextureScale("_Texture2"), Vector2(4, 2));
  EXPECT_EQ(copy.GetFloat("_Blend"), 0.1f);
  EXPECT_EQ(copy.GetTexture("_Texture2"), mud) << "textures are shared, not duplicated";
}

TEST(Material, NamesTheShaderLacksAreKeptButNotDeclared) {
  Material m("Standard");
  EXPECT_EQ(m.GetFloat("_Missing"), 0.f);
  EXPECT_EQ(m.GetColor("_Missing"), Color::white());
  EXPECT_EQ(m.GetTexture("_Missing"), nullptr);
  EXPECT_EQ(m.GetTextureOffset("_Missing"), Vector2(0, 0));
  // Setting an undeclared name stores the value without declaring it, so GetFloat and HasProperty
  // disagree on purpose here.
  m.SetFloat("_SnowAmount", 12.f);
  EXPECT_FALSE(m.HasProperty("_SnowAmount"));
  EXPECT_EQ(m.GetFloat("_SnowAmount"), 12.f);
  // Switching to a shader that declares it picks the value up; new properties get defaults.
  m.SetShader("Snow");
  EXPECT_TRUE(m.HasProperty("_SnowAmount"));
  EXPECT_EQ(m.GetFloat("_SnowAmount"), 12.f);
  EXPECT_TRUE(m.HasProperty("_SnowColor"));
  EXPECT_GT(m.GetColor("_SnowColor").b, 0.9f);
}

TEST(Material, BlendedWhenTheShaderSaysSoOrAStandardColourFades) {
  struct Case {
    const char* shader;
    float alpha;
    bool transparent;
  } cases[] = {
      {"Standard", 1.f, false}, {"Standard", 0.5f, true}, {"Standard", 0.f, true},
      {"Snow", 0.5f, false},    {"Water", 1.f, true},     {"Particles/Unlit", 1.f, true},
  };
  // Alpha decides only for Standard: at 0.5 it blends but Snow stays opaque, while Water and
  // Particles/Unlit blend even at alpha 1.
  for (const Case& c : cases) {
    Material m(c.shader);
    m.SetColor(Color(1, 1, 1, c.alpha));
    EXPECT_EQ(m.transparent(), c.transparent) << c.shader << " at alpha " << c.alpha;
  }
}

}  // namespace
}  // namespace bw::test
