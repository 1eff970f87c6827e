#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace bw::app {

// --check-data: every data file loaded and checked; one line per fault on `out`. Exit status 0
// when there is none, 1 otherwise.
int CheckData(const std::vector<std::filesystem::path>& roots, std::ostream& out);

// --dump-scene NAME: the scene of the build list built (not run) and printed as data: every
// object, component and field value. Exit status 0, or 1 when it cannot be built.
int DumpScene(const std::vector<std::filesystem::path>& roots, const std::string& name, std::ostream& out,
              std::ostream& err);

}  // namespace bw::app
