// What reading the string table costs: labels and story lines load it anew each time they ask, so
// one load must stay well under a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "game/story/GetLang.h"
#include "game/story/LangManager.h"
#include "game/story/LangTable.h"
#include "game/story/TranslateME.h"
#include "game/story/fontShow.h"

namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 100;

// A phrase in each language's script, so the file's bytes are what the real table's are: two
// bytes a letter in Cyrillic and Turkish's special letters, three a character in Chinese.
struct Language {
  const char* name;
  const char* phrase;
};
constexpr Language kLanguages[] = {
    {"English", "Stand in the spring to cool the engine"},
    {"Turkish", "Motoru soğutmak için pınarda bekle, acele etme"},
    {"Portuguese", "Pare na nascente para arrefecer o motor"},
    {"Russian", "Постой в роднике, чтобы остудить двигатель"},
    {"German", "Stell dich in die Quelle, um den Motor zu kühlen"},
    {"French", "Arrête-toi dans la source pour refroidir le moteur"},
    {"Italian", "Fermati nella sorgente per raffreddare il motore"},
    {"Spanish", "Detente en el manantial para enfriar el motor"},
    {"Chinese", "在泉水里停一下，让发动机冷却"},
};

// Nine languages of a hundred strings: short captions and story lines of two or three phrases.
std::string Table() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<lang>\n";
  for (const Language& lang : kLanguages) {
    xml += "  <" + std::string(lang.name) + ">\n";
    for (int i = 0; i < kEntries; ++i) {
      std::string text = lang.phrase;
      if (i % 3 != 0) text = text + ". " + lang.phrase;
      if (i % 3 == 2) text = text + ". " + lang.phrase + "!";
      if (i % 5 == 0) text = std::string(lang.phrase).substr(0, 12);
      xml += "    <string name=\"key" + std::to_string(i) + "\">" + text + "</string>\n";
    }
    xml += "  </" + std::string(lang.name) + ">\n";
  }
  return xml + "</lang>\n";
}

// A world whose assets are that table alone, in a temp folder removed afterwards.
class TableWorld {
 public:
  TableWorld() : world(bw::WorldOptions{":memory:", 1, false, false}) {
    static int counter = 0;
    dir_ = fs::temp_directory_path() / ("bw-lang-bench-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(dir_);
    std::ofstream(dir_ / "lang.xml") << Table();
    bw::Resources::Of(world).SetRoots({dir_});
    bw::SystemLanguage::Of(world).Override("Turkish");
  }
  ~TableWorld() { fs::remove_all(dir_); }

  bw::World world;

 private:
  fs::path dir_;
};

// One load as the game makes it: the file read and parsed, one language kept.
void BM_LangTableLoad(benchmark::State& state) {
  TableWorld tw;
  bw::game::LangManager lang;
  for (auto _ : state) {
    lang.Load(tw.world, "Turkish");
    benchmark::DoNotOptimize(lang.table().size());
  }
  state.counters["bytes"] = static_cast<double>(Table().size());
  state.counters["strings"] = static_cast<double>(lang.table().size());
}
BENCHMARK(BM_LangTableLoad)->Unit(benchmark::kMicrosecond);

// The parse alone, from bytes in memory: what caching the file's bytes would leave.
void BM_LangTableParse(benchmark::State& state) {
  const std::string xml = Table();
  for (auto _ : state) {
    std::vector<std::string> faults;
    const bw::game::LangTable table = bw::game::LangTable::Parse(xml, "Russian", faults);
    benchmark::DoNotOptimize(table.size());
  }
}
BENCHMARK(BM_LangTableParse)->Unit(benchmark::kMicrosecond);

// A label's whole question: Objer and Langme to "InfoText", the language picked again, the table
// loaded, and Corrected back to the label.
void BM_LabelLangmeRoundTrip(benchmark::State& state) {
  TableWorld tw;
  bw::GameObject& info = tw.world.CreateGameObject("InfoText");
  info.AddComponent<bw::game::GetLang>();
  info.AddComponent<bw::game::fontShow>();
  bw::GameObject& label = tw.world.CreateGameObject("key42");
  bw::Text& text = label.AddComponent<bw::Text>();
  label.AddComponent<bw::game::TranslateME>();
  tw.world.Frame(1.0 / 60.0);
  for (auto _ : state) {
    text.text.clear();
    info.SendMessage("Objer", bw::Ref<bw::Object>(&label));
    info.SendMessage("Langme", label.name);
    benchmark::DoNotOptimize(text.text.size());
  }
  if (text.text.empty()) state.SkipWithError("the label got no answer");
}
BENCHMARK(BM_LabelLangmeRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
