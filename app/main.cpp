#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = bw::app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "bogwood: " << parsed.error << "\n" << bw::app::Usage();
    return 2;
  }
  if (parsed.options.help) {
    std::cout << bw::app::Usage();
    return 0;
  }
  return bw::app::RunGame(parsed.options, std::cout, std::cerr);
}
