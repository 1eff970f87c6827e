/*
 * Turns the command line into one action whose result becomes the exit status: a parse error wins
 * over help, then come the data check, the scene dump and, failing those, the game.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/AssetRoots.h"
#include "app/CommandLine.h"
#include "app/DataTools.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  // Leaves out the program name, so argc must be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = bw::app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    // One line that says what was wrong; the whole list is a --help away.
    std::cerr << "bogwood: " << parsed.error << " (bogwood --help lists the options)\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << bw::app::Usage();
    return 0;
  }
  const auto& o = parsed.options;
  if (o.checkData) return bw::app::CheckData(bw::app::AssetRoots(o.assetsDir), std::cout);
  if (!o.dumpScene.empty()) return bw::app::DumpScene(bw::app::AssetRoots(o.assetsDir), o.dumpScene, std::cout, std::cerr);
  return bw::app::RunGame(o, std::cout, std::cerr);
}
