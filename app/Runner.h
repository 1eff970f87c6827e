#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace bw::app {

// Runs the game with the given options until the time or frame limit, a quit request, or a
// termination signal. Returns the process exit status (2 for bad input such as a broken script).
int RunGame(const RunOptions& options, std::ostream& out, std::ostream& err);


}  // namespace bw::app
