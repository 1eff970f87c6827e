/*
 * Checks the shipped translation table, lang.xml, against itself and against the game data that
 * asks it for texts. The fixture loads the table once for its suite, and its tests check the set
 * of languages, the form of the entries and that every language has the same keys as English.
 * CollectDataKeys walks scenes and prefabs with their instances expanded and gathers the keys they
 * need, plus a list of faults. That walk is tried on a small made-up data folder, and the last
 * test then compares the real data's keys with the English ones. Comparing with English alone is
 * enough because the other languages must match it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/scene/DataJson.h"
#include "engine/scene/DataReport.h"
#include "engine/scene/SceneDocument.h"
#include "tests/support/DataFolder.h"

namespace bw::content {
namespace {

namespace fs = std::filesystem;

// These are the exact element names expected directly under the <lang> root.
const std::vector<std::string> kLanguages = {"Turkish", "English", "Portuguese", "Russian", "German",
                                             "French",  "Italian", "Spanish",    "Chinese"};

std::string Join(const std::set<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// An empty string counts as blank, since all_of holds for an empty range. The parameter is
// unsigned because isspace is undefined for negative values, which the bytes of Russian or Chinese
// text would be where char is signed.
bool Blank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

// The shipped table, read through the resources as the game reads it. Comments are kept as nodes
// so that one written inside a language shows up as an entry that is no string.
class LangTableTest : public ::testing::Test {
 protected:
  // Runs once for the suite and only records how reading and parsing went; SetUp turns a problem
  // into a failure of each test.
  static void SetUpTestSuite() {
    Resources resources;
    resources.SetRoots({BOGWOOD_SOURCE_DATA});
    std::string error;
    auto text = resources.Read("lang.xml", &error);
    readError_ = text ? "" : error;
    // The default flags drop comments, so they are asked for explicitly. load_buffer works on its
    // own copy, so the text may go out of scope when this function ends.
    if (text)
      parsed_ = doc_.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_comments,
                                 pugi::encoding_utf8);
  }
  static void TearDownTestSuite() { doc_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(readError_.empty()) << readError_;
    ASSERT_TRUE(parsed_) << "lang.xml: " << parsed_.description() << " at byte " << parsed_.offset;
  }

  // A missing language gives pugixml's null node, whose child loops simply do nothing, so callers
  // see an empty language and not a crash.
  static pugi::xml_node Language(const std::string& name) { return doc_.child("lang").child(name.c_str()); }
  // A set swallows repeated keys, so duplicates have to be looked for on the entries themselves,
  // as the uniqueness test does.
  static std::set<std::string> Keys(const std::string& language) {
    std::set<std::string> keys;
    for (pugi::xml_node s : Language(language).children("string")) keys.insert(s.attribute("name").value());
    return keys;
  }

  static inline pugi::xml_document doc_;
  static inline pugi::xml_parse_result parsed_;
  static inline std::string readError_;
};

TEST_F(LangTableTest, HoldsEachOfTheNineLanguagesOnceAndNothingElse) {
  const pugi::xml_node lang = doc_.child("lang");
  ASSERT_TRUE(lang) << "no <lang> root";
  std::map<std::string, int> seen;
  for (pugi::xml_node child : lang.children()) {
    ASSERT_EQ(child.type(), pugi::node_element) << "<lang> holds something other than a language";
    ++seen[child.name()];
  }
  // Indexing adds a language that was not seen with a count of 0, so a missing one fails here just
  // as a repeated one does. The names added this way are all known ones and cannot trip the check
  // that follows.
  for (const auto& language : kLanguages) EXPECT_EQ(seen[language], 1) << language;
  for (const auto& [name, count] : seen)
    EXPECT_NE(std::find(kLanguages.begin(), kLanguages.end(), name), kLanguages.end()) << "unknown language " << name;
}

TEST_F(LangTableTest, EveryEntryIsANamedNonEmptyStringWithAUniqueKey) {
  for (const auto& language : kLanguages) {
    std::set<std::string> keys;
    // Goes through all children and not only the <string> ones, so that stray comments, loose text
    // and misspelt elements are met too.
    for (pugi::xml_node entry : Language(language).children()) {
      ASSERT_EQ(entry.type(), pugi::node_element)
          << language << ": an entry that is no element (a comment or loose text) near \"" << entry.value() << "\"";
      EXPECT_STREQ(entry.name(), "string") << language;
      const std::string key = entry.attribute("name").value();
      EXPECT_FALSE(key.empty()) << language << ": a string without a name";
      EXPECT_TRUE(keys.insert(key).second) << language << ": key " << key << " twice";
      EXPECT_FALSE(Blank(entry.text().get())) << language << ": " << key << " has no text";
      // Plain text is a single child node. Text with a comment or an element inside, such as
      // Go<!-- x -->, has a second child and fails.
      EXPECT_FALSE(entry.first_child().next_sibling()) << language << ": " << key << " is not plain text";
    }
  }
}

TEST_F(LangTableTest, EveryLanguageHasExactlyTheEnglishKeys) {
  const std::set<std::string> english = Keys("English");
  // Without this, a table in which no language had any keys would pass, since empty sets are
  // equal.
  ASSERT_FALSE(english.empty());
  for (const auto& language : kLanguages) {
    const std::set<std::string> keys = Keys(language);
    std::set<std::string> missing, extra;
    // set_difference needs sorted input, which std::set provides. It runs once in each direction,
    // because one call finds only what the second set lacks.
    std::set_difference(english.begin(), english.end(), keys.begin(), keys.end(), std::inserter(missing, missing.end()));
    std::set_difference(keys.begin(), keys.end(), english.begin(), english.end(), std::inserter(extra, extra.end()));
    EXPECT_TRUE(missing.empty()) << language << " lacks " << Join(missing);
    EXPECT_TRUE(extra.empty()) << language << " has keys English lacks: " << Join(extra);
  }
}

TEST_F(LangTableTest, HoldsTheKeysTheCodeAsksForByName) {
  const std::set<std::string> english = Keys("English");
  for (const char* key : {"app_name", "t28", "t29", "t30", "t31", "t32", "t80", "t81", "t82", "t83", "t84", "m29"})
    EXPECT_TRUE(english.count(key)) << key;
}

// What the data asks the table for: the names of objects with a TranslateME and the keys of
// TextTriggers, in every scene and in every prefab the data itself never places (those the code
// spawns). Placed prefabs are walked where they are placed, with their overrides applied, since
// an instance usually renames its caption.
struct DataKeys {
  // Labels are names of objects, triggers are the values of "s" fields; both are looked up as keys
  // in the table.
  std::set<std::string> labels, triggers;
  // Faults are collected as text and not asserted during the walk, so each caller decides how to
  // report them.
  std::vector<std::string> faults;
};

// Names are relative to the root with forward slashes, the form in which data files refer to
// prefabs, so they can be compared with the placed set. Directory order is unspecified, hence the
// sort, which keeps reports the same from run to run.
std::vector<std::string> FilesEndingIn(const fs::path& root, std::string_view suffix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(entry.path(), root).generic_string();
    if (entry.is_regular_file() && rel.ends_with(suffix)) names.push_back(rel);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Every prefab a data file places, as an instance or as a template field ({"prefab": ...}).
void NotePlacedPrefabs(const Json& j, std::set<std::string>& placed) {
  if (j.is_object()) {
    for (const char* key : {"instance", "prefab"})
      if (j.contains(key) && j[key].is_string()) placed.insert(j[key].get<std::string>());
    // The descent goes on below an object that has just been noted, since its overrides may place
    // further prefabs.
    for (const auto& [key, value] : j.items()) NotePlacedPrefabs(value, placed);
  } else if (j.is_array()) {
    for (const auto& value : j) NotePlacedPrefabs(value, placed);
  }
}

// "TextTrigger#2" gives "TextTrigger". Without a # the search returns npos and the whole key is
// kept.
std::string TypeOf(const std::string& componentKey) { return componentKey.substr(0, componentKey.find('#')); }

// Works in three passes: note every placed prefab, walk the scenes, then walk the prefabs that
// were not noted. The first pass has to finish over all files before the last begins, or a prefab
// placed by a later file would be taken for an unplaced one.
DataKeys CollectDataKeys(const fs::path& root) {
  DataKeys out;
  Resources resources;
  resources.SetRoots({root});
  SceneDocument doc(resources);
  DataReport report;  // faults of form are the data check's business; only the keys asked for count here

  // walk and templates call each other, so walk is declared empty here and filled in below;
  // templates captures it by reference and is not called before that.
  std::function<void(const SceneNode&)> walk;
  // Template fields name a prefab with overrides of its own; the builder expands them as instances.
  std::function<void(const Json&, const std::string&)> templates = [&](const Json& j, const std::string& file) {
    if (j.is_object() && j.contains("prefab") && j["prefab"].is_string()) {
      // Rewrites a copy of the field from {"prefab": P, "overrides": ...} to {"instance": P,
      // "overrides": ...}, the form handed to ExpandInstance.
      Json instance = j;
      instance["instance"] = j["prefab"];
      instance.erase("prefab");
      SceneNode node;
      if (doc.ExpandInstance(instance, file, report, node)) walk(node);
      else out.faults.push_back(file + ": " + doc.fatal());
      // Nothing more to search here: walk has already looked through the expanded components for
      // templates nested deeper.
      return;
    }
    if (j.is_object() || j.is_array())
      for (const auto& [key, value] : j.items()) templates(value, file);
  };
  walk = [&](const SceneNode& node) {
    const auto components = node.desc.find("components");
    if (components != node.desc.end() && components->is_object()) {
      for (const auto& [key, fields] : components->items()) {
        const std::string type = TypeOf(key);
        // The key is the object's own name after overrides, not a field of the component.
        if (type == "TranslateME") out.labels.insert(node.desc.value("name", std::string()));
        // Story lines are named by triggers and by the scripted events' spoken lines alike.
        if (type == "TextTrigger" || type == "SpokenLine") {
          // A missing, non-text or empty "s" all become the empty string and are reported as one
          // kind of fault.
          const std::string s = fields.is_object() && fields.contains("s") && fields["s"].is_string()
                                    ? fields["s"].get<std::string>() : "";
          if (s.empty()) out.faults.push_back(node.file + ": " + node.path + ": a " + type + " without a key in \"s\"");
          else out.triggers.insert(s);
        }
        templates(fields, node.file);
      }
    }
    for (const auto& child : node.children) walk(child);
  };

  const std::vector<std::string> scenes = FilesEndingIn(root, ".scene"), prefabs = FilesEndingIn(root, ".prefab");
  std::set<std::string> placed;
  // Prefab files are scanned as well as scenes, since one prefab can place another.
  for (const auto* files : {&scenes, &prefabs})
    for (const auto& file : *files) {
      std::string error;
      if (auto j = ParseDataJson(resources.Read(file).value_or(""), error)) NotePlacedPrefabs(*j, placed);
    }
  for (const auto& file : scenes) {
    std::vector<SceneNode> roots;
    if (!doc.LoadScene(file, report, roots)) out.faults.push_back(doc.fatal());
    for (const auto& r : roots) walk(r);
  }
  for (const auto& file : prefabs) {
    // Walking a placed prefab bare would ask for its original caption names, which its instances
    // may have replaced.
    if (placed.count(file)) continue;
    SceneNode node;
    if (doc.LoadPrefab(file, report, node)) walk(node);
    else out.faults.push_back(doc.fatal());
  }
  return out;
}

// "Label" and "Spawned" must be absent from the result: the first was renamed to GoLabel where it
// was placed, the second to S through the "." override. Loose is placed nowhere, so it is walked
// by itself. k1 sits under a numbered component key, and k2 is found only by opening the Spawner's
// template.
TEST(LangDataWalk, FindsCaptionsUnderTheirPlacedNamesAndKeysInSpawnedTemplates) {
  test::DataFolder data;
  data.Write("prefabs/button.prefab",
             R"({"name": "Button", "children": [{"name": "Label", "components": {"TranslateME": {}}}]})");
  data.Write("prefabs/spawned.prefab", R"({"name": "Spawned", "components": {"TextTrigger": {"s": "k2"}, "TranslateME": {}}})");
  data.Write("prefabs/loose.prefab", R"({"name": "Loose", "components": {"TranslateME": {}}})");
  data.Write("scenes/a.scene", R"(// comments are allowed
    {"objects": [
      {"instance": "prefabs/button.prefab",
       "overrides": {"Label": {"name": "GoLabel"}}},
      {"name": "Road", "components": {
        "TextTrigger#2": {"s": "k1"},
        "Spawner": {"what": {"prefab": "prefabs/spawned.prefab", "overrides": {".": {"name": "S"}}}}}}
    ]})");
  const DataKeys keys = CollectDataKeys(data.path());
  EXPECT_TRUE(keys.faults.empty()) << keys.faults.front();
  EXPECT_EQ(keys.labels, (std::set<std::string>{"GoLabel", "Loose", "S"}));
  EXPECT_EQ(keys.triggers, (std::set<std::string>{"k1", "k2"}));
}

TEST_F(LangTableTest, EveryCaptionAndStoryTriggerInTheDataHasAKey) {
  const DataKeys asked = CollectDataKeys(BOGWOOD_SOURCE_DATA);
  // ADD_FAILURE does not stop the test, so one run lists all faults as well as all missing keys.
  for (const auto& fault : asked.faults) ADD_FAILURE() << fault;
  const std::set<std::string> english = Keys("English");
  std::set<std::string> missingLabels, missingLines;
  for (const auto& k : asked.labels)
    if (!english.count(k)) missingLabels.insert(k);
  for (const auto& k : asked.triggers)
    if (!english.count(k)) missingLines.insert(k);
  EXPECT_TRUE(missingLabels.empty()) << "captions without a key: " << Join(missingLabels);
  EXPECT_TRUE(missingLines.empty()) << "story triggers without a key: " << Join(missingLines);
}

}  // namespace
}  // namespace bw::content
